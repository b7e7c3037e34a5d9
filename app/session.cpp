/*
 * Takes over the store, host and audio, builds the runtime on them, and reads scene keys from
 * text.
 */
#include "app/session.h"

#include <algorithm>
#include <cctype>

#include "game/game_types.h"

Session::Session(SessionParts parts, eng::Log& log)
    : store_(eng::ProgressStore::open(parts.storePath, log)),
      host_(std::move(parts.host)),
      audio_(std::move(parts.audio)) {
  game::registerGameTypes();
  // Made last, since it needs the three members already filled.
  runtime_ = std::make_unique<eng::Runtime>(eng::RuntimeServices{log, *store_, *host_, *audio_},
                                            parts.dataFolder);
}

eng::Runtime::SceneKey sceneKeyFromText(const std::string& text) {
  bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                             [](unsigned char c) { return std::isdigit(c); });
  // Eight digits always fit an int, so stoi cannot overflow: "12" becomes 12, while "123456789"
  // and "level1" stay text.
  if (digits && text.size() < 9) return std::stoi(text);
  return text;
}
