/*
 * Writes the program's text to the Android log, or to standard error on other platforms. For
 * Android the text is first cut into entries; that cutting is compiled on every platform, so it
 * uses priority numbers written out here instead of the Android header's names.
 */
#include "engine/core/system_log.h"

#include <algorithm>

#ifdef __ANDROID__
#include <android/log.h>
#else
#include <iostream>
#endif

namespace eng {

namespace {

// The values of <android/log.h>, which only the Android build has.
constexpr int kAndroidInfo = 4, kAndroidError = 6, kAndroidFatal = 7;

int androidPriority(LogPriority priority) {
  switch (priority) {
    case LogPriority::Info:
      return kAndroidInfo;
    case LogPriority::Error:
      return kAndroidError;
    case LogPriority::Fatal:
      break;
  }
  return kAndroidFatal;
}

bool continuesCharacter(char c) {
  // In UTF-8 each byte after a character's first has the form 10xxxxxx.
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

LogPriority priorityOf(const std::string& line) {
  return line.starts_with("error: ") ? LogPriority::Error : LogPriority::Info;
}

std::vector<AndroidLogEntry> androidLogEntries(LogPriority priority, const std::string& text) {
  const int number = androidPriority(priority);
  std::vector<AndroidLogEntry> entries;
  size_t lineStart = 0;
  // Runs at least once, so empty text gives one empty entry. A trailing newline adds none: "a\n"
  // leaves lineStart at 2, the text's size.
  do {
    size_t lineEnd = std::min(text.find('\n', lineStart), text.size());
    size_t at = lineStart;
    do {
      size_t end = std::min(lineEnd, at + kAndroidLogPiece);
      while (end < lineEnd && end > at && continuesCharacter(text[end])) --end;
      if (end == at) end = std::min(lineEnd, at + kAndroidLogPiece);  // no character starts
      entries.push_back({number, text.substr(at, end - at)});
      at = end;
    } while (at < lineEnd);
    lineStart = lineEnd + 1;
  } while (lineStart < text.size());
  return entries;
}

void systemLog(LogPriority priority, const std::string& text) {
#ifdef __ANDROID__
  for (const AndroidLogEntry& entry : androidLogEntries(priority, text))
    __android_log_write(entry.priority, kSystemLogTag, entry.text.c_str());
#else
  (void)priority;
  std::cerr << text << "\n";
#endif
}

}  // namespace eng
