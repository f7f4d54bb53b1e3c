#include "platform/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <system_error>

#include "platform/engine/Log.h"

namespace Platform {
namespace {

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
        sqlite3_clear_bindings(s);
    }
};

void BindKey(sqlite3_stmt* s, const std::string& key) {
    sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

}  // namespace

PrefsStore::PrefsStore(const std::filesystem::path& dataDir) : path_(dataDir / kFileName) {
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec) throw PrefsError("cannot create data folder " + dataDir.string() + ": " + ec.message());
    try {
        OpenDatabase();
    } catch (const PrefsError& e) {
        // A file we cannot read as a store is kept for inspection, never overwritten.
        Close();
        if (!std::filesystem::exists(path_)) throw;
        MoveAside();
        Log::Error("prefs: " + std::string(e.what()) + "; the unreadable file is kept as " +
                   movedAside_->string() + " and a new store is started");
        OpenDatabase();
    }
}

PrefsStore::~PrefsStore() {
    Close();
}

void PrefsStore::OpenDatabase() {
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) Fail("cannot open " + path_.string());
    sqlite3_busy_timeout(db_, 2000);
    char* err = nullptr;
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL);";
    if (sqlite3_exec(db_, setup, nullptr, nullptr, &err) != SQLITE_OK) {
        std::string msg = err ? err : "unknown error";
        sqlite3_free(err);
        throw PrefsError(path_.string() + ": " + msg);
    }
    // A damaged page shows up here rather than as a lost save later.
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK)
        Fail("cannot check " + path_.string());
    std::string verdict;
    if (sqlite3_step(check) == SQLITE_ROW) {
        auto* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    }
    sqlite3_finalize(check);
    if (verdict != "ok") throw PrefsError(path_.string() + " failed its check: " + verdict);
}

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
    for (int n = 1; std::filesystem::exists(target); ++n) {
        target = path_;
        target += ".corrupt" + std::to_string(n);
    }
    std::filesystem::rename(path_, target);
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

void PrefsStore::Fail(const std::string& what) const {
    throw PrefsError(what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory"));
}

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
    if (sqlite3_step(s) != SQLITE_DONE) Fail(path_.string());
}

void PrefsStore::BeginWrite() {
    if (inTransaction_) return;
    Exec(Stmt::Begin);
    inTransaction_ = true;
}

int PrefsStore::GetInt(const std::string& key, int defaultValue) {
    sqlite3_stmt* s = Prepare(Stmt::Get);
    StmtGuard guard{s};
    BindKey(s, key);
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
    if (sqlite3_step(s) != SQLITE_ROW || sqlite3_column_type(s, 0) != SQLITE_TEXT)
        return defaultValue;
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    return std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, 0)));
}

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
        out.push_back({std::string(key, static_cast<size_t>(sqlite3_column_bytes(s, 0))),
                       type == "integer" ? ValueType::Int
                       : type == "real"  ? ValueType::Float
                                         : ValueType::String});
    }
    return out;
}

bool PrefsStore::HasKey(const std::string& key) {
    sqlite3_stmt* s = Prepare(Stmt::Has);
    StmtGuard guard{s};
    BindKey(s, key);
    return sqlite3_step(s) == SQLITE_ROW;
}

void PrefsStore::DeleteKey(const std::string& key) {
    BeginWrite();
    sqlite3_stmt* s = Prepare(Stmt::Delete);
    StmtGuard guard{s};
    BindKey(s, key);
    if (sqlite3_step(s) != SQLITE_DONE) Fail("cannot delete " + key);
}

void PrefsStore::DeleteAll() {
    BeginWrite();
    Exec(Stmt::DeleteAll);
}

void PrefsStore::Flush() {
    if (!inTransaction_) return;
    Exec(Stmt::Commit);
    inTransaction_ = false;
}

}  // namespace Platform
