// ProgressFile:
//   helpers          statements that finalise themselves, reasons with the system's error
//   checks           what counts as damage, the table's shape
//   reading          every row; the read-only ways in
//   open             check, load, ready the writes
//   write / checkpoint / writeIfStill
#include "engine/store/progress_file.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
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

// SQLite's message, and for trouble with the file itself what the system said ("unable to open
// database file: Permission denied"): the first alone does not tell a player what to mend.
std::string reasonFor(sqlite3* db, int rc) {
  std::string reason = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  const int primary = rc & 0xff;
  const bool fileTrouble = primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR ||
                           primary == SQLITE_FULL || primary == SQLITE_READONLY;
  const int systemError = db ? sqlite3_system_errno(db) : 0;
  if (fileTrouble && systemError != 0) reason += std::string(": ") + std::strerror(systemError);
  return reason;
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

// The value in a row's int column `column` and the text column after it; nothing for a row the
// game cannot have written (an int out of range, neither kind).
std::optional<StoredValue> rowValue(sqlite3_stmt* row, int column) {
  if (sqlite3_column_type(row, column) == SQLITE_INTEGER) {
    const sqlite3_int64 n = sqlite3_column_int64(row, column);
    if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return {};
    return static_cast<int>(n);
  }
  if (sqlite3_column_type(row, column + 1) == SQLITE_TEXT) return columnText(row, column + 1);
  return {};
}

// Every row of a table checkShape found, into `values`; SQLITE_DONE when all were read.
int loadRows(sqlite3* db, StoredValues& values) {
  Statement rows(db, "SELECT key, int_value, text_value FROM progress");
  if (rows.prepared() != SQLITE_OK) return rows.prepared();
  int rc;
  while ((rc = rows.step()) == SQLITE_ROW) {
    if (std::optional<StoredValue> value = rowValue(rows.get(), 1)) {
      values[columnText(rows.get(), 0)] = std::move(*value);
    }
  }
  return rc;
}

// The table's rows through a connection opened with `flags`, waiting for no lock; no integrity
// check, since nothing read this way is ever called damaged.
bool readWith(const std::string& name, int flags, StoredValues& values) {
  sqlite3* db = nullptr;
  bool read = false;
  if (sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK) {
    StoredValues loaded;
    bool hasTable = false;
    int rc = SQLITE_OK;
    read = checkShape(db, hasTable, rc).empty() && rc == SQLITE_OK &&
           (!hasTable || loadRows(db, loaded) == SQLITE_DONE);
    if (read) values = std::move(loaded);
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

// --- reading ----------------------------------------------------------------------------------

bool ProgressFile::readOnly(const std::string& path, StoredValues& values) {
  if (readWith(path, SQLITE_OPEN_READONLY, values)) return true;
  // A file in write-ahead-log mode cannot be read plainly where its log index cannot be made (a
  // read-only folder, a full disk). With no log or rollback journal holding anything beside it,
  // the main file holds everything and no writer is half-way through it, so it may be read as a
  // file that does not change.
  if (!holdsNothing(path + "-wal") || !holdsNothing(path + "-journal")) return false;
  return readWith(fileUri(path) + "?immutable=1", SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, values);
}

// --- open -------------------------------------------------------------------------------------

ProgressFile::Opened ProgressFile::open(const std::string& path, int waitMs, StoredValues& values) {
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(path.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  bool read = false;
  auto fail = [&](int code, std::string reason) {
    // close_v2: a failure inside a scope still holds that scope's statement, and the plain close
    // would refuse, leaving the file open while it is moved aside.
    sqlite3_close_v2(db);
    return Opened{nullptr, meansDamage(code) ? Verdict::kDamaged : Verdict::kUnusable,
                  std::move(reason), read};
  };
  if (rc != SQLITE_OK) return fail(rc, reasonFor(db, rc));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, waitMs);

  {
    Statement check(db, "PRAGMA quick_check");
    if ((rc = check.prepared()) != SQLITE_OK) return fail(rc, reasonFor(db, rc));
    if ((rc = check.step()) != SQLITE_ROW) return fail(rc, reasonFor(db, rc));
    const std::string verdict = columnText(check.get(), 0);
    if (verdict != "ok") return fail(SQLITE_CORRUPT, "integrity check: " + verdict);
  }

  bool hasTable = false;
  const std::string wrongShape = checkShape(db, hasTable, rc);
  if (rc != SQLITE_OK) return fail(rc, wrongShape);
  if (!wrongShape.empty()) return fail(SQLITE_CORRUPT, wrongShape);
  StoredValues loaded;
  if (hasTable && (rc = loadRows(db, loaded)) != SQLITE_DONE) return fail(rc, reasonFor(db, rc));
  values = std::move(loaded);
  read = true;

  if (sqlite3_db_readonly(db, "main") == 1) return fail(SQLITE_READONLY, "the file is read-only");
  // WAL with synchronous=NORMAL: a commit is one append to the log, safe against a killed
  // process (not a power cut), and cheap enough to do on every write.
  for (const char* setup : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kCreateTable}) {
    if ((rc = sqlite3_exec(db, setup, nullptr, nullptr, nullptr)) != SQLITE_OK) {
      return fail(rc, reasonFor(db, rc));
    }
  }
  sqlite3_stmt* upsert = nullptr;
  rc = sqlite3_prepare_v3(db, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
  if (rc != SQLITE_OK) return fail(rc, reasonFor(db, rc));
  return {std::unique_ptr<ProgressFile>(new ProgressFile(db, upsert)), Verdict::kReady, "", true};
}

ProgressFile::~ProgressFile() {
  sqlite3_finalize(upsert_);
  // Closing the last connection checkpoints and removes the write-ahead log.
  sqlite3_close(db_);
}

void ProgressFile::setWait(int ms) {
  sqlite3_busy_timeout(db_, ms);
}

std::string ProgressFile::lastError() const {
  return reasonFor(db_, sqlite3_extended_errcode(db_));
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

ProgressFile::Swap ProgressFile::writeIfStill(const std::string& key,
                                              const std::optional<StoredValue>& seen,
                                              const StoredValue& value,
                                              std::optional<StoredValue>& held) {
  // IMMEDIATE takes the write lock before the read: nobody changes the key between the two.
  if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    return Swap::kFailed;
  }
  Swap swap = Swap::kFailed;
  {
    Statement current(db_, "SELECT int_value, text_value FROM progress WHERE key = ?1");
    sqlite3_bind_text64(current.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int rc = current.prepared() == SQLITE_OK ? current.step() : current.prepared();
    if (rc == SQLITE_ROW || rc == SQLITE_DONE) {
      std::optional<StoredValue> now;
      if (rc == SQLITE_ROW) now = rowValue(current.get(), 0);
      if (now != seen) {
        held = std::move(now);
        swap = Swap::kChanged;
      } else if (write(key, value)) {
        swap = Swap::kWritten;
      }
    }
  }
  const char* end = swap == Swap::kWritten ? "COMMIT" : "ROLLBACK";
  if (sqlite3_exec(db_, end, nullptr, nullptr, nullptr) != SQLITE_OK && swap == Swap::kWritten) {
    swap = Swap::kFailed;
  }
  // A failed commit may leave the transaction open, holding the lock from everyone else.
  if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  return swap;
}

}  // namespace eng
