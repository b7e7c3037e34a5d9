#include "game/game_types.h"
#include "tests/support/test_runtime.h"

void testing_support::registerLayerTypes() {
  game::registerGameTypes();
}
