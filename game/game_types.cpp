#include "game/game_types.h"

#include "engine/runtime.h"
#include "game/ads/AndroidAdsBridge.h"
#include "game/ads/interstitial_scripts.h"
#include "game/audio/SoundMute.h"
#include "game/audio/sounds.h"
#include "game/hud/RdarSystem.h"
#include "game/hud/TypeWriterEffect.h"
#include "game/state/mainmenu.h"
#include "game/state/selectionLevel.h"
#include "game/state/testsplash.h"
#include "game/store/storescreen.h"
#include "kit/kit.h"

namespace game {

void registerGameTypes() {
  eng::registerEngineTypes();
  kit::registerKitTypes();
  eng::TypeRegistry& r = eng::TypeRegistry::global();
  r.add<testsplash>("testsplash");
  r.add<mainmenu>("mainmenu");
  r.add<selectionLevel>("selectionLevel");
  r.add<storescreen>("storescreen");
  r.add<RdarSystem>("RdarSystem");
  r.add<TypeWriterEffect>("TypeWriterEffect");
  r.add<sounds>("sounds");
  r.add<SoundMute>("SoundMute");
  r.add<AndroidAdsBridge>("AndroidAdsBridge");
  r.add<ChaPing>("ChaPing");
  r.add<ChaPing1001>("ChaPing1001");
  r.add<Chaping1002>("Chaping1002");
  r.add<ChaiPing1001>("ChaiPing1001");
}

}  // namespace game
