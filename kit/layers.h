// The collision layers the kit's parts agree on. A scene puts each collider on one of them.
//
//   World    ground, walls, props: blocks movement, shots and sight
//   Player   the player's capsule
//   Enemy    enemies' capsules: what weapons are aimed at
//   Item     things the use action reaches (health packs); they block nothing that walks
#pragma once

#include <cstdint>

#include "engine/physics/collision_queries.h"

namespace kit::layer {

inline constexpr int World = 0;
inline constexpr int Player = 1;
inline constexpr int Enemy = 2;
inline constexpr int Item = 3;

inline constexpr uint32_t bits(int a) {
  return eng::layerBit(a);
}
template <class... More>
constexpr uint32_t bits(int a, More... more) {
  return eng::layerBit(a) | bits(more...);
}

}  // namespace kit::layer
