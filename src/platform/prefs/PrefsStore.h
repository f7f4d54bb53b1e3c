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
    // What the failure means for the saved game: only NotAStore is damage; the others leave
    // an intact save that must not be touched.
    enum class Kind { NotAStore, Busy, Disk, ReadOnly, Other };

    explicit PrefsError(const std::string& what, Kind kind = Kind::Other)
        : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }
    // The kind of an SQLite result code.
    static Kind KindOfCode(int sqliteCode);

  private:
    Kind kind_;
};

// The engine's key-value preference store: ints, floats and strings under string keys in one
// SQLite file. Writes between two flushes form one transaction; Flush commits it, so a process
// killed at any moment leaves exactly what the last completed flush wrote.
class PrefsStore {
  public:
    static constexpr const char* kFileName = "prefs.sqlite3";

    // Copies of the store made by Backup, kept in the data folder: the newest kBackupsKept.
    static constexpr const char* kBackupPrefix = "prefs.sqlite3.backup-";
    static constexpr int kBackupsKept = 3;
    // How long a store locked by another process is waited for at opening and at each write.
    static constexpr int kDefaultBusyTimeoutMs = 5000;

    // Opens or creates `dataDir`/prefs.sqlite3 (creating the folder) and makes sure it can be
    // written. Only a file that SQLite finds is not a database, or that fails its check, is
    // moved aside (its name + ".corrupt", then ".corrupt1", ...): the newest backup that
    // passes the check takes its place (restoredFrom() names it), else a fresh store starts;
    // movedAsidePath() names the kept copy. A store locked by another process is waited for,
    // then refused; a full disk or a folder that cannot be written is refused as well: each
    // throws PrefsError of its kind and leaves every file as it was.
    explicit PrefsStore(const std::filesystem::path& dataDir,
                        int busyTimeoutMs = kDefaultBusyTimeoutMs);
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
    // A value stored under `key` that is not text, written out as text ("INTEGER 42",
    // "REAL 1.5", "BLOB 0a1b..." in hex); nothing when the key is absent or holds text.
    std::optional<std::string> NonTextValue(const std::string& key);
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
    const std::optional<std::filesystem::path>& restoredFrom() const { return restoredFrom_; }

    // Commits pending writes, then copies the whole store with SQLite's online backup into
    // the data folder as kBackupPrefix + the 12-digit `unixTime` (+ "-2", ... when taken), and
    // removes all but the newest kBackupsKept. Returns the copy's path.
    std::filesystem::path Backup(int64_t unixTime);
    // Backup unless a copy of the same UTC day (of `unixTime`) exists; true when one was made.
    bool BackupIfNoneToday(int64_t unixTime);
    // Backup unless one was made since the store was opened, so several changes in one run
    // never push the older copies out; true when one was made.
    bool BackupOnce(int64_t unixTime);
    // The backups in the data folder, oldest first.
    std::vector<std::filesystem::path> Backups() const;

  private:
    enum class Stmt { Get, Set, Has, Delete, DeleteAll, Begin, Commit, Keys, Count };

    void OpenDatabase();
    void Close();
    void MoveAside();
    // Copies the newest backup that passes the check over the (moved) main file.
    void RestoreNewestBackup();
    void ProbeWrite();
    sqlite3_stmt* Prepare(Stmt which);
    void BeginWrite();
    void Exec(Stmt which);
    void SetValue(const std::string& key, int type, int64_t i, double f, const std::string* s);
    [[noreturn]] void Fail(const std::string& what) const;

    std::filesystem::path path_;
    std::optional<std::filesystem::path> movedAside_;
    std::optional<std::filesystem::path> restoredFrom_;
    int busyTimeoutMs_;
    bool backedUp_ = false;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* stmts_[static_cast<int>(Stmt::Count)] = {};
    bool inTransaction_ = false;
};

}  // namespace Platform
