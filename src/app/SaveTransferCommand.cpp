/*
 * Carries out the save export and import of the command line and returns the exit code. Export
 * opens the preferences store of the data folder and writes its code as one text; Import reads a
 * text, decodes it, and passes it to Apply only when the decoding succeeded. Export sends its
 * messages to the standard error, because the standard output may be carrying the code itself.
 */
#include "app/SaveTransferCommand.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "features/transfer/SaveTransfer.h"
#include "platform/prefs/PrefsStore.h"

namespace App {
namespace {
using Presenter::SaveTransfer;
namespace fs = std::filesystem;

int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Works in UTC, so the text does not depend on the machine's time zone: 0 gives "1970-01-01 00:00
// UTC". A time that cannot be broken down into a date gives the fallback words.
std::string Date(int64_t unixTime) {
    std::time_t t = static_cast<std::time_t>(unixTime);
    std::tm tm{};
    if (gmtime_r(&t, &tm) == nullptr) return "an unknown date";
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M UTC", &tm);
    return buf;
}

// A code is a few kilobytes; anything far larger is not one and is not read whole.
constexpr std::streamsize kMaxRead = 8 * 1024 * 1024;
}  // namespace

int SaveTransferCommand::Export(const fs::path& dataDir, const fs::path& file) {
    std::error_code ec;
    // With the error code passed, a path that cannot be examined counts as no save instead of
    // throwing.
    if (!fs::is_regular_file(dataDir / Platform::PrefsStore::kFileName, ec)) {
        std::cerr << "mewvale: no saved game in " << dataDir.string() << "\n";
        return 1;
    }
    Platform::PrefsStore store(dataDir);
    const std::string code = SaveTransfer::Export(store, Now()) + "\n";
    if (file == "-") {
        std::cout << code;
        return std::cout ? 0 : 1;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << code;
    // Closing flushes the buffer, so a write that fails only now, as on a full disk, is still seen
    // by the test below. A file that could not be opened is caught by the same test.
    out.close();
    if (!out) {
        std::cerr << "mewvale: cannot write the save code to " << file.string() << "\n";
        return 1;
    }
    std::cerr << "mewvale: the save of " << dataDir.string() << " is in " << file.string() << "\n";
    return 0;
}

int SaveTransferCommand::Import(const fs::path& dataDir, const fs::path& file) {
    std::string text;
    if (file == "-") {
        text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::cerr << "mewvale: cannot read " << file.string() << "\n";
            return 1;
        }
        // The buffer starts at the limit and is then cut to the bytes really read: a file of 3000
        // bytes leaves a text of 3000. Reading a shorter file sets the stream's fail state, which
        // is normal here, so the count is used and not the state.
        text.resize(static_cast<size_t>(kMaxRead));
        in.read(text.data(), kMaxRead);
        text.resize(static_cast<size_t>(in.gcount()));
    }
    const auto decoded = SaveTransfer::Decode(text);
    // Leaving here keeps Apply from running, which is what makes the "is unchanged" in the message
    // true.
    if (const auto* failure = std::get_if<SaveTransfer::Failure>(&decoded)) {
        std::cerr << "mewvale: not imported: " << SaveTransfer::Describe(*failure)
                  << "; the save in " << dataDir.string() << " is unchanged\n";
        return 1;
    }
    const auto& save = std::get<SaveTransfer::Save>(decoded);
    const fs::path backup = SaveTransfer::Apply(dataDir, save, Now());
    std::cout << "mewvale: imported the save of " << Date(save.preview.exportedAt) << " (cat level "
              << save.preview.level << ", " << save.preview.gold << " gold) into "
              << dataDir.string() << "\n"
              << "mewvale: the replaced save is backed up in " << backup.string() << "\n";
    return 0;
}

}  // namespace App
