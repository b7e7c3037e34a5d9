// The game's saved progress: string keys, each holding an int or a string, kept in a SQLite file.
//
//   ProgressStore::open / inMemory                  making a store (its default place:
//                                                   engine/platform/files/store_place.h)
//   getInt / getString / hasKey / entries           reads, served from memory
//   setInt / setString / apply / flush              writes, on disk before they return
//   ProgressUpkeep::retryWaiting                    the keeper's periodic try of writes the disk
//                                                   refused, and its periodic look at the file
//
// Contracts:
//  - Reads never touch the disk. The whole store is loaded when it opens and kept in memory, so
//    reading keys every frame costs a hash lookup.
//  - A write is in the file (its write-ahead log) when the call returns, in its own transaction,
//    so it survives the process being killed. Writing the value a key already holds may skip the
//    disk. A change of several keys (apply) is saved whole or not at all.
//  - Other games may use the same file at once. A plain set replaces what the file holds; an
//    addition or a take (apply) is made on what the file holds at that moment, read and written
//    in one transaction, and memory then shows the file's result for the keys it touched. So
//    two games each adding 50 add 100, and a weapon one of them bought is never paid for again
//    by the other. Other keys are not read again: a game sees another's plain sets at its next
//    start (or when a change of its own touches them).
//  - Nothing here throws or aborts because of the disk, and no call made while the game runs
//    waits for another program's lock. A write the file does not take (locked, full or failing
//    disk) keeps the value in memory, logs one line the first time, and is tried again on the
//    next write, by retryWaiting() at most once a retry interval, at flush() and on close.
//    The changes that wait are saved in order, all in one transaction. A plain set that waited is
//    saved only if the file still holds what the session saw there when the key was first
//    changed (nothing, if none of the file could be read), or already holds the value it sets;
//    an addition or a take is made on what the file holds then. A change that no longer fits the
//    file gives way to it, in memory too, and one line names the keys whose changes were set aside.
//    Closing with writes still unsaved logs how many and which keys were lost.
//  - At flush, at each periodic try and at close the store checks that its path still leads to
//    the file it opened, with a database's header. A file removed, replaced by another (an older
//    copy) or overwritten gets what memory holds written back to it (a damaged one is set aside
//    first, as at opening), with one line saying so.
//  - A row of a kind the game does not write is read where it can be: a real or an int past
//    int's range as the nearest int, one line at opening naming each; a blob or an empty row is
//    named there and left alone. An addition to a key holding text that is no number counts it
//    as 0 and names it in the log.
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
#include <functional>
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
  // What the retries are timed by: the steady clock, or a test's own that it moves itself.
  using Clock = std::function<std::chrono::steady_clock::time_point()>;

  // A store kept in the SQLite file at `path`, its folders created as needed. A damaged file
  // (not a database, fails its integrity check, wrong table shape) is renamed to
  // "<path>.damaged-<YYYYMMDD-HHMMSS>" (with "-2", "-3", ... if that name is taken) and a fresh
  // store created; exactly one line goes to `log`, naming both paths. A file that cannot be used
  // yet is tried again at most every `retryInterval` by `clock`. `log` must outlive the store:
  // later disk trouble is reported there.
  static std::unique_ptr<ProgressStore> open(
      const std::string& path, Log& log, std::chrono::milliseconds retryInterval = kRetryInterval,
      Clock clock = std::chrono::steady_clock::now);
  // A store that lives only in memory (tests, fuzzing).
  static std::unique_ptr<ProgressStore> inMemory();

  // Gives unsaved writes a last try, waiting a moment for a lock, and logs any that are lost.
  ~ProgressStore();
  ProgressStore(const ProgressStore&) = delete;
  ProgressStore& operator=(const ProgressStore&) = delete;

  // The int, or the whole number a text holds (readsAsInt); `fallback` for a missing key or other
  // text.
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
  // Carries out `change` whole or not at all, on what the file holds now; while the file cannot
  // take it, on what memory holds, and again on the file's values once it is saved. False when
  // the change was refused (ProgressChange: take, claim); memory then shows what the file holds
  // for the keys it touches.
  bool apply(const ProgressChange& change);
  // Tries the writes that wait and checkpoints the write-ahead log fully into the main file,
  // emptying the log file. Never waits for a lock.
  void flush();

  // True when writes reach a file now; false for inMemory(), for a store that fell back to
  // memory, and while the file cannot be used.
  bool persistent() const { return file_ != nullptr; }

 private:
  // Once the retry interval has passed since the last try: checks the file's place and tries the
  // writes that wait (and a file that could not be used) again. Costs a clock read between
  // tries. Its keeper calls it every frame (ProgressUpkeep below).
  friend class ProgressUpkeep;
  void retryWaiting();

  using Values = std::unordered_map<std::string, std::optional<StoredValue>>;
  // A change the file has not taken yet.
  struct Waiting {
    ProgressChange change;
    // What the session saw for each key a plain set of the change replaces, when the change was
    // made (nullopt: nothing), so a set made on a base the file no longer holds never replaces
    // what it holds now. Empty for what memory holds written over whatever the file holds.
    Values seen;
  };
  // Why connect() is reaching for the file: which lines it writes.
  enum class Reach { kOpening, kRetry, kRewrite };

  ProgressStore() = default;
  bool connect(int waitMs, Reach reach);
  bool setAside(const std::string& damage, Reach reach);
  bool keepWaiting(Reach reach, const std::string& why);
  void adopt(StoredValues disk, const ProgressFile::OddRows& odd);
  void put(const std::string& key, StoredValue value);
  std::optional<ProgressChange::Outcome> saveNow(const ProgressChange& change);
  bool keep(const ProgressChange& change);
  bool take(const ProgressChange::Outcome& outcome);
  void queue(const ProgressChange& change);
  void oweEverything();
  std::optional<StoredValue> held(const std::string& key) const;
  void retryUnsaved();
  void checkPlace(int waitMs);
  void reportSetAside(const std::vector<std::string>& changes) const;
  void reportDiskTrouble(const std::string& what);
  void reportUnreadText(const ProgressChange::Outcome& outcome) const;
  void reportLost() const;

  StoredValues values_;
  // The changes whose effect is in memory only, in the order they were made.
  std::vector<Waiting> waiting_;
  std::string path_;
  Log* log_ = nullptr;
  std::unique_ptr<ProgressFile> file_;
  bool reachesForFile_ = false;  // open() had a path that can hold a file: keep trying it
  std::chrono::milliseconds retryInterval_ = kRetryInterval;
  Clock clock_ = std::chrono::steady_clock::now;
  std::chrono::steady_clock::time_point nextRetry_{};
  bool reportedDiskTrouble_ = false;
  bool reportedOddRows_ = false;
};

// What only the store's keeper calls: the runtime, every frame, and tests that move the clock.
// A component gets the store without it.
class ProgressUpkeep {
 public:
  static void retryWaiting(ProgressStore& store) { store.retryWaiting(); }
};

}  // namespace eng
