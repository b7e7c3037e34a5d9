#include "game/game_types.h"
#include "tests/support/test_runtime.h"

void testing_support::registerLayerTypes() {
  game::registerGameTypes();
}
void testing_support::installLayerOperations(eng::Runtime& rt) {
  game::installGameHooks(rt);
}
