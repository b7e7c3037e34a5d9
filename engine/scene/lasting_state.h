// What lasts as long as one runtime: kept across scene loads, never reset by the game, and
// made fresh with each runtime, so two runtimes in one process share none of it.
//
//   slots()    the table every handle of this runtime resolves through (engine/scene/handle.h)
//   get<T>()   the runtime's one T, value-initialised on first use. A layer or a component
//              type keeps what must outlive a scene in a struct of its own (the kit's
//              replaceable operations, the game's counters and chosen level).
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/handle.h"

namespace eng {

class LastingState {
 public:
  LastingState() = default;
  LastingState(const LastingState&) = delete;
  LastingState& operator=(const LastingState&) = delete;

  ObjectSlots& slots() { return slots_; }

  template <class T>
  T& get() {
    const void* key = &Key<T>::id;
    for (const Part& part : parts_)
      if (part.key == key) return *static_cast<T*>(part.value.get());
    parts_.push_back({key, std::make_shared<T>()});
    return *static_cast<T*>(parts_.back().value.get());
  }

 private:
  // One address per type, compared without hashing: the kit looks its part up every step.
  template <class T>
  struct Key {
    static constexpr char id = 0;
  };
  struct Part {
    const void* key;
    std::shared_ptr<void> value;  // keeps T's destructor
  };

  ObjectSlots slots_;
  std::vector<Part> parts_;
};

}  // namespace eng
