/*
 * Fills one runtime's type registry and sets the kit's replaceable hooks, so that scene files can
 * build the game's components and the kit can call back into game code. Registration takes the
 * kit's types first, then the values from the weapon and store tables, then the game's own
 * classes, all into the registry passed in. Hook installation works on the runtime's services
 * instead. Neither function keeps state of its own, so a second runtime needs both calls again.
 */
#include "game/game_types.h"

#include "engine/scene/made_values.h"
#include "engine/services.h"
#include "game/ads/AndroidAdsBridge.h"
#include "game/ads/interstitial_scripts.h"
#include "game/audio/SoundMute.h"
#include "game/audio/sounds.h"
#include "game/controls/CameraKick.h"
#include "game/controls/ControllerGUIButton.h"
#include "game/controls/HubRelay.h"
#include "game/controls/InputControl.h"
#include "game/controls/JoystickArrows.h"
#include "game/controls/JoystickCircle.h"
#include "game/controls/SliderZoom.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/controls/WeaponSelector.h"
#include "game/controls/Zoomhold.h"
#include "game/controls/game_play.h"
#include "game/hud/AmmoCounter.h"
#include "game/hud/DamageDirection.h"
#include "game/hud/FollowHeading.h"
#include "game/hud/HitMarker.h"
#include "game/hud/HurtFlash.h"
#include "game/hud/ObjectiveMarkers.h"
#include "game/hud/RdarSystem.h"
#include "game/hud/ScopeOverlay.h"
#include "game/hud/TypeWriterEffect.h"
#include "game/hud/Vibration.h"
#include "game/hud/WeaponTitle.h"
#include "game/missions/LevelDifficulty.h"
#include "game/missions/ObjectiveLine.h"
#include "game/missions/PanelHold.h"
#include "game/missions/PlayerPanels.h"
#include "game/missions/mission1.h"
#include "game/missions/mission2.h"
#include "game/missions/mission3.h"
#include "game/missions/mission4.h"
#include "game/missions/mission5.h"
#include "game/missions/mission6.h"
#include "game/missions/mission7.h"
#include "game/settings/ControlsEditor.h"
#include "game/settings/ControlsLayout.h"
#include "game/settings/FrameCapSetting.h"
#include "game/settings/LookSettings.h"
#include "game/settings/RenderScaleSetting.h"
#include "game/settings/SettingSlider.h"
#include "game/settings/SettingSwitch.h"
#include "game/settings/SettingsPanel.h"
#include "game/state/ComputerOnly.h"
#include "game/state/WonMarks.h"
#include "game/state/mainmenu.h"
#include "game/state/selectionLevel.h"
#include "game/state/testsplash.h"
#include "game/store/StorePage.h"
#include "game/store/store_pages.h"
#include "game/store/storescreen.h"
#include "game/weapons/weapon_made.h"
#include "game/world/HealthPickup.h"
#include "game/world/KillEnemey.h"
#include "game/world/KillHooks.h"
#include "game/world/Walker.h"
#include "game/world/attackcollider1.h"
#include "game/world/paper.h"
#include "game/world/points.h"
#include "game/world/rotate.h"
#include "kit/hooks.h"
#include "kit/kit.h"

namespace game {

void registerGameTypes(eng::TypeRegistry& r) {
  kit::registerKitTypes(r);
  // Both calls receive the same table of made values, so weapon names and store names live side by
  // side in it.
  addWeaponValues(r.made());
  addStoreValues(r.made());
  // The template argument picks the C++ class and the string is the name a scene file writes. A
  // class can therefore be renamed freely, while changing its string leaves existing scene entries
  // without a type. A new component needs a line here before a scene can name it.
  r.add<testsplash>("testsplash");
  r.add<mainmenu>("mainmenu");
  r.add<selectionLevel>("selectionLevel");
  r.add<WonMarks>("WonMarks");
  r.add<ComputerOnly>("ComputerOnly");
  r.add<storescreen>("storescreen");
  r.add<StorePage>("StorePage");
  r.add<RdarSystem>("RdarSystem");
  r.add<FollowHeading>("FollowHeading");
  r.add<HurtFlash>("HurtFlash");
  r.add<Vibration>("Vibration");
  r.add<HitMarker>("HitMarker");
  r.add<TypeWriterEffect>("TypeWriterEffect");
  // AmmoCounter, WeaponTitle and ScopeOverlay each hold their own HeldWeapon, a plain class and
  // not a component, which is why it has no entry here.
  r.add<AmmoCounter>("AmmoCounter");
  r.add<WeaponTitle>("WeaponTitle");
  r.add<DamageDirection>("DamageDirection");
  r.add<ObjectiveMarkers>("ObjectiveMarkers");
  r.add<ScopeOverlay>("ScopeOverlay");
  r.add<sounds>("sounds");
  r.add<SoundMute>("SoundMute");
  r.add<game_play>("game_play");
  r.add<SliderZoom>("SliderZoom");
  r.add<Zoomhold>("Zoomhold");
  r.add<WeaponSelector>("WeaponSelector");
  r.add<AndroidAdsBridge>("AndroidAdsBridge");
  // Mind the near-identical names: ChaPing1001 and ChaiPing1001 are separate types, one letter
  // apart.
  r.add<ChaPing>("ChaPing");
  r.add<ChaPing1001>("ChaPing1001");
  r.add<Chaping1002>("Chaping1002");
  r.add<ChaiPing1001>("ChaiPing1001");
  r.add<ControllerGUIButton>("ControllerGUIButton");
  r.add<JoystickCircle>("JoystickCircle");
  r.add<InputControl>("InputControl");
  r.add<JoystickArrows>("JoystickArrows");
  r.add<HubRelay>("HubRelay");
  r.add<SmoothMouseLook>("SmoothMouseLook");
  r.add<CameraKick>("CameraKick");
  r.add<PlayerPanels>("PlayerPanels");
  r.add<mission1>("mission1");
  r.add<mission2>("mission2");
  r.add<mission3>("mission3");
  r.add<mission4>("mission4");
  // mission5 and mission6 build on the GuardedMission template, which has no entry itself; its
  // describe() is templated on the concrete class so that both can reuse its fields and
  // operations.
  r.add<mission5>("mission5");
  r.add<mission6>("mission6");
  r.add<mission7>("mission7");
  r.add<LevelDifficulty>("LevelDifficulty");
  r.add<PanelHold>("PanelHold");
  r.add<ObjectiveLine>("ObjectiveLine");
  // Vibration reads the kill count through this class's static KillEnmey(rt), so it needs the
  // runtime but no reference to an instance.
  r.add<KillEnemey>("KillEnemey");
  r.add<walked2>("walked2");
  r.add<walked3>("walked3");
  r.add<attackcollider1>("attackcollider1");
  r.add<paper>("paper");
  r.add<paper1>("paper1");
  r.add<HealthPickup>("HealthPickup");
  r.add<rotate>("rotate");
  r.add<points>("points");
  r.add<LookSettings>("LookSettings");
  r.add<ControlsLayout>("ControlsLayout");
  r.add<ControlsEditor>("ControlsEditor");
  r.add<FrameCapSetting>("FrameCapSetting");
  r.add<RenderScaleSetting>("RenderScaleSetting");
  r.add<SettingSlider>("SettingSlider");
  r.add<SettingSwitch>("SettingSwitch");
  r.add<SettingsPanel>("SettingsPanel");
}

void installGameHooks(eng::Services& rt) {
  // The assignment replaces whatever this runtime's hook held, and lets the kit reach PlayerPanels
  // without depending on the game's headers.
  kit::hooks(rt).playerDied = PlayerPanels::playerDied;
  KillHooks::install(rt);
}

}  // namespace game
