// One value of each type, made on first use and kept until the owner goes: what a runtime keeps
// across its scenes (lasting_state.h) and a scene for its components (Scene::shared).
//
// Contracts:
// - get<T>(args...) makes the one T from args the first time T is asked for; after that the
//   args are not looked at.
// - Values die with the owner, in no set order; none may reach another from its destructor.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace eng {

class PartsByType {
 public:
  template <class T, class... Args>
  T& get(Args&&... args) {
    const void* key = &Key<T>::id;
    for (const Part& part : parts_)
      if (part.key == key) return *static_cast<T*>(part.value.get());
    parts_.push_back({key, std::make_shared<T>(std::forward<Args>(args)...)});
    return *static_cast<T*>(parts_.back().value.get());
  }

 private:
  // One address per type, compared without hashing: the kit looks its parts up every step.
  template <class T>
  struct Key {
    static constexpr char id = 0;
  };
  struct Part {
    const void* key;
    std::shared_ptr<void> value;  // keeps T's destructor
  };

  std::vector<Part> parts_;
};

}  // namespace eng
