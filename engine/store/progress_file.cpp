// ProgressFile:
//   helpers          statements that finalise themselves, reasons with the system's error
//   checks           what counts as damage, the table's shape
//   reading          every row; the read-only ways in
//   open             check, load, ready the writes
//   write / read / transact / checkpoint
//   placeOf          the path against the file opened
#include "engine/store/progress_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace eng {
namespace {

namespace fs = std::filesystem;

const char* const kCreateTable =
    "CREATE TABLE IF NOT EXISTS progress("
    "key TEXT NOT NULL PRIMARY KEY, int_value INTEGER, text_value TEXT, "
    "CHECK ((int_value IS NULL) <> (text_value IS NULL)))";
const char* const kUpsert =
    "INSERT OR REPLACE INTO progress(key, int_value, text_value) VALUES (?1, ?2, ?3)";
const char* const kSelect = "SELECT int_value, text_value FROM progress WHERE key = ?1";
// What every SQLite database file starts with.
constexpr char kHeader[] = "SQLite format 3";  // and its NUL: 16 bytes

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

// What the system says of trouble with the file at `path`. A file system mounted read-only is
// named first: SQLite then reports the fallback it tried last ("No such file or directory").
// Otherwise the error of the call that failed, and where SQLite kept none, what the file system
// shows: it reports a full disk as "database or disk is full" alone, and a write refused late
// (a checkpoint, the log index growing) may come back as a bare "disk I/O error".
std::string systemReason(sqlite3* db, int rc, const std::string& path) {
  // Less room than this left on the file system is taken for a full disk.
  constexpr unsigned long long kNearlyFull = 1 << 20;
  const int primary = rc & 0xff;
  if (primary != SQLITE_CANTOPEN && primary != SQLITE_IOERR && primary != SQLITE_FULL &&
      primary != SQLITE_READONLY) {
    return "";
  }
  struct statvfs system {};
  const std::string folder = path.empty() ? "" : fs::path(path).parent_path().string();
  const bool known = !path.empty() && statvfs(folder.empty() ? "." : folder.c_str(), &system) == 0;
  if (known && (system.f_flag & ST_RDONLY)) return std::strerror(EROFS);
  if (const int error = db ? sqlite3_system_errno(db) : 0; error != 0) return std::strerror(error);
  const bool full =
      primary == SQLITE_FULL ||
      (known && static_cast<unsigned long long>(system.f_bavail) * system.f_frsize < kNearlyFull);
  return full ? std::strerror(ENOSPC) : "";
}

// SQLite's message, and for trouble with the file itself what the system said ("unable to open
// database file: Permission denied"): the first alone does not tell a player what to mend.
std::string reasonFor(sqlite3* db, int rc, const std::string& path = "") {
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const std::string system = systemReason(db, rc, path);
  return system.empty() ? reason : reason + ": " + system;
}

// Only answers that mean the bytes themselves are bad count as damage. Anything else (no
// permission, locked, disk full, I/O trouble) may pass, and moving a good file aside over it
// would lose the player's progress.
bool meansDamage(int rc) {
  switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return true;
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
  if ((rc = info.prepared()) != SQLITE_OK) return reasonFor(db, rc);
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
  if (rc != SQLITE_DONE) return reasonFor(db, rc);
  rc = SQLITE_OK;
  hasTable = count > 0;
  if (hasTable) {
    return matches && count == std::size(kColumns) ? "" : "table progress has the wrong columns";
  }

  // No progress table: fine for a new file, but a database holding other tables is not ours.
  Statement others(db,
                   "SELECT count(*) FROM sqlite_master WHERE type = 'table' "
                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
  if ((rc = others.prepared()) != SQLITE_OK) return reasonFor(db, rc);
  if ((rc = others.step()) != SQLITE_ROW) return reasonFor(db, rc);
  rc = SQLITE_OK;
  return sqlite3_column_int(others.get(), 0) == 0 ? "" : "holds other tables and no progress";
}

// A number of another kind than int as the nearest int, with a description for the log.
int heldToInt(double number, std::string& odd) {
  const double held =
      std::isnan(number)
          ? 0.0
          : std::clamp(std::trunc(number), static_cast<double>(std::numeric_limits<int>::min()),
                       static_cast<double>(std::numeric_limits<int>::max()));
  const int value = static_cast<int>(held);
  odd += ", read as " + std::to_string(value);
  return value;
}

// The value in a row's int column `column` and the text column after it, as the contract at the
// top of the header reads it; `odd` gets what was not read as it stands ("" for the rest).
std::optional<StoredValue> rowValue(sqlite3_stmt* row, int column, std::string& odd) {
  odd.clear();
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 n = sqlite3_column_int64(row, column);
      if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
        return static_cast<int>(n);
      }
      odd = std::to_string(n);
      return heldToInt(static_cast<double>(n), odd);
    }
    case SQLITE_FLOAT:
      odd = columnText(row, column);
      return heldToInt(sqlite3_column_double(row, column), odd);
    case SQLITE_TEXT:
      return columnText(row, column);
    case SQLITE_BLOB:
      odd = "a blob, left as it is";
      return {};
    default:
      break;
  }
  if (sqlite3_column_type(row, column + 1) == SQLITE_TEXT) return columnText(row, column + 1);
  odd = sqlite3_column_type(row, column + 1) == SQLITE_BLOB ? "a blob, left as it is"
                                                            : "no value, left as it is";
  return {};
}

// Every row of a table checkShape found, into `values`, and the ones read otherwise than as they
// stand into `odd`; SQLITE_DONE when all were read.
int loadRows(sqlite3* db, StoredValues& values, ProgressFile::OddRows& odd) {
  Statement rows(db, "SELECT key, int_value, text_value FROM progress");
  if (rows.prepared() != SQLITE_OK) return rows.prepared();
  int rc;
  std::string description;
  while ((rc = rows.step()) == SQLITE_ROW) {
    const std::string key = columnText(rows.get(), 0);
    std::optional<StoredValue> value = rowValue(rows.get(), 1, description);
    if (!description.empty()) odd.push_back("\"" + key + "\" (" + description + ")");
    if (value) values[key] = std::move(*value);
  }
  return rc;
}

// The table's rows through a connection opened with `flags`, waiting for no lock; no integrity
// check, since nothing read this way is ever called damaged.
bool readWith(const std::string& name, int flags, StoredValues& values,
              ProgressFile::OddRows& odd) {
  sqlite3* db = nullptr;
  bool read = false;
  if (openConnection(name, flags, &db) == SQLITE_OK) {
    StoredValues loaded;
    ProgressFile::OddRows oddLoaded;
    bool hasTable = false;
    int rc = SQLITE_OK;
    read = checkShape(db, hasTable, rc).empty() && rc == SQLITE_OK &&
           (!hasTable || loadRows(db, loaded, oddLoaded) == SQLITE_DONE);
    if (read) {
      values = std::move(loaded);
      odd = std::move(oddLoaded);
    }
  }
  sqlite3_close_v2(db);
  return read;
}

// `path` as a SQLite file URI, its '%', '?' and '#' (and any control byte) escaped.
std::string fileUri(const std::string& path) {
  std::error_code ec;
  const std::string absolute = fs::absolute(path, ec).string();
  std::string uri = "file://";  // an empty authority: the path follows whole
  for (const unsigned char c : ec ? path : absolute) {
    if (c == '%' || c == '?' || c == '#' || c < 0x20 || c == 0x7f) {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    } else {
      uri += static_cast<char>(c);
    }
  }
  return uri;
}

// True when nothing is at `path` or an empty file: no byte there that a reader would need.
bool holdsNothing(const std::string& path) {
  std::error_code ec;
  const auto size = fs::file_size(path, ec);
  return ec ? !fs::exists(fs::symlink_status(path, ec)) : size == 0;
}

}  // namespace

int openConnection(const std::string& path, int flags, sqlite3** db) {
  int rc = sqlite3_open_v2(path.c_str(), db, flags, nullptr);
  if (rc == SQLITE_OK)
    rc = sqlite3_exec(*db, "PRAGMA temp_store=MEMORY", nullptr, nullptr, nullptr);
  return rc;
}

// --- reading ----------------------------------------------------------------------------------

bool ProgressFile::readOnly(const std::string& path, StoredValues& values, OddRows& odd) {
  if (readWith(path, SQLITE_OPEN_READONLY, values, odd)) return true;
  // A file in write-ahead-log mode cannot be read plainly where its log index cannot be made (a
  // read-only folder, a full disk). With no log or rollback journal holding anything beside it,
  // the main file holds everything and no writer is half-way through it, so it may be read as a
  // file that does not change.
  if (!holdsNothing(path + "-wal") || !holdsNothing(path + "-journal")) return false;
  return readWith(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values,
                  odd);
}

// --- open -------------------------------------------------------------------------------------

ProgressFile::Opened ProgressFile::open(const std::string& path, int waitMs, StoredValues& values,
                                        OddRows& odd) {
  sqlite3* db = nullptr;
  int rc =
      openConnection(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, &db);
  bool read = false;
  auto fail = [&](int code, const std::string& reason) {
    // close_v2: a failure inside a scope still holds that scope's statement, and the plain close
    // would refuse, leaving the file open while it is moved aside.
    sqlite3_close_v2(db);
    return Opened{nullptr, meansDamage(code) ? Verdict::kDamaged : Verdict::kUnusable, reason,
                  read};
  };
  if (rc != SQLITE_OK) return fail(rc, reasonFor(db, rc, path));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, waitMs);

  {
    Statement check(db, "PRAGMA quick_check");
    if ((rc = check.prepared()) != SQLITE_OK) return fail(rc, reasonFor(db, rc, path));
    if ((rc = check.step()) != SQLITE_ROW) return fail(rc, reasonFor(db, rc, path));
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);
  }

  bool hasTable = false;
  const std::string wrongShape = checkShape(db, hasTable, rc);
  if (rc != SQLITE_OK) return fail(rc, wrongShape);
  if (!wrongShape.empty()) return fail(SQLITE_CORRUPT, wrongShape);
  StoredValues loaded;
  OddRows oddLoaded;
  if (hasTable && (rc = loadRows(db, loaded, oddLoaded)) != SQLITE_DONE) {
    return fail(rc, reasonFor(db, rc, path));
  }
  values = std::move(loaded);
  odd = std::move(oddLoaded);
  read = true;

  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  // WAL with synchronous=NORMAL: a commit is one append to the log, safe against a killed
  // process (not a power cut), and cheap enough to do on every write.
  for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
    if ((rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) {
      return fail(rc, reasonFor(db, rc, path));
    }
  }
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* select = nullptr;
  auto prepare = [&](const char* sql, sqlite3_stmt*& stmt) {
    rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr);
    return rc == SQLITE_OK;
  };
  struct stat file {};
  if (!prepare(kUpsert, upsert) || !prepare(kSelect, select)) {
    sqlite3_finalize(upsert);
    return fail(rc, reasonFor(db, rc, path));
  }
  if (stat(path.c_str(), &file) != 0) {
    sqlite3_finalize(upsert);
    sqlite3_finalize(select);
    return fail(SQLITE_CANTOPEN, std::string("the file went away: ") + std::strerror(errno));
  }
  return {std::unique_ptr<ProgressFile>(
              new ProgressFile(path, db, upsert, select, file.st_dev, file.st_ino)),
          Verdict::kReady, "", true};
}

ProgressFile::~ProgressFile() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(select_);
  // Closing the last connection checkpoints and removes the write-ahead log.
  sqlite3_close(db_);
}

void ProgressFile::setWait(int ms) {
  sqlite3_busy_timeout(db_, ms);
}

std::string ProgressFile::lastError() const {
  return reasonFor(db_, sqlite3_extended_errcode(db_), path_);
}

// --- write / checkpoint -----------------------------------------------------------------------

bool ProgressFile::write(const std::string& key, const StoredValue& value) {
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

bool ProgressFile::checkpoint() {
  return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) ==
         SQLITE_OK;
}

bool ProgressFile::read(const std::string& key, std::optional<StoredValue>& value) {
  sqlite3_bind_text64(select_, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
  const int rc = sqlite3_step(select_);
  std::string odd;
  value = rc == SQLITE_ROW ? rowValue(select_, 0, odd) : std::nullopt;
  sqlite3_reset(select_);
  sqlite3_clear_bindings(select_);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

bool ProgressFile::transact(const std::function<bool()>& body) {
  // IMMEDIATE takes the write lock before the first read: nobody writes in between.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  bool committed = body() && sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
  // A failed commit may leave the transaction open, holding the lock from everyone else.
  if (!sqlite3_get_autocommit(db_)) {
    committed = false;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return committed;
}

// --- placeOf ----------------------------------------------------------------------------------

ProgressFile::Place ProgressFile::placeOf() const {
  struct stat now {};
  if (stat(path_.c_str(), &now) != 0) return Place::kMissing;
  if (now.st_dev != device_ || now.st_ino != inode_) return Place::kReplaced;
  char header[sizeof kHeader] = {};
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Place::kIntact;  // out of reach for now, which is not a change of file
  const ssize_t got = ::read(fd, header, sizeof header);
  ::close(fd);
  // Opening wrote the header (switching to the write-ahead log is recorded there), so even a
  // file that held nothing has one from then on.
  const bool intact = got == static_cast<ssize_t>(sizeof header) &&
                      std::memcmp(header, kHeader, sizeof header) == 0;
  return intact ? Place::kIntact : Place::kOverwritten;
}

}  // namespace eng
