#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform {

class PrefsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The engine's key-value preference store: ints, floats and strings under string keys in one
// SQLite file. Writes between two flushes form one transaction; Flush commits it, so a process
// killed at any moment leaves exactly what the last completed flush wrote.
class PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Opens or creates `dataDir`/prefs.sqlite3 (creating the folder). A file that is not a
    // usable database is moved aside (its name + ".corrupt") and a fresh store is started;
    // movedAsidePath() then names the kept copy. Throws PrefsError when no store can be opened.
    explicit PrefsStore(const std::filesystem::path& dataDir);
    // Closes the store; writes not yet flushed are discarded, as in a crash.
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Values of another type than asked for read as the default.
    int GetInt(const std::string& key, int defaultValue = 0);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    std::string GetString(const std::string& key, const std::string& defaultValue = {});

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key);
    enum class ValueType { Int, Float, String };
    struct Entry {
        std::string key;
        ValueType type;
    };
    // Every stored key with the type of its value, in key order (state dumps of test runs).
    std::vector<Entry> Entries();
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Commits every write since the previous flush. Cheap when nothing was written.
    void Flush();
    bool hasPendingWrites() const { return inTransaction_; }

    const std::filesystem::path& path() const { return path_; }
    const std::optional<std::filesystem::path>& movedAsidePath() const { return movedAside_; }

  private:
    enum class Stmt { Get, Set, Has, Delete, DeleteAll, Begin, Commit, Keys, Count };

    void OpenDatabase();
    void Close();
    void MoveAside();
    sqlite3_stmt* Prepare(Stmt which);
    void BeginWrite();
    void Exec(Stmt which);
    void SetValue(const std::string& key, int type, int64_t i, double f, const std::string* s);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[static_cast<int>(Stmt::Count)] = {};
    bool inTransaction_ = false;
};

}  // namespace Platform
