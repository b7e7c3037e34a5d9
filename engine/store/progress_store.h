// The game's saved progress: string keys, each holding an int or a string, kept in a SQLite file.
//
//   ProgressStore::open / inMemory / defaultPath    making a store
//   getInt / getString / hasKey / entries           reads, served from memory
//   setInt / setString / flush                      writes, on disk before they return
//
// Contracts:
//  - Reads never touch the disk. The whole store is loaded when it opens and kept in memory, so
//    reading keys every frame costs a hash lookup.
//  - A write is in the file (its write-ahead log) when the call returns, in its own transaction,
//    so it survives the process being killed. Writing the value a key already holds may skip the
//    disk.
//  - Nothing here throws or aborts because of the disk. A write that fails on disk keeps the value
//    in memory, logs one line the first time, and is tried again after the next write that works,
//    at flush() and on close.
//  - open() always gives a store. A damaged file is moved aside (never deleted) and a fresh one
//    made in its place; when no file can be used at all the store lives in memory and says so in
//    the log. A file that is merely unusable right now (in use, disk trouble) is left where it is.
//  - Keys compare byte for byte (case-sensitive); any string is a valid key or value, the empty
//    one included.
//  - Not thread-safe: use one store from one thread at a time. It has no tie to the thread that
//    made it.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class Log;

class ProgressStore {
 public:
  // A store kept in the SQLite file at `path`, its folders created as needed. A file that cannot
  // be opened or is damaged (not a database, fails its integrity check, wrong table shape) is
  // renamed to "<path>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3", ... if that name is taken) and
  // a fresh store created; exactly one line goes to `log`, naming both paths. If no file can be
  // made, the store runs in memory and logs one line saying progress will not be kept.
  // `log` must outlive the store: later disk failures are reported there.
  static std::unique_ptr<ProgressStore> open(const std::string& path, Log& log);
  // A store that lives only in memory (tests, fuzzing).
  static std::unique_ptr<ProgressStore> inMemory();
  // On Android, progress.db in the app's internal storage ("" when the system cannot say, and
  // open() then keeps the store in memory). Elsewhere $XDG_DATA_HOME/zombie-shooter/progress.db
  // (when that variable holds an absolute path), else
  // $HOME/.local/share/zombie-shooter/progress.db, else "progress.db".
  static std::string defaultPath();

  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // A missing key, or one holding a string: `fallback`.
  int getInt(const std::string& key, int fallback = 0) const;
  // A missing key, or one holding an int: "".
  std::string getString(const std::string& key) const;
  bool hasKey(const std::string& key) const;
  // True when the key holds a string (so a reader can tell "5" from 5).
  bool holdsString(const std::string& key) const;
  // Every (key, value as text) pair, sorted by key bytes; for tools and tests.
  std::vector<std::pair<std::string, std::string>> entries() const;

  // Either setter replaces whatever the key held, of either kind.
  void setInt(const std::string& key, int value);
  void setString(const std::string& key, const std::string& value);
  // Checkpoints the write-ahead log fully into the main file and empties the log file.
  void flush();

  // True when writes reach a file; false for inMemory() and for a store that fell back to memory.
  bool persistent() const { return upsert_ != nullptr; }

 private:
  using Value = std::variant<int, std::string>;
  enum class Verdict { kReady, kDamaged, kUnusable };
  struct Attempt {
    Verdict verdict;
    std::string reason;
  };

  ProgressStore() = default;
  Attempt attach(const std::string& path, bool existed);
  void put(const std::string& key, Value value);
  bool writeRow(const std::string& key, const Value& value);
  void retryUnsaved();
  void reportDiskTrouble(const std::string& what);

  std::unordered_map<std::string, Value> values_;
  std::unordered_set<std::string> unsaved_;  // keys whose newest value is in memory only
  std::string path_;
  Log* log_ = nullptr;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  bool reportedDiskTrouble_ = false;
};

}  // namespace eng
