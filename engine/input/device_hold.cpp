#include "engine/input/device_hold.h"

namespace eng {

Vec3 screenRate(Vec3 r, DeviceHold hold) {
  switch (hold) {
    case DeviceHold::Landscape:  // the device's top points left, its right side up
      return {-r.y, r.x, r.z};
    case DeviceHold::LandscapeFlipped:  // its top points right, its left side up
      return {r.y, -r.x, r.z};
    case DeviceHold::Upright:
      break;
  }
  return r;
}

namespace {

struct HoldName {
  DeviceHold hold;
  const char* name;
};
constexpr HoldName kHoldNames[] = {{DeviceHold::Upright, "upright"},
                                   {DeviceHold::Landscape, "landscape"},
                                   {DeviceHold::LandscapeFlipped, "flipped"}};

}  // namespace

std::optional<DeviceHold> deviceHoldNamed(const std::string& name) {
  for (const HoldName& h : kHoldNames)
    if (name == h.name) return h.hold;
  return std::nullopt;
}

const char* deviceHoldName(DeviceHold hold) {
  for (const HoldName& h : kHoldNames)
    if (h.hold == hold) return h.name;
  return "upright";
}

}  // namespace eng
