// Where the program's own lines go when no script is reading them: the played game's log, and the
// errors that stop it. On the desktop that is standard error; on Android, whose standard error
// goes nowhere, it is the system log (logcat) under the one tag kSystemLogTag, so that a start
// that fails says why instead of just closing the app.
//
//   systemLog            writes one line (or several, split at newlines) at a priority
//   androidLogEntries    how a line goes into the Android log: its priority number and pieces
//                        short enough for the log to keep whole; the Android build writes each
//                        with __android_log_write, and tests read them here
#pragma once

#include <string>
#include <vector>

namespace eng {

enum class LogPriority { Info, Error, Fatal };

inline constexpr const char* kSystemLogTag = "zombie";

void systemLog(LogPriority priority, const std::string& text);

// The log's priority for a line of the game's log: its errors ("error: ...") as errors.
LogPriority priorityOf(const std::string& line);

struct AndroidLogEntry {
  int priority;  // the Android log's numbers: ANDROID_LOG_INFO, _ERROR, _FATAL
  std::string text;
  bool operator==(const AndroidLogEntry&) const = default;
};
// One entry per line of `text`, a line longer than kAndroidLogPiece bytes cut into pieces of at
// most that many, never inside a UTF-8 character (the log drops what passes its limit of about
// four kilobytes an entry).
inline constexpr size_t kAndroidLogPiece = 4000;
std::vector<AndroidLogEntry> androidLogEntries(LogPriority priority, const std::string& text);

}  // namespace eng
