/*
 * Keeps players, sessions, stored data, scores, achievements and counters in one SQLite database,
 * reached through a single connection that the constructor opens and the destructor closes. Each
 * method prepares its SQL in a local Statement, binds values, steps it and copies the results out,
 * so no statement outlives its call. Database errors surface as exceptions, while a missing row
 * becomes an empty optional, string or container, or a zero. The class takes no lock of its own,
 * and several methods read, write and read again, so callers must take turns.
 */
#include "backend_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <stdexcept>

namespace backend_server {

namespace {

/// One prepared statement with its values bound by position.
class Statement {
  public:
    // When preparing fails the destructor does not run, but SQLite leaves stmt_ null then, so
    // nothing is left to finalize.
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("SQL prepare failed: ") + sqlite3_errmsg(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // Parameter positions count from 1, while the columns read by Text, Int and Real count from 0.
    // Returning *this lets binds be chained up to Step.
    Statement& Bind(int i, const std::string& v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string may be gone before Step
        // runs. Passing the size keeps zero bytes inside the value.
        sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int i, std::int64_t v) {
        sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    /// True while a row is there.
    bool Step() {
        // A write also runs through here: a successful INSERT, UPDATE or DELETE without returned
        // rows ends in SQLITE_DONE, so false means finished, not failed. Failures, such as a
        // broken constraint, throw.
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw std::runtime_error(std::string("SQL step failed: ") + sqlite3_errmsg(db_));
    }
    std::string Text(int col) {
        // The text pointer stays valid only until the next step, conversion or finalize, so the
        // bytes are copied out. A NULL column reads as an empty string.
        const unsigned char* t = sqlite3_column_text(stmt_, col);
        return t ? std::string(reinterpret_cast<const char*>(t),
                               static_cast<std::size_t>(sqlite3_column_bytes(stmt_, col)))
                 : std::string();
    }
    std::int64_t Int(int col) { return sqlite3_column_int64(stmt_, col); }
    Statement& Bind(int i, double v) {
        sqlite3_bind_double(stmt_, i, v);
        return *this;
    }
    double Real(int col) { return sqlite3_column_double(stmt_, col); }

  private:
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Uses the wall clock because these times are stored in the database and compared again after a
// restart, where a steady clock's values would mean nothing.
std::int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Each digit carries 4 bits, so 16 digits make a 64-bit id. The remainder by 16 favours no digit,
// since 16 divides the range of a 32-bit source evenly.
std::string RandomHex(std::size_t digits) {
    static std::random_device device;
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (std::size_t i = 0; i < digits; ++i)
        out += hex[device() % 16];
    return out;
}

}  // namespace

BackendStore::BackendStore(const std::string& file) {
    if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
        // SQLite usually hands back a handle even when opening fails. The message belongs to that
        // handle, so it is copied before the close, which accepts null as well.
        const std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        throw std::runtime_error("cannot open the database " + file + ": " + why);
    }
    // Set before the first statement, so that the setup below also waits up to 2000 ms for a lock
    // held by another connection instead of failing at once.
    sqlite3_busy_timeout(db_, 2000);
    Exec("PRAGMA journal_mode=WAL");
    // With write-ahead logging, FULL syncs the log at every commit, so a committed change survives
    // a power loss. NORMAL could lose the latest commits.
    Exec("PRAGMA synchronous=FULL");
    Exec(
        "CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY, title TEXT NOT NULL, device TEXT NOT NULL, "
        "display_name TEXT NOT NULL DEFAULT '', data_version INTEGER NOT NULL DEFAULT 0, UNIQUE(title, "
        "device))");
    // An existing table is left as it is, and a new one starts without the created column too, so
    // both get it from the step below.
    Exec("CREATE TABLE IF NOT EXISTS sessions (ticket TEXT PRIMARY KEY, player TEXT NOT NULL)");
    // Tickets carry the time they were made (a database from before that has none: its tickets count as
    // expired).
    {
        bool hasCreated = false;
        Statement columns(db_, "PRAGMA table_info(sessions)");
        while (columns.Step())
            hasCreated = hasCreated || columns.Text(1) == "created";
        // The default of 0 makes old rows fail the check in PlayerOfSession, as 0 is not greater
        // than the present time minus a day. StoreSession then deletes them.
        if (!hasCreated) Exec("ALTER TABLE sessions ADD COLUMN created INTEGER NOT NULL DEFAULT 0");
    }
    // Serves the per-player trimming in StoreSession, which would otherwise scan the sessions of
    // all players. It comes after the table exists.
    Exec("CREATE INDEX IF NOT EXISTS sessions_by_player ON sessions (player)");
    Exec(
        "CREATE TABLE IF NOT EXISTS user_data (player TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
        "PRIMARY KEY(player, key))");
    Exec(
        "CREATE TABLE IF NOT EXISTS statistics (player TEXT NOT NULL, name TEXT NOT NULL, value INTEGER NOT "
        "NULL, PRIMARY KEY(player, name))");
    Exec(
        "CREATE TABLE IF NOT EXISTS title_data (title TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
        "PRIMARY KEY(title, key))");
    Exec(
        "CREATE TABLE IF NOT EXISTS catalog (title TEXT NOT NULL, version TEXT NOT NULL, item TEXT NOT "
        "NULL)");
    // The key on board and player gives each player one row per board, and it is the conflict
    // target SubmitScore relies on. The seq column breaks ties between equal values.
    Exec(
        "CREATE TABLE IF NOT EXISTS scores (board TEXT NOT NULL, player TEXT NOT NULL, value INTEGER NOT "
        "NULL, "
        "seq INTEGER NOT NULL, PRIMARY KEY(board, player))");
    Exec(
        "CREATE TABLE IF NOT EXISTS achievements (player TEXT NOT NULL, id TEXT NOT NULL, percent REAL NOT "
        "NULL, PRIMARY KEY(player, id))");
    Exec(
        "CREATE TABLE IF NOT EXISTS event_counters (player TEXT NOT NULL, id TEXT NOT NULL, count INTEGER "
        "NOT "
        "NULL, PRIMARY KEY(player, id))");
}

BackendStore::~BackendStore() {
    // sqlite3_close refuses to close while prepared statements remain. None do here, because each
    // Statement is local to a method and finalized on its return.
    sqlite3_close(db_);
}

// Binds no values, so it is meant for fixed SQL text. Anything that comes from a caller goes
// through Statement instead.
void BackendStore::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the error text, so it is copied and freed before the throw.
        const std::string why = error ? error : "unknown";
        sqlite3_free(error);
        throw std::runtime_error("SQL failed: " + why);
    }
}

// Looks the player up by title and device together, so one device has a separate player in each
// title. The flag in the result is true just for a player made by this call; with create false an
// unknown pair gives nullopt and writes nothing.
std::optional<Player> BackendStore::FindOrCreatePlayer(const std::string& titleId,
                                                       const std::string& deviceId, bool create) {
    Statement find(db_, "SELECT id FROM players WHERE title = ?1 AND device = ?2");
    find.Bind(1, titleId).Bind(2, deviceId);
    if (find.Step()) return Player{find.Text(0), false};
    if (!create) return std::nullopt;
    const std::string id = RandomHex(16);
    Statement insert(db_, "INSERT INTO players (id, title, device) VALUES (?1, ?2, ?3)");
    insert.Bind(1, id).Bind(2, titleId).Bind(3, deviceId).Step();
    return Player{id, true};
}

void BackendStore::StoreSession(const std::string& ticket, const std::string& playFabId,
                                std::int64_t lifeSeconds) {
    // One reading of the clock serves both the new row and the expiry limit, so with a positive
    // lifetime the new ticket cannot be removed as expired here.
    const std::int64_t now = NowSeconds();
    Statement s(db_, "INSERT OR REPLACE INTO sessions (ticket, player, created) VALUES (?1, ?2, ?3)");
    s.Bind(1, ticket).Bind(2, playFabId).Bind(3, now).Step();
    // Clears expired tickets of every player, not just this one, so the table shrinks as logins
    // happen. The limit matches PlayerOfSession: created <= now - life is expired there too.
    Statement expired(db_, "DELETE FROM sessions WHERE created <= ?1");
    expired.Bind(1, now - lifeSeconds).Step();
    // Keeps the newest MAX_SESSIONS_PER_PLAYER tickets by rowid, which grows with each insert and
    // so orders tickets made within the same second. With a cap of 3 and rowids 4, 7, 8 and 9, row
    // 4 goes.
    Statement oldest(db_,
                     "DELETE FROM sessions WHERE player = ?1 AND rowid NOT IN (SELECT rowid FROM sessions "
                     "WHERE player = ?1 ORDER BY rowid DESC LIMIT ?2)");
    // The explicit std::int64_t picks the integer Bind; a plain int would convert equally well to
    // int64 and double and be ambiguous.
    oldest.Bind(1, playFabId).Bind(2, std::int64_t{MAX_SESSIONS_PER_PLAYER}).Step();
}

std::optional<std::string> BackendStore::PlayerOfSession(const std::string& ticket,
                                                         std::int64_t lifeSeconds) {
    Statement s(db_, "SELECT player FROM sessions WHERE ticket = ?1 AND created > ?2");
    // With a life of 86400 and a ticket created at 1000, it still counts at 87399 (1000 > 999) and
    // is expired at 87400 (1000 > 1000 is false). Using a ticket does not extend it.
    s.Bind(1, ticket).Bind(2, NowSeconds() - lifeSeconds);
    if (s.Step()) return s.Text(0);
    return std::nullopt;
}

std::int64_t BackendStore::SessionCount() {
    Statement s(db_, "SELECT COUNT(*) FROM sessions");
    // Expired tickets are counted until a later StoreSession deletes them.
    return s.Step() ? s.Int(0) : 0;
}

std::uint32_t BackendStore::DataVersion(const std::string& playFabId) {
    Statement s(db_, "SELECT data_version FROM players WHERE id = ?1");
    s.Bind(1, playFabId);
    // An unknown player gives 0, the same as one whose data was never updated.
    return s.Step() ? static_cast<std::uint32_t>(s.Int(0)) : 0;
}

std::map<std::string, std::string> BackendStore::UserData(const std::string& playFabId) {
    std::map<std::string, std::string> out;
    Statement s(db_, "SELECT key, value FROM user_data WHERE player = ?1");
    s.Bind(1, playFabId);
    while (s.Step())
        out[s.Text(0)] = s.Text(1);
    return out;
}

// Applies writes, removals and the version bump as one transaction: either all of it is kept or,
// on any exception, none. Returns the new version, which rises by one per successful call even
// when both lists are empty.
std::uint32_t BackendStore::UpdateUserData(const std::string& playFabId,
                                           const std::map<std::string, std::string>& data,
                                           const std::vector<std::string>& keysToRemove,
                                           std::uint64_t maxBytes) {
    // IMMEDIATE takes the write lock at the start, so waiting for another connection happens here
    // and not midway through the changes.
    Exec("BEGIN IMMEDIATE");
    try {
        for (const auto& [key, value] : data) {
            Statement s(db_, "INSERT OR REPLACE INTO user_data (player, key, value) VALUES (?1, ?2, ?3)");
            s.Bind(1, playFabId).Bind(2, key).Bind(3, value).Step();
        }
        // Removals run after the writes, so a key present in both lists ends up deleted.
        for (const std::string& key : keysToRemove) {
            Statement s(db_, "DELETE FROM user_data WHERE player = ?1 AND key = ?2");
            s.Bind(1, playFabId).Bind(2, key).Step();
        }
        // Measured after the changes, so a replaced value counts once and a removed one not at
        // all. The cast to BLOB counts bytes where LENGTH on text counts characters: "é" in UTF-8
        // is 2, not 1. COALESCE turns the NULL sum of a player without rows into 0.
        Statement size(
            db_,
            "SELECT COALESCE(SUM(LENGTH(CAST(key AS BLOB)) + LENGTH(CAST(value AS BLOB))), 0) FROM "
            "user_data WHERE player = ?1");
        size.Bind(1, playFabId);
        const std::int64_t bytes = size.Step() ? size.Int(0) : 0;
        // Exactly maxBytes is still allowed. The throw leads to the rollback below, so the earlier
        // data and version stay.
        if (bytes > static_cast<std::int64_t>(maxBytes))
            throw DataQuotaError("the player's data would take " + std::to_string(bytes) +
                                 " bytes, more than the " + std::to_string(maxBytes) + " allowed");
        Statement bump(db_, "UPDATE players SET data_version = data_version + 1 WHERE id = ?1");
        bump.Bind(1, playFabId).Step();
        Exec("COMMIT");
    } catch (...) {
        // Unwinding has already finalized the statements of the try block. The rethrow keeps the
        // exception's type, so callers can tell DataQuotaError from a database error.
        Exec("ROLLBACK");
        throw;
    }
    return DataVersion(playFabId);
}

void BackendStore::SetStatistic(const std::string& playFabId, const std::string& name, std::int64_t value) {
    // The last value wins, even a lower one, unlike SubmitScore, which keeps the best.
    Statement s(db_, "INSERT OR REPLACE INTO statistics (player, name, value) VALUES (?1, ?2, ?3)");
    s.Bind(1, playFabId).Bind(2, name).Bind(3, value).Step();
}

std::optional<std::int64_t> BackendStore::Statistic(const std::string& playFabId, const std::string& name) {
    Statement s(db_, "SELECT value FROM statistics WHERE player = ?1 AND name = ?2");
    s.Bind(1, playFabId).Bind(2, name);
    if (s.Step()) return s.Int(0);
    return std::nullopt;
}

void BackendStore::SetDisplayName(const std::string& playFabId, const std::string& name) {
    // For an unknown player the update matches no row and does nothing, without an error.
    Statement s(db_, "UPDATE players SET display_name = ?1 WHERE id = ?2");
    s.Bind(1, name).Bind(2, playFabId).Step();
}

std::map<std::string, std::string> BackendStore::TitleData(const std::string& titleId) {
    std::map<std::string, std::string> out;
    Statement s(db_, "SELECT key, value FROM title_data WHERE title = ?1");
    s.Bind(1, titleId);
    while (s.Step())
        out[s.Text(0)] = s.Text(1);
    return out;
}

void BackendStore::SetTitleData(const std::string& titleId, const std::string& key,
                                const std::string& value) {
    Statement s(db_, "INSERT OR REPLACE INTO title_data (title, key, value) VALUES (?1, ?2, ?3)");
    s.Bind(1, titleId).Bind(2, key).Bind(3, value).Step();
}

std::vector<std::string> BackendStore::CatalogItems(const std::string& titleId, const std::string& version) {
    std::vector<std::string> out;
    // Ordering by rowid keeps the items in the order they were inserted; without it SQLite
    // promises no order.
    Statement s(db_, "SELECT item FROM catalog WHERE title = ?1 AND version = ?2 ORDER BY rowid");
    s.Bind(1, titleId).Bind(2, version);
    while (s.Step())
        out.push_back(s.Text(0));
    return out;
}

std::string BackendStore::TitleOfPlayer(const std::string& playFabId) {
    Statement s(db_, "SELECT title FROM players WHERE id = ?1");
    s.Bind(1, playFabId);
    return s.Step() ? s.Text(0) : std::string();
}

std::string BackendStore::DisplayName(const std::string& playFabId) {
    Statement s(db_, "SELECT display_name FROM players WHERE id = ?1");
    s.Bind(1, playFabId);
    // Empty both for an unknown player and for one who has set no name.
    return s.Step() ? s.Text(0) : std::string();
}

std::int64_t BackendStore::SubmitScore(const std::string& board, const std::string& playFabId,
                                       std::int64_t value) {
    // A new best takes a new sequence number: of equal scores the one reached first ranks higher.
    Statement s(
        db_,
        "INSERT INTO scores (board, player, value, seq) VALUES (?1, ?2, ?3, (SELECT COALESCE(MAX(seq), "
        "0) + 1 FROM scores)) ON CONFLICT(board, player) DO UPDATE SET value = excluded.value, seq = "
        "excluded.seq WHERE excluded.value > scores.value");
    // With a best of 500 at seq 3, submitting 500 or 400 changes nothing, so the earlier place
    // among equals is kept. Submitting 600 stores it with the highest seq of all boards plus one.
    s.Bind(1, board).Bind(2, playFabId).Bind(3, value).Step();
    // Read back because the submitted value may have lost: the caller gets the player's best, not
    // necessarily what was sent.
    Statement read(db_, "SELECT value FROM scores WHERE board = ?1 AND player = ?2");
    read.Bind(1, board).Bind(2, playFabId);
    return read.Step() ? read.Int(0) : value;
}

// Ranks count from 0 and equal scores still get different ranks, by seq. A start of 10 with a
// count of 3 gives ranks 10, 11 and 12, or fewer rows at the end of the board.
std::vector<ScoreRow> BackendStore::TopScores(const std::string& titleId, const std::string& board,
                                              std::int64_t start, std::int64_t count) {
    std::vector<ScoreRow> out;
    Statement s(db_,
                "SELECT s.player, p.display_name, s.value FROM scores s JOIN players p ON p.id = s.player "
                "WHERE p.title = ?1 AND s.board = ?2 ORDER BY s.value DESC, s.seq ASC LIMIT ?3 OFFSET ?4");
    s.Bind(1, titleId).Bind(2, board).Bind(3, count).Bind(4, start);
    for (std::int64_t rank = start; s.Step(); ++rank)
        out.push_back({s.Text(0), s.Text(1), s.Int(2), rank});
    return out;
}

std::vector<ScoreRow> BackendStore::ScoresAroundPlayer(const std::string& titleId, const std::string& board,
                                                       const std::string& playFabId, std::int64_t count) {
    // Counts the scores ahead of the player's own, which is the zero-based rank. The comparison
    // must mirror the ORDER BY in TopScores, value first and then lower seq, or the window would
    // miss the player.
    Statement mine(
        db_,
        "SELECT COUNT(*) FROM scores s JOIN players p ON p.id = s.player, scores m WHERE p.title = "
        "?1 AND s.board = ?2 AND m.board = ?2 AND m.player = ?3 AND (s.value > m.value OR (s.value "
        "= m.value AND s.seq < m.seq))");
    mine.Bind(1, titleId).Bind(2, board).Bind(3, playFabId);
    // A COUNT always yields a row, with 0 also for a player without a score, so this separate
    // query tells that case from first place. Such a player gets the top of the board.
    Statement has(db_, "SELECT 1 FROM scores WHERE board = ?1 AND player = ?2");
    has.Bind(1, board).Bind(2, playFabId);
    if (!has.Step() || !mine.Step()) return TopScores(titleId, board, 0, count);
    const std::int64_t rank = mine.Int(0);
    // With rank 10 and count 5 the window starts at 10 - 2 = 8 and covers ranks 8 to 12, the
    // player in the middle. With rank 1 it would start at -1, so it is held at 0.
    return TopScores(titleId, board, std::max<std::int64_t>(0, rank - count / 2), count);
}

std::map<std::string, double> BackendStore::Achievements(const std::string& playFabId) {
    std::map<std::string, double> out;
    Statement s(db_, "SELECT id, percent FROM achievements WHERE player = ?1");
    s.Bind(1, playFabId);
    while (s.Step())
        out[s.Text(0)] = s.Real(1);
    return out;
}

double BackendStore::ReportAchievement(const std::string& playFabId, const std::string& id, double percent) {
    // Progress never goes down: reporting 40 after 70 leaves 70, and 70 is returned. The
    // two-argument MAX compares the stored value with the new one.
    Statement s(
        db_,
        "INSERT INTO achievements (player, id, percent) VALUES (?1, ?2, ?3) ON CONFLICT(player, id) DO "
        "UPDATE SET percent = MAX(percent, excluded.percent)");
    s.Bind(1, playFabId).Bind(2, id).Bind(3, percent).Step();
    return Achievements(playFabId)[id];
}

std::map<std::string, std::int64_t> BackendStore::EventCounters(const std::string& playFabId) {
    std::map<std::string, std::int64_t> out;
    Statement s(db_, "SELECT id, count FROM event_counters WHERE player = ?1");
    s.Bind(1, playFabId);
    while (s.Step())
        out[s.Text(0)] = s.Int(1);
    return out;
}

std::int64_t BackendStore::IncrementEvent(const std::string& playFabId, const std::string& id,
                                          std::int64_t steps) {
    // The addition happens inside one statement, so no separate read is needed: a stored 3 with 2
    // steps becomes 5. The first report creates the row with steps as its count.
    Statement s(
        db_,
        "INSERT INTO event_counters (player, id, count) VALUES (?1, ?2, ?3) ON CONFLICT(player, id) DO "
        "UPDATE SET count = count + excluded.count");
    s.Bind(1, playFabId).Bind(2, id).Bind(3, steps).Step();
    // The row was just written, so the lookup finds it and returns the new total.
    return EventCounters(playFabId)[id];
}

}  // namespace backend_server
