#include "engine/storage/PrefsStore.h"

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <unordered_map>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/storage/DateTime.h"

namespace Engine {

namespace fs = std::filesystem;

namespace {

using Value = std::variant<int, float, std::string>;
enum Kind : int { kInt = 0, kFloat = 1, kString = 2 };

struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
template <class V>
using KeyMap = std::unordered_map<std::string, V, KeyHash, std::equal_to<>>;

// Saves that land within this time of each other share one checkpoint (two fsyncs).
constexpr auto kCheckpointDelay = std::chrono::milliseconds(200);

// A prepared statement, finalised with its owner.
class Statement {
public:
    Statement() = default;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { Reset(); }
    bool Prepare(sqlite3* db, const char* sql) {
        Reset();
        return sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK;
    }
    void Reset() {
        if (stmt_) sqlite3_finalize(stmt_);
        stmt_ = nullptr;
    }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool IsDamage(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

}  // namespace

struct PrefsStore::Impl {
    std::string path;

    // The in-memory copy and the changes not yet saved.
    mutable std::shared_mutex cacheMutex;
    KeyMap<Value> values;
    KeyMap<std::optional<Value>> pending;  // nullopt: deleted
    bool pendingClearAll = false;

    // The writer connection; Save() holds dbMutex for the whole transaction so saves land
    // in the order they were made.
    std::mutex dbMutex;
    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    bool lastSaveFailed = false;

    // The checkpoint thread and its own connection.
    std::mutex syncMutex;
    std::condition_variable syncCv;
    bool syncRequested = false;
    bool stopping = false;
    std::thread syncer;
    std::atomic<int> checkpoints{0};

    bool Open(std::string& error, bool& damaged);
    void CloseDb();
    bool Commit(const KeyMap<std::optional<Value>>& changes, bool clearAll, std::string& error);
    void RequestCheckpoint();
    void SyncLoop();

    void Put(std::string_view key, Value v) {
        std::unique_lock lock(cacheMutex);
        auto it = values.find(key);
        if (it == values.end())
            values.emplace(std::string(key), v);
        else
            it->second = v;
        if (!db) return;
        auto p = pending.find(key);
        if (p == pending.end())
            pending.emplace(std::string(key), std::move(v));
        else
            p->second = std::move(v);
    }
};

bool PrefsStore::Impl::Open(std::string& error, bool& damaged) {
    damaged = false;
    int rc =
        sqlite3_open_v2(path.c_str(), &db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    auto fail = [&](int code) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        damaged = IsDamage(code) || (db && IsDamage(sqlite3_extended_errcode(db)));
        CloseDb();
        return false;
    };
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);

    // WAL keeps the main file intact while a transaction is written; the checkpoints are
    // run by the syncer thread, never by a caller of Save().
    Statement mode;
    if (!mode.Prepare(db, "PRAGMA journal_mode=WAL")) return fail(sqlite3_errcode(db));
    rc = sqlite3_step(mode.get());
    if (rc != SQLITE_ROW) return fail(rc);
    const auto* journal = reinterpret_cast<const char*>(sqlite3_column_text(mode.get(), 0));
    if (!journal || std::string_view(journal) != "wal") {
        error = "the WAL journal could not be enabled";
        CloseDb();
        return false;
    }
    mode.Reset();
    if (!Exec(db, "PRAGMA synchronous=NORMAL") || !Exec(db, "PRAGMA wal_autocheckpoint=0"))
        return fail(sqlite3_errcode(db));

    Statement check;
    if (!check.Prepare(db, "PRAGMA quick_check")) return fail(sqlite3_errcode(db));
    rc = sqlite3_step(check.get());
    if (rc != SQLITE_ROW) return fail(rc);
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        error = std::string("integrity check: ") + (verdict ? verdict : "no answer");
        damaged = true;
        CloseDb();
        return false;
    }
    check.Reset();

    if (!Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT "
              "NULL, value) WITHOUT ROWID"))
        return fail(sqlite3_errcode(db));

    Statement select;
    if (!select.Prepare(db, "SELECT key, kind, value FROM prefs")) return fail(sqlite3_errcode(db));
    KeyMap<Value> loaded;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* s = select.get();
        std::string key(reinterpret_cast<const char*>(sqlite3_column_blob(s, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(s, 0)));
        switch (sqlite3_column_int(s, 1)) {
            case kInt:
                loaded[key] = static_cast<int>(sqlite3_column_int64(s, 2));
                break;
            case kFloat:
                // SQLite stores NaN as NULL.
                loaded[key] = sqlite3_column_type(s, 2) == SQLITE_NULL
                                  ? std::numeric_limits<float>::quiet_NaN()
                                  : static_cast<float>(sqlite3_column_double(s, 2));
                break;
            case kString: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, 2));
                loaded[key] =
                    std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(s, 2)));
                break;
            }
            default:
                break;  // a kind written by a later version: ignored, kept on disk
        }
    }
    if (rc != SQLITE_DONE) return fail(rc);
    select.Reset();

    if (!upsert.Prepare(db,
                        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) ON "
                        "CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = "
                        "excluded.value") ||
        !remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1"))
        return fail(sqlite3_errcode(db));

    values = std::move(loaded);
    return true;
}

void PrefsStore::Impl::CloseDb() {
    upsert.Reset();
    remove.Reset();
    // close_v2: a statement still open in a failed Open() finalises later and frees it.
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

bool PrefsStore::Impl::Commit(const KeyMap<std::optional<Value>>& changes, bool clearAll,
                              std::string& error) {
    auto fail = [&] {
        error = sqlite3_errmsg(db);
        Exec(db, "ROLLBACK");
        return false;
    };
    if (!Exec(db, "BEGIN IMMEDIATE")) return fail();
    if (clearAll && !Exec(db, "DELETE FROM prefs")) return fail();
    for (const auto& [key, change] : changes) {
        sqlite3_stmt* s = change ? upsert.get() : remove.get();
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change) {
            if (const int* i = std::get_if<int>(&*change)) {
                sqlite3_bind_int(s, 2, kInt);
                sqlite3_bind_int64(s, 3, *i);
            } else if (const float* f = std::get_if<float>(&*change)) {
                sqlite3_bind_int(s, 2, kFloat);
                sqlite3_bind_double(s, 3, *f);
            } else {
                const std::string& text = std::get<std::string>(*change);
                sqlite3_bind_int(s, 2, kString);
                sqlite3_bind_text(s, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        const int rc = sqlite3_step(s);
        sqlite3_reset(s);
        if (rc != SQLITE_DONE) return fail();
    }
    if (!Exec(db, "COMMIT")) return fail();
    return true;
}

void PrefsStore::Impl::RequestCheckpoint() {
    {
        std::lock_guard lock(syncMutex);
        syncRequested = true;
        if (!syncer.joinable()) syncer = std::thread([this] { SyncLoop(); });
    }
    syncCv.notify_one();
}

namespace {
std::atomic<int> failingCheckpointOpens{0};
}  // namespace

void PrefsStore::FailCheckpointOpensForTesting(int count) {
    failingCheckpointOpens.store(count);
}

void PrefsStore::Impl::SyncLoop() {
    // Opened on demand: a connection that could not be opened is tried again at the next
    // checkpoint, so one failure never leaves the journal growing for the rest of the run.
    sqlite3* conn = nullptr;
    bool warned = false;
    std::unique_lock lock(syncMutex);
    while (!stopping) {
        syncCv.wait(lock, [this] { return stopping || syncRequested; });
        if (stopping) break;
        syncCv.wait_for(lock, kCheckpointDelay, [this] { return stopping; });
        syncRequested = false;
        lock.unlock();
        if (!conn) {
            const bool injected =
                failingCheckpointOpens.load() > 0 && failingCheckpointOpens.fetch_sub(1) > 0;
            const int rc =
                injected ? SQLITE_CANTOPEN
                         : sqlite3_open_v2(path.c_str(), &conn,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
            if (rc != SQLITE_OK) {
                if (!warned)
                    Debug::LogWarning(std::string("PlayerPrefs: no checkpoint connection: ") +
                                      (conn ? sqlite3_errmsg(conn) : sqlite3_errstr(rc)) +
                                      "; trying again at the next save");
                warned = true;
                sqlite3_close_v2(conn);
                conn = nullptr;
            } else {
                warned = false;
                sqlite3_busy_timeout(conn, 5000);
                // A new connection reads the file only at its first statement; until then a
                // checkpoint finds no journal and copies nothing.
                sqlite3_exec(conn, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
            }
        }
        // PASSIVE never waits for the writer; what it cannot copy now the next one will.
        if (conn) {
            int framesInLog = -1;
            sqlite3_wal_checkpoint_v2(conn, nullptr, SQLITE_CHECKPOINT_PASSIVE, &framesInLog,
                                      nullptr);
            // -1: the connection never saw the journal, and nothing was copied.
            if (framesInLog >= 0) ++checkpoints;
        }
        lock.lock();
    }
    lock.unlock();
    sqlite3_close_v2(conn);
}

int PrefsStore::checkpointCount() const {
    return impl_->checkpoints.load();
}

PrefsStore::PrefsStore(const std::string& directory) : impl_(std::make_unique<Impl>()) {
    std::error_code ec;
    fs::create_directories(directory, ec);
    impl_->path = (fs::path(directory) / kFileName).string();

    std::string error;
    bool damaged = false;
    if (impl_->Open(error, damaged)) return;
    if (damaged) {
        // Keep the damaged file for inspection; its journal goes with it.
        const std::string aside =
            impl_->path + ".corrupt-" +
            DateTime::UtcNow().ToString("yyyyMMddHHmmssfff", CultureInfo::InvariantCulture());
        for (const char* suffix : {"", "-wal"}) {
            const fs::path from = impl_->path + suffix;
            if (!fs::exists(from, ec)) continue;
            fs::rename(from, aside + suffix, ec);
            if (ec) fs::remove(from, ec);
        }
        fs::remove(impl_->path + "-shm", ec);  // an index of the journal, rebuilt on open
        Debug::LogError("PlayerPrefs: the database " + impl_->path + " was damaged (" + error +
                        "); moved it to " + aside + " and started empty");
        std::string retryError;
        if (impl_->Open(retryError, damaged)) return;
        error = retryError;
    }
    Debug::LogError("PlayerPrefs: cannot open " + impl_->path + " (" + error +
                    "); values are kept in memory only for this run");
}

PrefsStore::~PrefsStore() {
    Save();
    {
        std::lock_guard lock(impl_->syncMutex);
        impl_->stopping = true;
    }
    impl_->syncCv.notify_one();
    if (impl_->syncer.joinable()) impl_->syncer.join();
    std::lock_guard lock(impl_->dbMutex);
    // Closing the last connection checkpoints the journal and removes it.
    impl_->CloseDb();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    std::shared_lock lock(impl_->cacheMutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    std::shared_lock lock(impl_->cacheMutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::shared_lock lock(impl_->cacheMutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::string(defaultValue);
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const {
    std::shared_lock lock(impl_->cacheMutex);
    return impl_->values.find(key) != impl_->values.end();
}

void PrefsStore::SetInt(std::string_view key, int value) {
    impl_->Put(key, value);
}
void PrefsStore::SetFloat(std::string_view key, float value) {
    impl_->Put(key, value);
}
void PrefsStore::SetString(std::string_view key, std::string_view value) {
    impl_->Put(key, std::string(value));
}

void PrefsStore::DeleteKey(std::string_view key) {
    std::unique_lock lock(impl_->cacheMutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return;
    impl_->values.erase(it);
    if (!impl_->db) return;
    auto p = impl_->pending.find(key);
    if (p == impl_->pending.end())
        impl_->pending.emplace(std::string(key), std::nullopt);
    else
        p->second = std::nullopt;
}

void PrefsStore::DeleteAll() {
    std::unique_lock lock(impl_->cacheMutex);
    impl_->values.clear();
    impl_->pending.clear();
    if (impl_->db) impl_->pendingClearAll = true;
}

bool PrefsStore::Save() {
    Impl& m = *impl_;
    std::lock_guard dbLock(m.dbMutex);
    if (!m.db) return false;
    KeyMap<std::optional<Value>> changes;
    bool clearAll = false;
    {
        std::unique_lock lock(m.cacheMutex);
        changes.swap(m.pending);
        std::swap(clearAll, m.pendingClearAll);
    }
    if (changes.empty() && !clearAll) return !m.lastSaveFailed;

    std::string error;
    if (m.Commit(changes, clearAll, error)) {
        if (m.lastSaveFailed) Debug::Log("PlayerPrefs: saving works again");
        m.lastSaveFailed = false;
        m.RequestCheckpoint();
        return true;
    }
    if (!m.lastSaveFailed)
        Debug::LogError("PlayerPrefs: save failed, kept for the next save (" + error + ")");
    m.lastSaveFailed = true;
    // Put the batch back under what changed meanwhile; a DeleteAll since supersedes it.
    std::unique_lock lock(m.cacheMutex);
    if (m.pendingClearAll) return false;
    m.pendingClearAll = clearAll;
    for (auto& [key, change] : changes) m.pending.try_emplace(key, std::move(change));
    return false;
}

const std::string& PrefsStore::databasePath() const {
    return impl_->path;
}

bool PrefsStore::isPersistent() const {
    std::lock_guard lock(impl_->dbMutex);
    return impl_->db != nullptr;
}

}  // namespace Engine
