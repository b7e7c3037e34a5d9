// The SQLite file behind the progress store: checking it, reading all it holds, writing one key.
//
//   ProgressFile::open       open for writing: check the bytes, load every row, ready the writes
//   ProgressFile::readOnly   what a file holds when it cannot be opened for writing
//   write / checkpoint       one autocommit upsert; folding the write-ahead log into the file
//   writeIfStill             an upsert made only while the key holds what the caller saw
//
// Contracts:
//  - Only answers proving the bytes bad make a file kDamaged: not a database, a failed integrity
//    check, a table of another shape. Anything else (no permission, no file handles left, a
//    lock, a full or failing disk, a read-only folder) is kUnusable: it may pass, and the file
//    is worth keeping.
//  - No call waits for another program's lock longer than the wait it was given (open, setWait);
//    with a wait of 0 a locked file answers at once.
//  - A write is in the write-ahead log when write() returns true, so it survives the process
//    being killed.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

using StoredValue = std::variant<int, std::string>;
using StoredValues = std::unordered_map<std::string, StoredValue>;

class ProgressFile {
 public:
  enum class Verdict { kReady, kDamaged, kUnusable };
  struct Opened {
    std::unique_ptr<ProgressFile> file;  // set when kReady
    Verdict verdict;
    std::string reason;  // why not, for the log
    bool read = false;   // every row was loaded, even if the file cannot be written
  };

  // Opens (or creates) the file at `path`, waiting up to `waitMs` for a lock, and puts every row
  // into `values` when it could read them all. A row the game cannot have written (an int out of
  // range, neither kind) is skipped and stays on disk untouched until the game writes its key.
  static Opened open(const std::string& path, int waitMs, StoredValues& values);
  // Reads the rows without writing anything, not even beside the file (a read-only folder), and
  // without waiting for a lock; true and `values` filled when it could. Never calls a file
  // damaged: what it meets may be another program's half-done work.
  static bool readOnly(const std::string& path, StoredValues& values);

  ~ProgressFile();
  ProgressFile(const ProgressFile&) = delete;
  ProgressFile& operator=(const ProgressFile&) = delete;

  // How long later calls wait for another program's lock.
  void setWait(int ms);
  bool write(const std::string& key, const StoredValue& value);
  enum class Swap { kWritten, kChanged, kFailed };
  // Writes `value` in one transaction if the key still holds `seen` (nullopt: no row the game
  // can read, as open() skips them). kChanged: nothing written, and `held` says what the key
  // holds instead. kFailed: nothing written or learnt.
  Swap writeIfStill(const std::string& key, const std::optional<StoredValue>& seen,
                    const StoredValue& value, std::optional<StoredValue>& held);
  // Folds the write-ahead log fully into the main file and empties the log file.
  bool checkpoint();
  // What the last failing call met, for the log.
  std::string lastError() const;

 private:
  ProgressFile(sqlite3* db, sqlite3_stmt* upsert) : db_(db), upsert_(upsert) {}

  sqlite3* db_;
  sqlite3_stmt* upsert_;
};

}  // namespace eng
