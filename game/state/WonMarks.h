// Completion marks on the mode and level selection: each level won shows a tick after its
// button's number, and each mode whose last level is won a tick after its tile's title. It reads
// the unlock keys at the scene's start (selectionLevel::wonKey) and changes only those captions.
//
// Scene keys: levels (6 lists, one per mode, of the 5 level buttons' objects, each carrying a
// UiButton), modes (the 6 mode tiles' title objects, each carrying a UiText).
//
// Contracts:
// - A level counts as won when its key reads exactly 1, as the locks count it.
// - A missing object or one without its control is logged and skipped.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class WonMarks : public eng::Component {
 public:
  static constexpr const char* kMark = " \u2713";

  std::vector<std::vector<eng::ObjectRef>> levels;
  std::vector<eng::ObjectRef> modes;

  void onFirstFrame() override;
  static void describe(eng::Describe<WonMarks>& d);

 private:
  template <class Caption>
  void mark(const eng::ObjectRef& object);
};
