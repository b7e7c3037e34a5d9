#include "game/game_types.h"

#include "engine/runtime.h"
#include "game/state/mainmenu.h"
#include "game/state/selectionLevel.h"
#include "game/state/testsplash.h"
#include "kit/kit.h"

namespace game {

void registerGameTypes() {
  eng::registerEngineTypes();
  kit::registerKitTypes();
  eng::TypeRegistry& r = eng::TypeRegistry::global();
  r.add<testsplash>("testsplash");
  r.add<mainmenu>("mainmenu");
  r.add<selectionLevel>("selectionLevel");
}

}  // namespace game
