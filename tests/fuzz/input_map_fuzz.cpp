// Any text as the input map: it reads, or it is refused with a message; nothing else.
#include <stdexcept>
#include <string>

#include "engine/input/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    eng::InputMap map =
        eng::InputMap::parse(std::string(reinterpret_cast<const char*>(data), size), "input.json");
    eng::InputFeed input;
    input.setMap(map);
    for (auto& [name, keys] : map.buttons)
      for (auto& k : keys) input.setKey(k, true);
    input.beginFrame();
    for (auto& [name, ends] : map.axes) (void)input.axis(name);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
