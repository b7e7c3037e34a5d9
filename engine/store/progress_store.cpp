// ProgressStore, in the order a store lives:
//   open / connect    reaching the file, setting a damaged one aside, waiting for an unusable one
//   reads             straight from the in-memory copy
//   writes            one autocommit upsert per write; unsaved keys kept and tried again, each
//                     saved only over what the session saw in the file
//   flush / ~dtor     checkpoint; the last try, and what was lost
#include "engine/store/progress_store.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <system_error>

#include "engine/core/log.h"
#include "engine/store/damaged_name.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// How long opening and closing wait for another program's lock: long enough to ride out its
// checkpoint. Neither happens inside a frame; every call in between waits for nothing.
constexpr int kOpenAndCloseWaitMs = 500;
// How many keys a line about lost or set-aside changes names.
constexpr size_t kKeysNamed = 8;
// How much of a text value such a line shows.
constexpr size_t kTextShown = 40;

// The folders `path` needs, made if missing.
std::error_code makeFolders(const std::string& path) {
  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  return ec;
}

// A value as a log line shows it: a number, a quoted text cut short, or "nothing".
std::string asLogged(const std::optional<StoredValue>& value) {
  if (!value) return "nothing";
  if (const int* number = std::get_if<int>(&*value)) return std::to_string(*number);
  const std::string& text = std::get<std::string>(*value);
  return "\"" + text.substr(0, kTextShown) + (text.size() > kTextShown ? "...\"" : "\"");
}

// What a step of a change does, as a log line shows it: the value set or claimed, or the
// amount added ("+50") or taken ("-1000").
std::string asLogged(const ProgressChange::Step& step) {
  if (step.kind == ProgressChange::Kind::kSet || step.kind == ProgressChange::Kind::kClaim) {
    return asLogged(std::optional(step.value));
  }
  const int amount = std::get<int>(step.value);
  const bool adds = (step.kind == ProgressChange::Kind::kAdd) == (amount >= 0);
  return (adds ? "+" : "-") + std::to_string(amount < 0 ? -static_cast<int64_t>(amount) : amount);
}

// The first few of `items`, comma-separated, with "..." when there were more.
std::string listed(const std::vector<std::string>& items) {
  std::string list;
  for (size_t i = 0; i < items.size() && i < kKeysNamed; ++i)
    list += (i == 0 ? "" : ", ") + items[i];
  if (items.size() > kKeysNamed) list += ", ...";
  return list;
}

}  // namespace

// --- open / connect ---------------------------------------------------------------------------

std::unique_ptr<ProgressStore> ProgressStore::open(const std::string& path, Log& log,
                                                   std::chrono::milliseconds retryInterval,
                                                   Clock clock) {
  std::unique_ptr<ProgressStore> store(new ProgressStore());
  store->log_ = &log;
  store->path_ = path;
  store->retryInterval_ = retryInterval;
  store->clock_ = std::move(clock);
  auto inMemoryOnly = [&](const std::string& why) {
    log.write("progress store: " + why + "; progress will not be kept this session");
    return std::move(store);
  };
  if (path.empty()) return inMemoryOnly("no file path given");

  // A folder that cannot be made for now (no permission) shows up in connect() as a file that
  // cannot be used yet; a file standing where a folder should be never goes away by itself.
  if (const std::error_code ec = makeFolders(path); ec == std::errc::not_a_directory) {
    return inMemoryOnly("cannot keep a file at " + path + " (" + ec.message() + ")");
  }
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  // A folder (or device) at the path is not ours to move aside.
  if (fs::exists(status) && !fs::is_regular_file(status)) {
    return inMemoryOnly(path + " is not a regular file");
  }

  store->reachesForFile_ = true;
  store->connect(kOpenAndCloseWaitMs, Reach::kOpening);
  store->nextRetry_ = store->clock_() + retryInterval;
  return store;
}

std::unique_ptr<ProgressStore> ProgressStore::inMemory() {
  return std::unique_ptr<ProgressStore>(new ProgressStore());
}

// Opens the file and takes in what it holds; true once writes reach it. Trouble is logged at
// opening only: a retry every second would repeat the same line all session.
bool ProgressStore::connect(int waitMs, Reach reach) {
  if (reach != Reach::kOpening) makeFolders(path_);  // open() has just made them, or cannot yet
  StoredValues disk;
  ProgressFile::OddRows odd;
  ProgressFile::Opened opened = ProgressFile::open(path_, waitMs, disk, odd);
  if (opened.verdict == ProgressFile::Verdict::kDamaged) {
    const std::string damage = opened.reason;
    if (!setAside(damage, reach)) return false;
    disk.clear();
    odd.clear();
    opened = ProgressFile::open(path_, waitMs, disk, odd);
    if (!opened.file) {
      return keepWaiting(reach, path_ + " was damaged (" + damage + ") and moved aside, but a " +
                                    "fresh file could not be made (" + opened.reason + ")");
    }
    // Everything in memory belongs in the fresh file: this session's writes, and what the file
    // showed before it was found damaged. The fresh file holds none of it.
    oweEverything();
  } else if (!opened.file) {
    const bool shown = opened.read || ProgressFile::readOnly(path_, disk, odd);
    if (shown) adopt(std::move(disk), odd);
    return keepWaiting(reach, "cannot use " + path_ + " (" + opened.reason +
                                  "); left it as it is, " +
                                  (shown ? "showing the progress it holds"
                                         : "and none of its progress could be read yet"));
  } else if (reach == Reach::kRetry) {
    log_->write("progress store: " + path_ + " can be used again; saving the changes that waited");
  }
  adopt(std::move(disk), odd);
  file_ = std::move(opened.file);
  file_->setWait(0);
  retryUnsaved();
  return true;
}

// Renames a damaged file to a free "damaged" name and logs both paths. Its write-ahead log and
// log index move with it: they are part of what was damaged, and a fresh file would throw a
// stale log away or replay it.
bool ProgressStore::setAside(const std::string& damage, Reach reach) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string aside = damagedFileName(path_, local, [](const std::string& name) {
    std::error_code taken;
    return fs::exists(fs::symlink_status(name, taken));
  });
  std::error_code ec;
  for (const char* sidecar : {"-wal", "-shm", ""}) {
    if (!fs::exists(fs::symlink_status(path_ + sidecar, ec))) continue;
    fs::rename(path_ + sidecar, aside + sidecar, ec);
    if (ec) {
      return keepWaiting(reach, path_ + " is damaged (" + damage + ") and could not be moved to " +
                                    aside + " (" + ec.message() + ")");
    }
  }
  log_->write("progress store: " + path_ + " was damaged (" + damage + "); moved it to " + aside +
              " and started a fresh store");
  return true;
}

bool ProgressStore::keepWaiting(Reach reach, const std::string& why) {
  if (reach == Reach::kOpening) {
    log_->write("progress store: " + why + "; keeping changes in memory and trying again");
  }
  return false;
}

// What the file holds replaces the copy in memory, except the keys changed since, which still
// wait for the disk (and for retryUnsaved() to carry their changes out on the file's values).
void ProgressStore::adopt(StoredValues disk, const ProgressFile::OddRows& odd) {
  for (const Waiting& waiting : waiting_) {
    for (const ProgressChange::Step& step : waiting.change.steps()) {
      const auto value = values_.find(step.key);
      if (value == values_.end()) {
        disk.erase(step.key);
      } else {
        disk.insert_or_assign(step.key, value->second);
      }
    }
  }
  values_ = std::move(disk);
  if (odd.empty() || reportedOddRows_) return;
  reportedOddRows_ = true;
  log_->write("progress store: " + path_ +
              " holds values of a kind the game does not write: " + listed(odd));
}

// --- reads ------------------------------------------------------------------------------------

int ProgressStore::getInt(const std::string& key, int fallback) const {
  const auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const int* value = std::get_if<int>(&it->second)) return *value;
  return readsAsInt(it->second).value_or(fallback);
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

// --- writes -----------------------------------------------------------------------------------

void ProgressStore::setInt(const std::string& key, int value) {
  put(key, value);
}

void ProgressStore::setString(const std::string& key, const std::string& value) {
  put(key, value);
}

void ProgressStore::put(const std::string& key, StoredValue value) {
  if (waiting_.empty()) {
    const auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
  }
  apply(ProgressChange().set(key, std::move(value)));
}

bool ProgressStore::apply(const ProgressChange& change) {
  if (file_ && waiting_.empty()) {
    if (const auto saved = saveNow(change)) return take(*saved);
    std::vector<std::string> keys;
    for (const ProgressChange::Step& step : change.steps()) keys.push_back("\"" + step.key + "\"");
    reportDiskTrouble("could not save " + listed(keys));
    return keep(change);
  }
  const bool kept = keep(change);
  // The disk may work again: catch up on what the file missed, this change included.
  if (file_) {
    retryUnsaved();
  } else {
    retryWaiting();
  }
  return kept;
}

// The change carried out on the file's values and written, in one transaction; nothing when the
// file did not take it. A plain set needs no read: the upsert alone is its transaction.
std::optional<ProgressChange::Outcome> ProgressStore::saveNow(const ProgressChange& change) {
  ProgressChange::Outcome outcome;
  if (change.isOneSet()) {
    const ProgressChange::Step& step = change.steps()[0];
    if (!file_->write(step.key, step.value)) return std::nullopt;
    outcome.values.emplace(step.key, step.value);
    return outcome;
  }
  const bool saved = file_->transact([&] {
    bool read = true;
    outcome = change.outcome([&](const std::string& key) {
      std::optional<StoredValue> value;
      read = file_->read(key, value) && read;
      return value;
    });
    if (!read) return false;
    if (outcome.refused) return true;
    for (const auto& [key, value] : outcome.values) {
      if (!file_->write(key, *value)) return false;
    }
    return true;
  });
  if (!saved) return std::nullopt;
  return outcome;
}

// A change the file has not taken: carried out on memory, and queued to be carried out again on
// the file's values once it takes them.
bool ProgressStore::keep(const ProgressChange& change) {
  const ProgressChange::Outcome outcome =
      change.outcome([this](const std::string& key) { return held(key); });
  if (outcome.refused) return false;
  if (reachesForFile_) {
    queue(change);  // before memory changes: it notes what the session saw
  } else if (log_) {
    // Never saved, only named as lost at close: a set a key keeps the list as short as the keys.
    for (const auto& [key, value] : outcome.values) queue(ProgressChange().set(key, *value));
  }
  return take(outcome);
}

// Memory takes what `outcome` leaves on its keys; false for a refused change.
bool ProgressStore::take(const ProgressChange::Outcome& outcome) {
  for (const auto& [key, value] : outcome.values) {
    if (value) {
      values_.insert_or_assign(key, *value);
    } else {
      values_.erase(key);
    }
  }
  reportUnreadText(outcome);
  return !outcome.refused;
}

void ProgressStore::queue(const ProgressChange& change) {
  if (change.isOneSet()) {
    // A set of a key whose newest waiting change is a set of it alone takes that one's place,
    // keeping what the session saw first: the game may write a key every frame.
    const std::string& key = change.steps()[0].key;
    for (auto it = waiting_.rbegin(); it != waiting_.rend(); ++it) {
      if (!it->change.touches(key)) continue;
      if (it->change.isOneSet()) {
        it->change = change;
        return;
      }
      break;
    }
  }
  Waiting waiting{change, {}};
  for (const ProgressChange::Step& step : change.steps()) {
    if (step.kind == ProgressChange::Kind::kSet) waiting.seen.emplace(step.key, held(step.key));
  }
  waiting_.push_back(std::move(waiting));
}

// One waiting change that writes every key memory holds over whatever the file holds: memory
// already shows every change that waited, so they all fold into it.
void ProgressStore::oweEverything() {
  Waiting all;  // nothing seen: written whatever the file holds
  for (const auto& [key, value] : values_) all.change.set(key, value);
  waiting_.clear();
  waiting_.push_back(std::move(all));
}

std::optional<StoredValue> ProgressStore::held(const std::string& key) const {
  const auto it = values_.find(key);
  return it == values_.end() ? std::nullopt : std::optional(it->second);
}

void ProgressStore::retryWaiting() {
  if (!reachesForFile_) return;
  const std::chrono::steady_clock::time_point now = clock_();
  if (now < nextRetry_) return;
  nextRetry_ = now + retryInterval_;
  if (!file_) {
    connect(0, Reach::kRetry);
    return;
  }
  checkPlace(0);
  if (file_) retryUnsaved();
}

// Carries the waiting changes out on the file's values, in order and in one transaction, so that
// a failure keeps them all. A plain set whose key the file no longer holds as the session saw it
// (another program wrote it, or the session never could read it), and a change the file's values
// refuse, give way to the file: they were made on a base that is no longer true.
void ProgressStore::retryUnsaved() {
  if (waiting_.empty()) return;
  Values onFile;  // the file's values of the keys read, as the changes so far leave them
  std::vector<std::string> setAside;
  std::vector<ProgressChange::Outcome> outcomes;
  const bool saved = file_->transact([&] {
    onFile.clear();
    setAside.clear();
    outcomes.clear();
    bool read = true;
    auto current = [&](const std::string& key) {
      auto it = onFile.find(key);
      if (it == onFile.end()) {
        std::optional<StoredValue> value;
        read = file_->read(key, value) && read;
        it = onFile.emplace(key, std::move(value)).first;
      }
      return it->second;
    };
    for (const Waiting& waiting : waiting_) {
      // A key the file already holds as the change sets it is no conflict.
      const bool stale =
          std::any_of(waiting.seen.begin(), waiting.seen.end(), [&](const auto& seen) {
            const std::optional<StoredValue> now = current(seen.first);
            return now != seen.second && now != waiting.change.valueSet(seen.first);
          });
      ProgressChange::Outcome outcome;
      if (!stale) outcome = waiting.change.outcome(current);
      if (!read) return false;
      if (stale || outcome.refused) {
        for (const ProgressChange::Step& step : waiting.change.steps()) {
          setAside.push_back("\"" + step.key + "\" (" + asLogged(current(step.key)) +
                             ") over this session's change (" + asLogged(step) + ")");
        }
        continue;
      }
      for (const auto& [key, value] : outcome.values) {
        if (!file_->write(key, *value)) return false;
        onFile.insert_or_assign(key, value);
      }
      outcomes.push_back(std::move(outcome));
    }
    return read;  // the lines about changes set aside read their keys too
  });
  if (!saved) return;  // still failing; keep them all
  waiting_.clear();
  for (const ProgressChange::Outcome& outcome : outcomes) reportUnreadText(outcome);
  ProgressChange::Outcome files;
  files.values = std::move(onFile);
  take(files);
  if (!setAside.empty()) reportSetAside(setAside);
}

// A path that no longer leads to the file opened, or to a file with a database's header, gets
// what memory holds: the session's progress is the newest there is.
void ProgressStore::checkPlace(int waitMs) {
  const ProgressFile::Place place = file_->placeOf();
  if (place == ProgressFile::Place::kIntact) return;
  const char* what = place == ProgressFile::Place::kMissing    ? "was removed"
                     : place == ProgressFile::Place::kReplaced ? "was replaced by another file"
                                                               : "was overwritten with bytes "
                                                                 "that are no database";
  log_->write("progress store: " + path_ + " " + what + " while the game ran; writing the " +
              std::to_string(values_.size()) + " key(s) this session holds back to it");
  file_.reset();
  oweEverything();
  connect(waitMs, Reach::kRewrite);
}

void ProgressStore::reportSetAside(const std::vector<std::string>& changes) const {
  if (!log_) return;
  log_->write("progress store: " + path_ + " held other values than this session saw; kept the " +
              "file's " + listed(changes));
}

void ProgressStore::reportDiskTrouble(const std::string& what) {
  // The game may write every frame; one line is enough to explain a lost save.
  if (reportedDiskTrouble_ || !log_) return;
  reportedDiskTrouble_ = true;
  log_->write("progress store: " + what + " to " + path_ + " (" + file_->lastError() +
              "); keeping progress in memory and trying again");
}

void ProgressStore::reportUnreadText(const ProgressChange::Outcome& outcome) const {
  if (outcome.unreadText.empty() || !log_) return;
  std::vector<std::string> keys;
  for (const auto& [key, text] : outcome.unreadText) {
    keys.push_back("\"" + key + "\" (" + asLogged(StoredValue(text)) + ")");
  }
  log_->write("progress store: counted as 0 the text that is no number in " + listed(keys));
}

// --- flush / close ----------------------------------------------------------------------------

void ProgressStore::flush() {
  if (!file_ && (!reachesForFile_ || !connect(0, Reach::kRetry))) return;
  checkPlace(0);
  if (!file_) return;
  retryUnsaved();
  if (!file_->checkpoint()) reportDiskTrouble("could not checkpoint");
}

ProgressStore::~ProgressStore() {
  if (file_) checkPlace(kOpenAndCloseWaitMs);
  if (file_) {
    file_->setWait(kOpenAndCloseWaitMs);
    retryUnsaved();
  } else if (reachesForFile_) {
    connect(kOpenAndCloseWaitMs, Reach::kRetry);
  }
  reportLost();
}

void ProgressStore::reportLost() const {
  if (waiting_.empty() || !log_) return;
  std::vector<std::string> keys;
  for (const Waiting& waiting : waiting_) {
    for (const ProgressChange::Step& step : waiting.change.steps()) keys.push_back(step.key);
  }
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  for (std::string& key : keys) key = "\"" + key + "\"";
  const std::string where = path_.empty() ? "" : " to " + path_;
  log_->write("progress store: " + std::to_string(keys.size()) + " changed key(s) could not be " +
              "saved" + where + " and are lost: " + listed(keys));
}

}  // namespace eng
