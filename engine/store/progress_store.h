// The game's saved progress: string keys, each holding an int or a string, kept in a SQLite file.
//
//   ProgressStore::open / inMemory / defaultPath    making a store
//   getInt / getString / hasKey / entries           reads, served from memory
//   setInt / setString / flush                      writes, on disk before they return
//   retryWaiting                                    the periodic try of writes the disk refused
//
// Contracts:
//  - Reads never touch the disk. The whole store is loaded when it opens and kept in memory, so
//    reading keys every frame costs a hash lookup.
//  - A write is in the file (its write-ahead log) when the call returns, in its own transaction,
//    so it survives the process being killed. Writing the value a key already holds may skip the
//    disk.
//  - Nothing here throws or aborts because of the disk, and no call made while the game runs
//    waits for another program's lock. A write the file does not take (locked, full or failing
//    disk) keeps the value in memory, logs one line the first time, and is tried again on the
//    next write, by retryWaiting() at most once a retry interval, at flush() and on close.
//    A write that waited is saved only if the file still holds what the session saw there when
//    the key was first changed (nothing, if none of the file could be read); otherwise the file's
//    value wins, in memory too, and one line names the keys whose changes were set aside.
//    Closing with writes still unsaved logs how many and which keys were lost.
//  - open() always gives a store. Only a file whose bytes are proven bad (not a database, fails
//    its integrity check, wrong table shape) is damaged: it is moved aside (never deleted) and a
//    fresh one made in its place. A file that cannot be used right now (no permission, no file
//    handles left, a lock, a full disk, a read-only folder) is left exactly where it is: the
//    store shows what the file holds whenever it can be read, logs one line, keeps writes in
//    memory and opens the file again as soon as it can. A path that can never hold a file (none
//    given, a folder at it) gives a store in memory that says so in the log.
//  - Keys compare byte for byte (case-sensitive); any string is a valid key or value, the empty
//    one included.
//  - Not thread-safe: use one store from one thread at a time. It has no tie to the thread that
//    made it.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/store/progress_file.h"

namespace eng {

class Log;

class ProgressStore {
 public:
  static constexpr std::chrono::milliseconds kRetryInterval{1000};

  // A store kept in the SQLite file at `path`, its folders created as needed. A damaged file
  // (not a database, fails its integrity check, wrong table shape) is renamed to
  // "<path>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3", ... if that name is taken) and a fresh
  // store created; exactly one line goes to `log`, naming both paths. A file that cannot be used
  // yet is tried again at most every `retryInterval`. `log` must outlive the store: later disk
  // trouble is reported there.
  static std::unique_ptr<ProgressStore> open(
      const std::string& path, Log& log, std::chrono::milliseconds retryInterval = kRetryInterval);
  // A store that lives only in memory (tests, fuzzing).
  static std::unique_ptr<ProgressStore> inMemory();
  // On Android, progress.db in the app's internal storage ("" when the system cannot say, and
  // open() then keeps the store in memory). Elsewhere $XDG_DATA_HOME/zombie-shooter/progress.db
  // (when that variable holds an absolute path), else
  // $HOME/.local/share/zombie-shooter/progress.db, else "progress.db".
  static std::string defaultPath();

  // Gives unsaved writes a last try, waiting a moment for a lock, and logs any that are lost.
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
  // Tries the writes that wait and checkpoints the write-ahead log fully into the main file,
  // emptying the log file. Never waits for a lock.
  void flush();
  // Tries the writes that wait (and a file that could not be used) again, when the retry
  // interval has passed since the last try; costs nothing when nothing waits. The runtime calls
  // it every frame.
  void retryWaiting();

  // True when writes reach a file now; false for inMemory(), for a store that fell back to
  // memory, and while the file cannot be used.
  bool persistent() const { return file_ != nullptr; }

 private:
  using Clock = std::chrono::steady_clock;

  ProgressStore() = default;
  bool connect(int waitMs, bool opening);
  bool setAside(const std::string& damage, bool opening);
  bool keepWaiting(bool opening, const std::string& why);
  void adopt(StoredValues disk);
  void put(const std::string& key, StoredValue value);
  void retryUnsaved();
  void reportSetAside(const std::vector<std::string>& changes) const;
  void reportDiskTrouble(const std::string& what);
  void reportLost() const;

  StoredValues values_;
  // Keys whose newest value is in memory only, each with what the session saw in the file when
  // it was first changed (nullopt: nothing), so a change made on a base the file no longer holds
  // never replaces what it holds now.
  std::unordered_map<std::string, std::optional<StoredValue>> unsaved_;
  std::string path_;
  Log* log_ = nullptr;
  std::unique_ptr<ProgressFile> file_;
  bool reachesForFile_ = false;  // open() had a path that can hold a file: keep trying it
  std::chrono::milliseconds retryInterval_ = kRetryInterval;
  Clock::time_point nextRetry_{};
  bool reportedDiskTrouble_ = false;
};

}  // namespace eng
