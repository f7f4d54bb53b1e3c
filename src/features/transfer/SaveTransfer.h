#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Platform {
class PrefsStore;
}

namespace Presenter {

// A whole save as one line of text that a player can keep or carry to another machine:
//
//   MEWVALE1.<Base64URL of the payload>.<CRC-32 of that Base64 text, 8 hex digits>
//
// The payload is JSON: {"format":1,"exported":<unix time>,"values":[{"k","t","v"}...]} with
// every declared preference of the store (the game records, the clock record and the single
// values; kept-aside copies stay behind). A code is checked whole before anything is
// replaced: its format, its checksum, and that every game record in it reads as its type.
class SaveTransfer {
  public:
    static constexpr int kFormat = 1;

    enum class Refusal {
        Empty,       // nothing was given
        NotACode,    // not a save code at all
        Damaged,     // checksum does not match: cut short or changed
        Newer,       // written by a newer version of the game
        Unreadable,  // checksum fine, but a record in it does not read
    };

    struct Value {
        std::string key;
        enum class Type { Int, Float, String } type = Type::String;
        int64_t i = 0;
        double f = 0.0;
        std::string s;
    };

    // What a code holds, shown before the player agrees to replace the save.
    struct Preview {
        int32_t level = 1;       // highest cat level reached
        std::string gold = "0";  // gold balance, decimal digits
        int64_t exportedAt = 0;  // unix time of the export
    };

    struct Save {
        Preview preview;
        std::vector<Value> values;
    };

    struct Failure {
        Refusal refusal;
        std::string detail;  // for logs and the command line (English)
    };

    // The code of everything `store` holds now.
    static std::string Export(Platform::PrefsStore& store, int64_t now);
    // Reads and checks a code (surrounding white space is ignored).
    static std::variant<Save, Failure> Decode(std::string_view code);
    // Replaces every declared value of `store` with the save's and flushes; kept-aside copies
    // and undeclared keys stay. The caller backs the store up first.
    static void Replace(Platform::PrefsStore& store, const Save& save);
    // Backs the store of `dataDir` up, then replaces it with the save; the backup's path.
    static std::filesystem::path Apply(const std::filesystem::path& dataDir, const Save& save,
                                       int64_t now);

    // English text of a refusal, for the command line.
    static std::string Describe(const Failure& failure);

    // A code the player chose to load while the game runs waits in the data folder for the
    // next start, so the running game's own saving cannot write over it.
    static constexpr const char* kStagedFile = "import-pending.txt";
    // False when the file cannot be written.
    static bool Stage(const std::filesystem::path& dataDir, const std::string& code);
    // At start, before the store is opened by the game: a staged code is checked, the store
    // backed up and replaced, and the file removed. What happened, for the log (nothing when
    // no code waits); a code that no longer reads is kept as kStagedFile + ".refused".
    static std::optional<std::string> ApplyStaged(const std::filesystem::path& dataDir,
                                                  int64_t now);
};

}  // namespace Presenter
