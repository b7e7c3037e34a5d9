/*
 * Forwards TestRuntime's two set-up hooks to the game: types first, then, unless KitDefaults,
 * operations.
 */
#include "game/game_types.h"
#include "tests/support/test_runtime.h"

void testing_support::registerLayerTypes(eng::TypeRegistry& types) {
  game::registerGameTypes(types);
}
void testing_support::installLayerOperations(eng::Runtime& rt) {
  game::installGameHooks(rt);
}
