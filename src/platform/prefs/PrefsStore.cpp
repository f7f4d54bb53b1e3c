/*
 * Keeps typed key-value preferences in one SQLite table, with dated backups beside it.
 * Construction opens and checks the store; a damaged file is moved aside and replaced by the
 * newest good backup, or else by an empty store. Reads and writes use statements that Prepare
 * compiles once and StmtGuard resets after use. The first write opens a transaction that later
 * writes join and Flush commits, so changes last only once Flush has run; Backup calls it before
 * copying. SQLite failures surface as PrefsError, whose kind tells damage from a locked, full or
 * unwritable store.
 */
#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <system_error>

#include "platform/engine/Log.h"

namespace Platform {
namespace {

// Prepare indexes this table with the numeric value of Stmt, so the order here must follow that
// enum.
const char* const kSql[] = {
    "SELECT value FROM prefs WHERE key = ?1",
    "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
    "SELECT 1 FROM prefs WHERE key = ?1",
    "DELETE FROM prefs WHERE key = ?1",
    "DELETE FROM prefs",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "SELECT key, typeof(value) FROM prefs ORDER BY key",
};

// Resets a statement when leaving scope so no read stays open across calls.
struct StmtGuard {
    sqlite3_stmt* s;
    ~StmtGuard() {
        sqlite3_reset(s);
        // A reset alone keeps the bound values, so the last key or text would stay in the cached
        // statement.
        sqlite3_clear_bindings(s);
    }
};

void BindKey(sqlite3_stmt* s, const std::string& key) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the key need not outlive this call.
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// "ok" for a store that passes SQLite's quick check, else what the check (or the attempt) says;
// `rc`, when asked for, is the check's result code (SQLITE_ROW when it ran).
std::string QuickCheck(sqlite3* db, int* rc = nullptr) {
    int dummy = SQLITE_OK;
    int& code = rc != nullptr ? *rc : dummy;
    sqlite3_stmt* check = nullptr;
    code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code != SQLITE_OK) return sqlite3_errmsg(db);
    std::string verdict;
    code = sqlite3_step(check);
    // Only the first row is read: it is "ok" for a sound store and the first problem found for a
    // damaged one.
    if (code == SQLITE_ROW) {
        auto* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        verdict = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    return verdict;
}

// Whether the file at `path` is a store that passes the check (opened read-only).
bool IsGoodStore(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    bool good = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                QuickCheck(db) == "ok";
    // A failed open can still leave a handle that has to be closed; closing null does nothing.
    sqlite3_close_v2(db);
    return good;
}

// Zero-padded to twelve digits so that sorting by name sorts by time: 1700000000 becomes
// 001700000000. Negative times count as 0.
std::string Twelve(int64_t v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%012lld", static_cast<long long>(std::max<int64_t>(v, 0)));
    return buf;
}

}  // namespace

PrefsError::Kind PrefsError::KindOfCode(int sqliteCode) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (sqliteCode & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return Kind::NotAStore;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return Kind::Busy;
        case SQLITE_FULL:
        case SQLITE_IOERR:
            return Kind::Disk;
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return Kind::ReadOnly;
        default:
            return Kind::Other;
    }
}

PrefsStore::PrefsStore(const std::filesystem::path& dataDir, int busyTimeoutMs)
    : path_(dataDir / kFileName), busyTimeoutMs_(busyTimeoutMs) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        throw PrefsError("cannot create data folder " + dataDir.string() + ": " + ec.message(),
                         PrefsError::Kind::ReadOnly);
    try {
        OpenDatabase();
    } catch (const PrefsError& e) {
        // A failed open may have left a handle and statements. They must be gone before the file
        // is renamed and db_ is opened anew.
        Close();
        // A locked store, a full disk or a folder we may not write holds an intact save:
        // it is left exactly as it is and the start stops.
        if (e.kind() != PrefsError::Kind::NotAStore || !std::filesystem::exists(path_)) throw;
        // A file that is not a store is kept for inspection, never overwritten.
        MoveAside();
        Log::Error("prefs: " + std::string(e.what()) + "; the unreadable file is kept as " +
                   movedAside_->string());
        RestoreNewestBackup();
        // Opens the restored backup, or creates an empty store if none was good. A second failure
        // goes to the caller.
        OpenDatabase();
    }
}

PrefsStore::~PrefsStore() {
    Close();
}

void PrefsStore::OpenDatabase() {
    // SQLITE_OPEN_NOMUTEX leaves the connection without a lock of its own, so callers must not use
    // one store from two threads at once.
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) Fail("cannot open " + path_.string());
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, busyTimeoutMs_);
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
    // SQLite reads the file lazily, so a file that is no database passes the open above and is
    // first refused here.
    if (sqlite3_exec(db_, setup, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(path_.string());
    // A damaged page shows up here rather than as a lost save later.
    const std::string verdict = QuickCheck(db_, &rc);
    // A check that could not run keeps SQLite's own code, so a locked store is not taken for a
    // damaged one. A check that ran and did not say "ok" gives NotAStore, which makes the
    // constructor move the file aside.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) Fail("cannot check " + path_.string());
    if (verdict != "ok")
        throw PrefsError(path_.string() + " failed its check: " + verdict,
                         PrefsError::Kind::NotAStore);
    ProbeWrite();
}

void PrefsStore::ProbeWrite() {
    // Takes the write lock once: a store another process holds, or one that cannot be
    // written, is found now, before the game has changed anything.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE; COMMIT;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Message and code are read before the ROLLBACK, which would replace them with its own
        // outcome.
        const std::string what = sqlite3_errmsg(db_);
        const int code = sqlite3_extended_errcode(db_);
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        throw PrefsError(path_.string() + ": " + what, PrefsError::KindOfCode(code));
    }
}

void PrefsStore::RestoreNewestBackup() {
    auto backups = Backups();
    // Backups are sorted oldest first, so walking backwards tries the newest first and falls back
    // to older ones.
    for (auto it = backups.rbegin(); it != backups.rend(); ++it) {
        if (!IsGoodStore(*it)) {
            Log::Error("prefs: the backup " + it->string() + " fails its check as well");
            continue;
        }
        std::error_code ec;
        std::filesystem::copy_file(*it, path_, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) {
            Log::Error("prefs: cannot restore the backup " + it->string() + ": " + ec.message());
            // A partial copy must not stay at path_, where the next OpenDatabase would take it for
            // the store.
            std::filesystem::remove(path_, ec);
            continue;
        }
        restoredFrom_ = *it;
        Log::Error("prefs: the saved game is restored from the backup " + it->string());
        return;
    }
    Log::Error("prefs: no good backup; a new store is started");
}

std::vector<std::filesystem::path> PrefsStore::Backups() const {
    std::vector<std::filesystem::path> out;
    std::error_code ec;
    // A folder that cannot be opened yields an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(path_.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // Names with ".tmp" are copies that Backup had not finished, so they are neither restored
        // nor counted.
        if (name.rfind(kBackupPrefix, 0) == 0 && entry.is_regular_file(ec) &&
            name.find(".tmp") == std::string::npos)
            out.push_back(entry.path());
    }
    // The fixed-width stamp puts backups of different times in time order, which restoring and
    // pruning rely on.
    std::sort(out.begin(), out.end());
    return out;
}

std::filesystem::path PrefsStore::Backup(int64_t unixTime) {
    // Commits the open transaction, so the copy includes the latest writes.
    Flush();
    const std::filesystem::path dir = path_.parent_path();
    std::filesystem::path target = dir / (kBackupPrefix + Twelve(unixTime));
    // A second backup with the same time gets "-2" and a third "-3", so an existing one is not
    // overwritten.
    for (int n = 2; std::filesystem::exists(target); ++n)
        target = dir / (kBackupPrefix + Twelve(unixTime) + "-" + std::to_string(n));
    // Written under a temporary name first, so a kill never leaves half a backup.
    std::filesystem::path temp = target;
    temp += ".tmp";
    sqlite3* dest = nullptr;
    std::string problem;
    if (sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        problem = sqlite3_errmsg(dest);
    } else if (sqlite3_backup* b = sqlite3_backup_init(dest, "main", db_, "main"); !b) {
        problem = sqlite3_errmsg(dest);
    } else {
        // -1 copies all pages in one step, so any result but SQLITE_DONE means the copy is
        // incomplete.
        int rc = sqlite3_backup_step(b, -1);
        sqlite3_backup_finish(b);
        if (rc != SQLITE_DONE) problem = sqlite3_errstr(rc);
    }
    // Read before the close, after which the handle can no longer be asked.
    const int code = dest ? sqlite3_extended_errcode(dest) : SQLITE_NOMEM;
    sqlite3_close_v2(dest);
    std::error_code ec;
    if (problem.empty()) std::filesystem::rename(temp, target, ec);
    if (!problem.empty() || ec) {
        std::filesystem::remove(temp, ec);
        throw PrefsError("cannot back up " + path_.string() + " to " + target.string() + ": " +
                             (problem.empty() ? ec.message() : problem),
                         problem.empty() ? PrefsError::Kind::Other : PrefsError::KindOfCode(code));
    }
    // Pruning starts only once the new backup has its final name, so a failed attempt costs none
    // of the old ones.
    auto backups = Backups();
    while (backups.size() > static_cast<size_t>(kBackupsKept)) {
        std::filesystem::remove(backups.front(), ec);
        backups.erase(backups.begin());
    }
    backedUp_ = true;
    Log::Info("prefs: backed up to " + target.string());
    return target;
}

// Any successful Backup on this object counts, including one made through BackupIfNoneToday. A
// failed one throws before backedUp_ is set, so the next call tries again.
bool PrefsStore::BackupOnce(int64_t unixTime) {
    if (backedUp_) return false;
    Backup(unixTime);
    return true;
}

bool PrefsStore::BackupIfNoneToday(int64_t unixTime) {
    // Days are counted in UTC: 1700000000 / 86400 is 19675, and the next day starts at 1700006400.
    const int64_t today = unixTime / 86400;
    for (const auto& backup : Backups()) {
        // Takes just the twelve digits after the prefix, leaving out a suffix such as "-2". A
        // stamp that is no number reads as 0 and falls on day 0.
        const std::string stamp =
            backup.filename().string().substr(std::string_view(kBackupPrefix).size(), 12);
        long long t = std::atoll(stamp.c_str());
        if (t / 86400 == today) return false;
    }
    Backup(unixTime);
    return true;
}

// Does not commit: writes since the last Flush are rolled back with the connection. Statements go
// first, because a connection with live statements stays open inside SQLite. Pointers are nulled
// so that the constructor can reopen and a repeated call does nothing.
void PrefsStore::Close() {
    for (auto& s : stmts_) {
        if (s) sqlite3_finalize(s);
        s = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    inTransaction_ = false;
}

void PrefsStore::MoveAside() {
    std::filesystem::path target = path_;
    target += ".corrupt";
    // Earlier damaged files are kept too: the names run ".corrupt", ".corrupt1", ".corrupt2".
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = path_;
        target += ".corrupt" + std::to_string(n);
    }
    std::filesystem::rename(path_, target);
    // SQLite finds the write-ahead log by the store's name. Left behind, it would be matched with
    // the restored store; renamed alike, it stays with the file it belongs to.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path side = path_;
        side += suffix;
        std::filesystem::path sideTarget = target;
        sideTarget += suffix;
        std::error_code ec;
        if (std::filesystem::exists(side, ec)) std::filesystem::rename(side, sideTarget, ec);
    }
    movedAside_ = target;
}

// Always throws. Call it straight after the failing SQLite call, since message and code describe
// the connection's latest one. A null db_ means SQLite could not even allocate the handle.
void PrefsStore::Fail(const std::string& what) const {
    if (!db_) throw PrefsError(what + ": out of memory");
    throw PrefsError(what + ": " + sqlite3_errmsg(db_),
                     PrefsError::KindOfCode(sqlite3_extended_errcode(db_)));
}

// Compiles on first use and keeps the statement in stmts_ until Close. Callers share that one
// statement, so each use needs a StmtGuard to leave it reset for the next.
sqlite3_stmt* PrefsStore::Prepare(Stmt which) {
    auto& s = stmts_[static_cast<int>(which)];
    if (!s && sqlite3_prepare_v3(db_, kSql[static_cast<int>(which)], -1, SQLITE_PREPARE_PERSISTENT,
                                 &s, nullptr) != SQLITE_OK)
        Fail("cannot prepare statement");
    return s;
}

void PrefsStore::Exec(Stmt which) {
    sqlite3_stmt* s = Prepare(which);
    StmtGuard guard{s};
    // Meant for statements that return no rows; a row would count as a failure here.
    if (sqlite3_step(s) != SQLITE_DONE) Fail(path_.string());
}

// Writes up to the next Flush share one transaction, which saves a commit for each. The flag is
// set only after BEGIN succeeded, so a busy store leaves it false and the next write tries again.
void PrefsStore::BeginWrite() {
    if (inTransaction_) return;
    Exec(Stmt::Begin);
    inTransaction_ = true;
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) {
    sqlite3_stmt* s = Prepare(Stmt::Get);
    StmtGuard guard{s};
    BindKey(s, key);
    // The value column has no declared type, so SQLite keeps the type that was bound. Nothing is
    // converted here: a key written by SetFloat as 3.0 gives the default.
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_INTEGER)
        return defaultValue;
    return static_cast<int>(sqlite3_column_int64(s, 0));
}

float PrefsStore::GetFloat(const std::string& key, float defaultValue) {
    sqlite3_stmt* s = Prepare(Stmt::Get);
    StmtGuard guard{s};
    BindKey(s, key);
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_FLOAT)
        return defaultValue;
    return static_cast<float>(sqlite3_column_double(s, 0));
}

std::string PrefsStore::GetString(const std::string& key, const std::string& defaultValue) {
    sqlite3_stmt* s = Prepare(Stmt::Get);
    StmtGuard guard{s};
    BindKey(s, key);
    // As in GetInt, a missing key and a value of another type both give the default.
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_TEXT)
        return defaultValue;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    // Built from the byte count, so a NUL inside the text does not cut it short.
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
}

// The common path of the typed setters. Only the argument that fits `type` is used, and `str` must
// not be null for text.
void PrefsStore::SetValue(const std::string& key, int type, int64_t i, double f,
                          const std::string* str) {
    BeginWrite();
    sqlite3_stmt* s = Prepare(Stmt::Set);
    StmtGuard guard{s};
    BindKey(s, key);
    if (type == SQLITE_INTEGER) {
        sqlite3_bind_int64(s, 2, i);
    } else if (type == SQLITE_FLOAT) {
        sqlite3_bind_double(s, 2, f);
    } else {
        sqlite3_bind_text(s, 2, str->data(), static_cast<int>(str->size()), SQLITE_TRANSIENT);
    }
    if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot write " + key);
}

void PrefsStore::SetInt(const std::string& key, int value) {
    SetValue(key, SQLITE_INTEGER, value, 0.0, nullptr);
}

void PrefsStore::SetFloat(const std::string& key, float value) {
    SetValue(key, SQLITE_FLOAT, 0, value, nullptr);
}

void PrefsStore::SetString(const std::string& key, const std::string& value) {
    SetValue(key, SQLITE_TEXT, 0, 0.0, &value);
}

std::vector<PrefsStore::Entry> PrefsStore::Entries() {
    sqlite3_stmt* s = Prepare(Stmt::Keys);
    StmtGuard guard{s};
    std::vector<Entry> out;
    while (sqlite3_step(s) == SQLITE_ROW) {
        auto* key = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        const std::string type(reinterpret_cast<const char*>(sqlite3_column_text(s, 1)));
        // Whatever is neither integer nor real is listed as String, blobs included; NonTextValue
        // tells those apart.
        out.push_back({std::string(key, static_cast<size_t>(sqlite3_column_bytes(s, 0))),
                       type == "integer" ? ValueType::Int
                       : type == "real"  ? ValueType::Float
                                         : ValueType::String});
    }
    return out;
}

// Renders a value that is not text with its storage type in front. A missing key and a text value
// both give nothing.
std::optional<std::string> PrefsStore::NonTextValue(const std::string& key) {
    sqlite3_stmt* s = Prepare(Stmt::Get);
    StmtGuard guard{s};
    BindKey(s, key);
    if (sqlite3_step(s) != SQLITE_ROW) return std::nullopt;
    switch (sqlite3_column_type(s, 0)) {
        case SQLITE_INTEGER:
            return "INTEGER " + std::to_string(sqlite3_column_int64(s, 0));
        case SQLITE_FLOAT: {
            char buf[40];
            // Seventeen significant digits identify a double exactly: 0.1f, widened when stored,
            // prints as 0.10000000149011612.
            std::snprintf(buf, sizeof buf, "REAL %.17g", sqlite3_column_double(s, 0));
            return std::string(buf);
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(s, 0));
            const int size = sqlite3_column_bytes(s, 0);
            static const char kHex[] = "0123456789abcdef";
            std::string out = "BLOB ";
            out.reserve(out.size() + 2 * static_cast<size_t>(size));
            for (int i = 0; i < size; ++i) {
                // High half first, so the byte 0xA7 becomes "a7". An empty blob skips the loop and
                // its possibly null pointer is not read.
                out += kHex[bytes[i] >> 4];
                out += kHex[bytes[i] & 15];
            }
            return out;
        }
        default:
            return std::nullopt;
    }
}

bool PrefsStore::HasKey(const std::string& key) {
    sqlite3_stmt* s = Prepare(Stmt::Has);
    StmtGuard guard{s};
    BindKey(s, key);
    // A value of any type counts, even where the typed getters would return their default.
    return sqlite3_step(s) == SQLITE_ROW;
}

void PrefsStore::DeleteKey(const std::string& key) {
    BeginWrite();
    sqlite3_stmt* s = Prepare(Stmt::Delete);
    StmtGuard guard{s};
    BindKey(s, key);
    // Deleting a key that does not exist also ends in SQLITE_DONE, so it is no error.
    if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot delete " + key);
}

void PrefsStore::DeleteAll() {
    // Joins the open transaction, so the stored values survive on disk until Flush commits.
    BeginWrite();
    Exec(Stmt::DeleteAll);
}

void PrefsStore::Flush() {
    if (!inTransaction_) return;
    Exec(Stmt::Commit);
    // Cleared only after COMMIT succeeded; if it throws, the transaction still counts as open and
    // a later Flush tries again.
    inTransaction_ = false;
}

}  // namespace Platform
