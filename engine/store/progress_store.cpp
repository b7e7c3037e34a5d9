// ProgressStore, in the order a store lives:
//   open / attach     checking a file, setting a damaged one aside, the in-memory fallback
//   reads             straight from the in-memory copy
//   put / writeRow    one autocommit upsert per write, unsaved keys retried later
//   flush / ~dtor     checkpoint, then close
#include "engine/store/progress_store.h"

#include <sqlite3.h>

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/damaged_name.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Long enough to ride out another process's checkpoint, short enough not to freeze a frame for
// long if a second copy of the game holds the file.
constexpr int kBusyTimeoutMs = 500;

const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT NOT NULL PRIMARY KEY, int_value INTEGER, text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL)))";
const char* const kUpsert =
    "INSERT OR REPLACE INTO progress(key, int_value, text_value) VALUES (?1, ?2, ?3)";

// One prepared statement for the length of a scope, so every early return finalises it.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) : rc_(sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr)) {}
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  int prepared() const { return rc_; }
  int step() const { return sqlite3_step(stmt_); }
  sqlite3_stmt* get() const { return stmt_; }

 private:
  sqlite3_stmt* stmt_ = nullptr;  // declared first: rc_'s initialiser fills it in
  int rc_;
};

std::string columnText(sqlite3_stmt* stmt, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column)))
              : std::string();
}

bool sameWord(const std::string& a, const char* b) {
  return std::equal(
      a.begin(), a.end(), b, b + std::char_traits<char>::length(b),
      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// Only answers that mean the bytes themselves are bad count as damage. Anything else (locked,
// disk full, I/O trouble) may pass, and moving a good file aside over it would lose the
// player's progress.
bool meansDamage(int rc, bool existed) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return true;
    case SQLITE_CANTOPEN:
      return existed;
    default:
      return false;
  }
}

// The table as kCreateTable makes it: "" when it matches (or is absent from an otherwise empty
// database, ready to be made), else what is wrong. `hasTable` says whether it exists.
std::string checkShape(sqlite3* db, bool& hasTable, int& rc) {
  struct Column {
    const char* name;
    const char* type;
    bool key;
  };
  static const Column kColumns[] = {
      {"key", "TEXT", true}, {"int_value", "INTEGER", false}, {"text_value", "TEXT", false}};

  Statement info(db, "PRAGMA table_info(progress)");
  if ((rc = info.prepared()) != SQLITE_OK) return sqlite3_errmsg(db);
  size_t count = 0;
  bool matches = true;
  while ((rc = info.step()) == SQLITE_ROW) {
    if (count < std::size(kColumns)) {
      const Column& want = kColumns[count];
      matches = matches && columnText(info.get(), 1) == want.name &&
                sameWord(columnText(info.get(), 2), want.type) &&
                (sqlite3_column_int(info.get(), 5) != 0) == want.key;
    }
    ++count;
  }
  if (rc != SQLITE_DONE) return sqlite3_errmsg(db);
  rc = SQLITE_OK;
  hasTable = count > 0;
  if (hasTable) {
    return matches && count == std::size(kColumns) ? "" : "table progress has the wrong columns";
  }

  // No progress table: fine for a new file, but a database holding other tables is not ours.
  Statement others(db,
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  if ((rc = others.prepared()) != SQLITE_OK) return sqlite3_errmsg(db);
  if ((rc = others.step()) != SQLITE_ROW) return sqlite3_errmsg(db);
  rc = SQLITE_OK;
  return sqlite3_column_int(others.get(), 0) == 0 ? "" : "holds other tables and no progress";
}

}  // namespace

// --- open / attach --------------------------------------------------------------------------

std::unique_ptr<ProgressStore> ProgressStore::open(const std::string& path, Log& log) {
  std::unique_ptr<ProgressStore> store(new ProgressStore());
  store->log_ = &log;
  store->path_ = path;
  auto inMemoryOnly = [&](const std::string& why) {
    log.write("progress store: " + why + "; progress will not be kept this session");
    return std::move(store);
  };
  if (path.empty()) return inMemoryOnly("no file path given");

  const fs::path file(path);
  std::error_code ec;
  // A folder that cannot be made shows up below as a file that cannot be created.
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  const fs::file_status status = fs::status(file, ec);
  const bool existed = fs::exists(status);
  // A folder (or device) at the path is not ours to move aside.
  if (existed && !fs::is_regular_file(status)) return inMemoryOnly(path + " is not a regular file");

  const Attempt first = store->attach(path, existed);
  if (first.verdict == Verdict::kReady) return store;
  if (first.verdict == Verdict::kUnusable) {
    return inMemoryOnly("cannot use " + path + " (" + first.reason + ")");
  }

  // Damaged. Its write-ahead log and log index move with it: they are part of what was damaged,
  // and a fresh file would throw a stale log away or replay it.
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string aside = damagedFileName(path, local, [](const std::string& name) {
    std::error_code taken;
    return fs::exists(fs::symlink_status(name, taken));
  });
  for (const char* sidecar : {"-wal", "-shm", ""}) {
    if (!fs::exists(fs::symlink_status(path + sidecar, ec))) continue;
    fs::rename(path + sidecar, aside + sidecar, ec);
    if (ec) {
      return inMemoryOnly(path + " is damaged (" + first.reason + ") and could not be moved to " +
                          aside + " (" + ec.message() + ")");
    }
  }

  store->values_.clear();
  const Attempt fresh = store->attach(path, false);
  if (fresh.verdict != Verdict::kReady) {
    return inMemoryOnly(path + " was damaged (" + first.reason + ") and moved to " + aside +
                        ", but a fresh file could not be made (" + fresh.reason + ")");
  }
  log.write("progress store: " + path + " was damaged (" + first.reason + "); moved it to " +
            aside + " and started a fresh store");
  return store;
}

std::unique_ptr<ProgressStore> ProgressStore::inMemory() {
  return std::unique_ptr<ProgressStore>(new ProgressStore());
}

std::string ProgressStore::defaultPath() {
#ifdef __ANDROID__
  // The app's internal storage: private to it, kept across updates, removed with the app.
  const char* internal = SDL_AndroidGetInternalStoragePath();
  return internal ? std::string(internal) + "/progress.db" : std::string();
#else
  // The XDG rules say a relative value is invalid and must be ignored.
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && data[0] == '/') return std::string(data) + "/zombie-shooter/progress.db";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0')
    return std::string(home) + "/.local/share/zombie-shooter/progress.db";
  return "progress.db";
#endif
}

// Opens `path` and checks it, then loads it and readies the write statement. On success db_ and
// upsert_ are set; on failure both stay null, though values_ may hold what a readable but
// unwritable file contained, so the session still starts from the player's progress.
ProgressStore::Attempt ProgressStore::attach(const std::string& path, bool existed) {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  auto fail = [&](int code, std::string reason) {
    // close_v2: a failure inside a scope still holds that scope's statement, and the plain close
    // would refuse, leaving the file open while it is moved aside.
    sqlite3_close_v2(db);
    return Attempt{meansDamage(code, existed) ? Verdict::kDamaged : Verdict::kUnusable,
                   std::move(reason)};
  };
  if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kBusyTimeoutMs);

  {
    Statement check(db, "PRAGMA quick_check");
    if ((rc = check.prepared()) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    if ((rc = check.step()) != SQLITE_ROW) return fail(rc, sqlite3_errmsg(db));
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);
  }

  bool hasTable = false;
  const std::string wrongShape = checkShape(db, hasTable, rc);
  if (rc != SQLITE_OK) return fail(rc, wrongShape);
  if (!wrongShape.empty()) return fail(SQLITE_CORRUPT, wrongShape);

  if (hasTable) {
    Statement rows(db, "SELECT key, int_value, text_value FROM progress");
    if ((rc = rows.prepared()) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
    while ((rc = rows.step()) == SQLITE_ROW) {
      sqlite3_stmt* row = rows.get();
      // A hand-edited row we cannot read stays on disk untouched until the game writes its key.
      if (sqlite3_column_type(row, 1) == SQLITE_INTEGER) {
        const sqlite3_int64 n = sqlite3_column_int64(row, 1);
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) continue;
        values_[columnText(row, 0)] = static_cast<int>(n);
      } else if (sqlite3_column_type(row, 2) == SQLITE_TEXT) {
        values_[columnText(row, 0)] = columnText(row, 2);
      }
    }
    if (rc != SQLITE_DONE) return fail(rc, sqlite3_errmsg(db));
  }

  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  // WAL with synchronous=NORMAL: a commit is one append to the log, safe against a killed
  // process (not a power cut), and cheap enough to do on every write.
  for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
    if ((rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) {
      return fail(rc, sqlite3_errmsg(db));
    }
  }
  sqlite3_stmt* upsert = nullptr;
  rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
  db_ = db;
  upsert_ = upsert;
  return {Verdict::kReady, ""};
}

// --- reads ----------------------------------------------------------------------------------

int ProgressStore::getInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : fallback;
}

std::string ProgressStore::getString(const std::string& key) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return "";
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : "";
}

bool ProgressStore::hasKey(const std::string& key) const {
  return values_.contains(key);
}

bool ProgressStore::holdsString(const std::string& key) const {
  auto it = values_.find(key);
  return it != values_.end() && std::holds_alternative<std::string>(it->second);
}

std::vector<std::pair<std::string, std::string>> ProgressStore::entries() const {
  std::vector<std::pair<std::string, std::string>> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    const int* number = std::get_if<int>(&value);
    out.emplace_back(key, number ? std::to_string(*number) : std::get<std::string>(value));
  }
  std::sort(out.begin(), out.end());
  return out;
}

// --- writes ---------------------------------------------------------------------------------

void ProgressStore::setInt(const std::string& key, int value) {
  put(key, value);
}

void ProgressStore::setString(const std::string& key, const std::string& value) {
  put(key, value);
}

void ProgressStore::put(const std::string& key, Value value) {
  auto it = values_.find(key);
  if (it != values_.end() && it->second == value && !unsaved_.contains(key)) return;
  if (it == values_.end()) {
    it = values_.emplace(key, std::move(value)).first;
  } else {
    it->second = std::move(value);
  }
  if (!upsert_) return;
  if (!writeRow(it->first, it->second)) {
    unsaved_.insert(key);
    reportDiskTrouble("could not save \"" + key + "\"");
    return;
  }
  if (unsaved_.empty()) return;
  // The disk works again: catch up on what it missed.
  unsaved_.erase(key);
  retryUnsaved();
}

bool ProgressStore::writeRow(const std::string& key, const Value& value) {
  // Lengths are passed explicitly so a key holding a NUL byte survives whole.
  sqlite3_bind_text64(upsert_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (const int* number = std::get_if<int>(&value)) {
    sqlite3_bind_int(upsert_, 2, *number);
    sqlite3_bind_null(upsert_, 3);
  } else {
    const std::string& text = std::get<std::string>(value);
    sqlite3_bind_null(upsert_, 2);
    sqlite3_bind_text64(upsert_, 3, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  const int rc = sqlite3_step(upsert_);
  sqlite3_reset(upsert_);
  // The bound text points into the caller's strings; drop it before they go away.
  sqlite3_clear_bindings(upsert_);
  return rc == SQLITE_DONE;
}

void ProgressStore::retryUnsaved() {
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    const auto value = values_.find(*it);
    if (!writeRow(value->first, value->second)) return;  // still failing; keep the rest for later
    it = unsaved_.erase(it);
  }
}

void ProgressStore::reportDiskTrouble(const std::string& what) {
  // The game may write every frame; one line is enough to explain a lost save.
  if (reportedDiskTrouble_ || !log_) return;
  reportedDiskTrouble_ = true;
  log_->write("progress store: " + what + " to " + path_ + " (" + sqlite3_errmsg(db_) +
              "); keeping progress in memory and retrying on later saves");
}

// --- flush / close --------------------------------------------------------------------------

void ProgressStore::flush() {
  if (!db_) return;
  retryUnsaved();
  if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) !=
      SQLITE_OK) {
    reportDiskTrouble("could not checkpoint");
  }
}

ProgressStore::~ProgressStore() {
  if (!db_) return;
  retryUnsaved();
  sqlite3_finalize(upsert_);
  // Closing the last connection checkpoints and removes the write-ahead log.
  sqlite3_close(db_);
}

}  // namespace eng
