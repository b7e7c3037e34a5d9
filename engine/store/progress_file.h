// The SQLite file behind the progress store: checking it, reading all it holds, writing keys.
//
//   ProgressFile::open       open for writing: check the bytes, load every row, ready the writes
//   ProgressFile::readOnly   what a file holds when it cannot be opened for writing
//   write / checkpoint       one upsert; folding the write-ahead log into the file
//   transact / read          several reads and writes in one transaction that holds the lock
//   placeOf                  whether the path still leads to the file this one opened
//
// Contracts:
//  - Only answers proving the bytes bad make a file kDamaged: not a database, a failed integrity
//    check, a table of another shape. Anything else (no permission, no file handles left, a
//    lock, a full or failing disk, a read-only folder) is kUnusable: it may pass, and the file
//    is worth keeping.
//  - No call waits for another program's lock longer than the wait it was given (open, setWait);
//    with a wait of 0 a locked file answers at once.
//  - A write is in the write-ahead log when write() returns true outside a transaction, or when
//    the transaction it was made in is committed, so it survives the process being killed.
//  - Rows are read as the game reads them: an int, or a text. A number of another kind (a real,
//    an int past int's range) is read as the nearest int and described in `odd`; a row that
//    holds no value the game can read (a blob, no value at all) is skipped, described there too,
//    and stays on disk untouched until the game writes its key.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/store/progress_change.h"

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// Every connection the store makes: sqlite3_open_v2 with `flags`, then temporary tables and
// indices (a large sort, an integrity check) kept in memory, since a phone has no system
// temporary folder SQLite could write them to. SQLite's result code; `*db` as sqlite3_open_v2
// leaves it (to be closed even on failure).
int openConnection(const std::string& path, int flags, sqlite3** db);

class ProgressFile {
 public:
  enum class Verdict { kReady, kDamaged, kUnusable };
  struct Opened {
    std::unique_ptr<ProgressFile> file;  // set when kReady
    Verdict verdict;
    std::string reason;  // why not, for the log
    bool read = false;   // every row was loaded, even if the file cannot be written
  };
  // Rows read in a way other than as they stand, one description each: "totalpoints" (5000.5,
  // read as 5000).
  using OddRows = std::vector<std::string>;

  // Opens (or creates) the file at `path`, waiting up to `waitMs` for a lock, and puts every row
  // into `values` (and the odd ones into `odd`) when it could read them all.
  static Opened open(const std::string& path, int waitMs, StoredValues& values, OddRows& odd);
  // Reads the rows without writing anything, not even beside the file (a read-only folder), and
  // without waiting for a lock; true and `values` filled when it could. Never calls a file
  // damaged: what it meets may be another program's half-done work.
  static bool readOnly(const std::string& path, StoredValues& values, OddRows& odd);

  ~ProgressFile();
  ProgressFile(const ProgressFile&) = delete;
  ProgressFile& operator=(const ProgressFile&) = delete;

  // How long later calls wait for another program's lock.
  void setWait(int ms);
  bool write(const std::string& key, const StoredValue& value);
  // What the key holds now (nullopt: no row the game can read); false when it could not be read.
  bool read(const std::string& key, std::optional<StoredValue>& value);
  // Runs `body` in one transaction that takes the write lock before its first read, so nobody
  // changes a key between its read and its write; commits when `body` returns true (every read
  // and write it made worked), else rolls back. True once committed.
  bool transact(const std::function<bool()>& body);
  // Folds the write-ahead log fully into the main file and empties the log file.
  bool checkpoint();
  // What the last failing call met, for the log.
  std::string lastError() const;

  enum class Place { kIntact, kMissing, kReplaced, kOverwritten };
  // Whether the path this file was opened at still leads to it, with a database's header:
  // kMissing when nothing is there, kReplaced for another file, kOverwritten when this file's
  // first bytes are no database's any more.
  Place placeOf() const;

 private:
  ProgressFile(std::string path, sqlite3* db, sqlite3_stmt* upsert, sqlite3_stmt* select,
               dev_t device, ino_t inode)
      : path_(std::move(path)),
        db_(db),
        upsert_(upsert),
        select_(select),
        device_(device),
        inode_(inode) {}

  std::string path_;  // for what the system says of it, and for placeOf
  sqlite3* db_;
  sqlite3_stmt* upsert_;
  sqlite3_stmt* select_;
  dev_t device_;  // which file the path led to when it was opened
  ino_t inode_;
};

}  // namespace eng
