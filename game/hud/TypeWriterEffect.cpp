#include "game/hud/TypeWriterEffect.h"

#include <algorithm>
#include <vector>

#include "engine/gui/widgets.h"
#include "engine/sched/scheduler.h"
#include "engine/services.h"

namespace {

// Byte length of the UTF-8 sequence that starts with `lead`.
size_t sequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The byte offsets where each character ends, the last one being the text's length.
std::vector<size_t> characterEnds(const std::string& text) {
  std::vector<size_t> ends;
  for (size_t at = 0; at < text.size();) {
    at = std::min(text.size(), at + sequenceLength(static_cast<unsigned char>(text[at])));
    ends.push_back(at);
  }
  return ends;
}

}  // namespace

void TypeWriterEffect::onFirstFrame() {
  rt().scheduler().start(*this, ShowText());
}

void TypeWriterEffect::onDisable() {
  // A hidden text does not pick up typing where it left off when it comes back.
  rt().scheduler().stopRoutines(*this);
}

eng::Routine TypeWriterEffect::ShowText() {
  auto* text = object().get<eng::UiText>();
  if (!text) {
    reportError("TypeWriterEffect has no UiText beside it");
    co_return;
  }
  std::vector<size_t> ends = characterEnds(fullText);
  ends.insert(ends.begin(), 0);
  for (size_t end : ends) {
    currentText = fullText.substr(0, end);
    text->text = currentText;
    co_await eng::WaitSeconds{delay};
  }
}

void TypeWriterEffect::describe(eng::Describe<TypeWriterEffect>& d) {
  d.field("delay", &TypeWriterEffect::delay).field("fullText", &TypeWriterEffect::fullText);
}
