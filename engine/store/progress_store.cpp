// ProgressStore, in the order a store lives:
//   open / connect    reaching the file, setting a damaged one aside, waiting for an unusable one
//   reads             straight from the in-memory copy
//   writes            one autocommit upsert per write; unsaved keys kept and tried again, each
//                     saved only over what the session saw in the file
//   flush / ~dtor     checkpoint; the last try, and what was lost
#include "engine/store/progress_store.h"

#ifdef __ANDROID__
#include <SDL_system.h>
#endif

#include <algorithm>
#include <cstdlib>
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
                                                   std::chrono::milliseconds retryInterval) {
  std::unique_ptr<ProgressStore> store(new ProgressStore());
  store->log_ = &log;
  store->path_ = path;
  store->retryInterval_ = retryInterval;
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
  store->connect(kOpenAndCloseWaitMs, true);
  store->nextRetry_ = Clock::now() + retryInterval;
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

// Opens the file and takes in what it holds; true once writes reach it. Trouble is logged at
// opening only: a retry every second would repeat the same line all session.
bool ProgressStore::connect(int waitMs, bool opening) {
  if (!opening) makeFolders(path_);  // open() has just made them, or learnt that it cannot yet
  StoredValues disk;
  ProgressFile::Opened opened = ProgressFile::open(path_, waitMs, disk);
  if (opened.verdict == ProgressFile::Verdict::kDamaged) {
    const std::string damage = opened.reason;
    if (!setAside(damage, opening)) return false;
    disk.clear();
    opened = ProgressFile::open(path_, waitMs, disk);
    if (!opened.file) {
      return keepWaiting(opening, path_ + " was damaged (" + damage + ") and moved aside, but a " +
                                      "fresh file could not be made (" + opened.reason + ")");
    }
    // Everything in memory belongs in the fresh file: this session's writes, and what the file
    // showed before it was found damaged. The fresh file holds none of it.
    for (const auto& entry : values_) unsaved_.insert_or_assign(entry.first, std::nullopt);
  } else if (!opened.file) {
    const bool shown = opened.read || ProgressFile::readOnly(path_, disk);
    if (shown) adopt(std::move(disk));
    return keepWaiting(opening, "cannot use " + path_ + " (" + opened.reason +
                                    "); left it as it is, " +
                                    (shown ? "showing the progress it holds"
                                           : "and none of its progress could be read yet"));
  } else if (!opening) {
    log_->write("progress store: " + path_ + " can be used again; saving the changes that waited");
  }
  adopt(std::move(disk));
  file_ = std::move(opened.file);
  file_->setWait(0);
  retryUnsaved();
  return true;
}

// Renames a damaged file to a free "damaged" name and logs both paths. Its write-ahead log and
// log index move with it: they are part of what was damaged, and a fresh file would throw a
// stale log away or replay it.
bool ProgressStore::setAside(const std::string& damage, bool opening) {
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
      return keepWaiting(opening, path_ + " is damaged (" + damage +
                                      ") and could not be moved to " + aside + " (" + ec.message() +
                                      ")");
    }
  }
  log_->write("progress store: " + path_ + " was damaged (" + damage + "); moved it to " + aside +
              " and started a fresh store");
  return true;
}

bool ProgressStore::keepWaiting(bool opening, const std::string& why) {
  if (opening) {
    log_->write("progress store: " + why + "; keeping changes in memory and trying again");
  }
  return false;
}

// What the file holds replaces the copy in memory, except the keys written since, which still
// wait for the disk (and for retryUnsaved() to compare them with the file).
void ProgressStore::adopt(StoredValues disk) {
  for (const auto& entry : unsaved_) {
    disk.insert_or_assign(entry.first, std::move(values_.at(entry.first)));
  }
  values_ = std::move(disk);
}

// --- reads ------------------------------------------------------------------------------------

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

// --- writes -----------------------------------------------------------------------------------

void ProgressStore::setInt(const std::string& key, int value) {
  put(key, value);
}

void ProgressStore::setString(const std::string& key, const std::string& value) {
  put(key, value);
}

void ProgressStore::put(const std::string& key, StoredValue value) {
  auto it = values_.find(key);
  const bool waited = !unsaved_.empty() && unsaved_.contains(key);
  if (it != values_.end() && it->second == value && !waited) return;
  // A key that waits already is saved by the catch-up, which looks at the file first.
  const bool saved = file_ && !waited && file_->write(key, value);
  if (!saved && !waited) {
    // What the session saw for the key, taken before this write replaces it.
    unsaved_.emplace(key, it == values_.end() ? std::nullopt : std::optional(it->second));
  }
  if (it == values_.end()) {
    values_.emplace(key, std::move(value));
  } else {
    it->second = std::move(value);
  }
  if (!file_) {
    retryWaiting();
  } else if (!saved && !waited) {
    reportDiskTrouble("could not save \"" + key + "\"");
  } else if (!unsaved_.empty()) {
    // The disk works again, or this key waits: catch up on what the file missed.
    retryUnsaved();
  }
}

void ProgressStore::retryWaiting() {
  if (file_ ? unsaved_.empty() : !reachesForFile_) return;
  const Clock::time_point now = Clock::now();
  if (now < nextRetry_) return;
  nextRetry_ = now + retryInterval_;
  if (file_) {
    retryUnsaved();
  } else {
    connect(0, false);
  }
}

// Saves each waiting key whose file row still holds what the session saw. Where the file holds
// something else (another program wrote it, or the session never could read it), the file's
// value wins: the session's change was made on a base that is no longer true.
void ProgressStore::retryUnsaved() {
  std::vector<std::string> setAside;
  for (auto it = unsaved_.begin(); it != unsaved_.end();) {
    const auto value = values_.find(it->first);
    std::optional<StoredValue> held;
    const ProgressFile::Swap swap = file_->writeIfStill(it->first, it->second, value->second, held);
    if (swap == ProgressFile::Swap::kFailed) break;  // still failing; keep the rest
    if (swap == ProgressFile::Swap::kChanged) {
      setAside.push_back("\"" + it->first + "\" (" + asLogged(held) +
                         ") over this session's change (" + asLogged(value->second) + ")");
      if (held) {
        value->second = std::move(*held);
      } else {
        values_.erase(value);
      }
    }
    it = unsaved_.erase(it);
  }
  if (!setAside.empty()) reportSetAside(setAside);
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

// --- flush / close ----------------------------------------------------------------------------

void ProgressStore::flush() {
  if (!file_ && (!reachesForFile_ || !connect(0, false))) return;
  retryUnsaved();
  if (!file_->checkpoint()) reportDiskTrouble("could not checkpoint");
}

ProgressStore::~ProgressStore() {
  if (file_) {
    file_->setWait(kOpenAndCloseWaitMs);
    retryUnsaved();
  } else if (reachesForFile_) {
    connect(kOpenAndCloseWaitMs, false);
  }
  reportLost();
}

void ProgressStore::reportLost() const {
  if (unsaved_.empty() || !log_) return;
  std::vector<std::string> keys;
  for (const auto& entry : unsaved_) keys.push_back(entry.first);
  std::sort(keys.begin(), keys.end());
  for (std::string& key : keys) key = "\"" + key + "\"";
  const std::string where = path_.empty() ? "" : " to " + path_;
  log_->write("progress store: " + std::to_string(keys.size()) + " changed key(s) could not be " +
              "saved" + where + " and are lost: " + listed(keys));
}

}  // namespace eng
