// Where the player put one on-screen control with the layout editor: moved from the place the
// layout gives it by an offset in reference pixels (engine/gui/layout.h: x right, y down), and
// sized about its middle by a factor. Reference pixels are the layout's own units, so the same
// placement holds on every screen shape: the control keeps its anchor and moves by the same
// share of the layout.
//
// Contracts:
// - Kept in the progress store under "layout." followed by the control's name, as the text
//   "X Y PERCENT" (whole reference pixels and a whole percent). A missing, empty or unreadable
//   value, or one out of range, reads as the default placement (no offset, 100 %), so a damaged
//   key never stops the game or hides a control.
// - size stays within [kSmallest, kLargest]; each offset within the reference layout's size.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/store/progress_store.h"

struct ControlPlacement {
  static constexpr float kSmallest = 0.75f;
  static constexpr float kLargest = 1.5f;

  eng::Vec2 offset{0, 0};
  float size = 1;

  bool isDefault() const { return offset == eng::Vec2(0, 0) && size == 1; }
  bool operator==(const ControlPlacement&) const = default;

  static std::string keyOf(const std::string& control) { return "layout." + control; }
  static ControlPlacement read(const eng::ProgressStore& store, const std::string& control);
  // Writes it rounded to what the store keeps; the default as an empty value.
  void write(eng::ProgressStore& store, const std::string& control) const;
  // The same rounding: what read() gives after write().
  ControlPlacement stored() const;
};
