// What lasts as long as one runtime: kept across scene loads, never reset by the game, and
// made fresh with each runtime, so two runtimes in one process share none of it.
//
//   slots()    the table every handle of this runtime resolves through (engine/scene/handle.h)
//   get<T>()   the runtime's one T, value-initialised on first use. A layer or a component
//              type keeps what must outlive a scene in a struct of its own (the kit's
//              replaceable operations, the game's counters and chosen level).
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/parts_by_type.h"

namespace eng {

class LastingState {
 public:
  LastingState() = default;
  LastingState(const LastingState&) = delete;
  LastingState& operator=(const LastingState&) = delete;

  ObjectSlots& slots() { return slots_; }

  template <class T>
  T& get() {
    return parts_.get<T>();
  }

 private:
  ObjectSlots slots_;
  PartsByType parts_;
};

}  // namespace eng
