// The on-screen controls laid out by the player's settings: mirrored for the left hand, sized,
// faded, and out of sight while a game controller plays. It sits on the controls' root and
// looks after every screen image and widget below it, the joystick's area, the hub's look area
// and, when mirrored, the HUD (its widgets and its radar), which changes sides with the weapon
// buttons.
//
// Contracts:
// - Everything is worked out from the layout the scene gave, taken when the controls are
//   created, so applying again never compounds, and at the default settings the scene's own
//   layout is what stays.
// - Everything is laid out in the reference layout and placed on the screen by the GUI's layout
//   rule (engine/gui/layout.h): one factor, each part pinned by its anchor, out of the safe
//   area. The joystick's touch offset and radius follow the same factor, and the area where a
//   thumb may take it is its share of the safe area.
// - Mirroring is about the safe area's vertical middle (the screen's, without insets). A
//   button's image lands exactly on its mirror image (its position, inset and anchor mirror);
//   widget rects and anchors mirror in the reference layout; the joystick's area and the look
//   area mirror as fractions, and the joystick's resting place with its anchor.
// - Size scales each button and label about its own centre; the joystick scales about its
//   anchor together with its touch offset and radius, so the circle still lands under the
//   thumb and the knob stays in its middle.
// - Opacity multiplies the alphas the scene gave, the joystick's faded-in alphas included.
// - The first frame in which keys or the captured mouse play (controller_use.h) takes every
//   alpha to 0, and so does one in which a game controller plays with padHidesControls; the
//   first touch that begins afterwards (or an Alt key held, to press them with the freed mouse)
//   brings them back, as does a controller playing without the setting. The controls go on
//   working while unseen, so held keys and a controller's held buttons still press them.
// - Controls listed as a row (the weapon arrows) keep reading left to right when mirrored:
//   they trade mirrored places end for end, each taking its partner's image and label places.
// - A change of the screen's size or safe area lays everything out again.
// - The controls the player may place (editable: each a group whose first object is the control,
//   a child of the root or a part of the HUD, and the rest objects that move with it) take the
//   placement stored for them (ControlPlacement, by the first object's name) on top of all this:
//   moved by its offset (mirrored with the rest for the left hand), sized about its middle; the
//   joystick's area moves with its circle. place() tries one without storing it, as the layout
//   editor does while a finger drags.
// - conflictOf() says why a control cannot stay where it is now: it leaves the safe area,
//   covers another placeable control or one of the HUD's fixed controls (fixedInHud: the pause
//   button, the ammunition counter a tap reloads at), or comes closer to one than kLeastGapDp
//   (or than the scene's own buttons are, kSceneGap, where the layout's factor makes that less).
//   Laying out from the store (apply) never leaves a stored placement in conflict: one that
//   would be on this screen is dropped for the scene's own place until the next change, so a
//   layout placed on one shape keeps every control on the screen and apart on any other.
//
// Scene keys: hub (InputControl; null: the scene's first one, hidden or not), hud (the object
// whose widgets mirror with the controls; null: the HUD the scene's PlayerPanels names, if any),
// rows (lists of controls, each a child of the controls' root, in left-to-right order),
// editable (groups, as above), editableInHud (more groups, by their paths below the HUD, such as
// "WeaponHud/Ammo"; a path the HUD lacks is left out), editableNames (what the player calls each
// group, those of editable first, in capitals), fixedInHud (the HUD's controls the player does
// not place, by their paths below the HUD, left out the same way), fixedNames (what the player
// calls each of those).
#pragma once

#include <vector>

#include <string>

#include "engine/gui/screen_image.h"
#include "engine/gui/widgets.h"
#include "game/controls/InputControl.h"
#include "game/controls/JoystickCircle.h"
#include "game/hud/RdarSystem.h"
#include "game/settings/ControlPlacement.h"
#include "game/settings/SettingsApplier.h"
#include "game/settings/controller_use.h"

class ControlsLayout : public SettingsApplier {
 public:
  eng::Ref<InputControl> hub;
  eng::ObjectRef hud;
  std::vector<std::vector<eng::ObjectRef>> rows;
  std::vector<std::vector<eng::ObjectRef>> editable;
  std::vector<std::vector<std::string>> editableInHud;
  std::vector<std::string> editableNames;
  std::vector<std::string> fixedInHud;
  std::vector<std::string> fixedNames;
  static constexpr float kLeastGapDp = 8;
  static constexpr float kSceneGap = 16;  // reference pixels between the scene's own buttons

  void onCreate() override;
  void onFrame() override;
  void apply(const PlayerSettings& settings) override;

  // Whether the controls are in sight (false while keys, the mouse or a controller hide them).
  bool shown() const { return shown_; }

  // The placeable controls, in the scene's order: the store's name of each, what the player
  // calls it, where it is on the screen (touch coordinates), its placement in use.
  size_t placeableCount() const { return placeable_.size(); }
  const std::string& storeName(size_t i) const { return placeable_[i].storeName; }
  const std::string& shownName(size_t i) const { return placeable_[i].shownName; }
  eng::Rect screenRectOf(size_t i) const;
  const ControlPlacement& placement(size_t i) const { return placeable_[i].placement; }
  void place(size_t i, const ControlPlacement& placement);
  std::string conflictOf(size_t i) const;
  bool leftHanded() const;

  static void describe(eng::Describe<ControlsLayout>& d);

 private:
  // How the controls are to be laid out.
  struct Layout {
    bool mirrored = false;
    float size = 1;
    float alpha = 1;
  };
  // Each part keeps the scene's values, the place it mirrors from (its own, or its row
  // partner's) and the control it belongs to.
  struct Image {
    eng::Ref<eng::ScreenImage> image;
    eng::Vec2 position;
    eng::Rect inset;
    eng::Anchor anchor;
    float alpha;
    eng::Vec2 mirrorPosition;
    eng::Rect mirrorInset;
    eng::Anchor mirrorAnchor;
    const eng::SceneObject* control;
  };
  struct Placed {
    eng::Ref<eng::Widget> widget;
    eng::Rect rect;
    eng::Anchor anchor = eng::Anchor::Centre;
    float fontSize = 0;  // a UiText's, else unused
    float alpha = 1;
    eng::Rect mirrorRect;
    eng::Anchor mirrorAnchor = eng::Anchor::Centre;
    const eng::SceneObject* control = nullptr;
  };
  static Placed placedOf(eng::Widget* widget, const eng::SceneObject* control);
  struct Radar {
    eng::Ref<RdarSystem> radar;
    RdarSystem::Alignment alignment;
    eng::Vec2 offset;
  };
  struct Stick {
    eng::Ref<JoystickCircle> stick;
    Image circle, knob;
    eng::Rect area;
    eng::Vec2 offset;
    float scaleX;
  };

  static Image imageOf(eng::ScreenImage* image, const eng::SceneObject* control);
  void take(eng::SceneObject& object, const eng::SceneObject* control);
  void addPlaceable(std::vector<const eng::SceneObject*> group);
  // Where the parts of `group` are on the screen together (touch coordinates).
  eng::Rect screenRectOf(const std::vector<const eng::SceneObject*>& group) const;
  void takeStick(JoystickCircle& stick);
  void pairRows();
  void relayOut();
  void layOutAll(const PlayerSettings& settings);
  // Drops each stored placement that would leave its control in conflict here.
  void keepApart(const PlayerSettings& settings);
  // The placement of the group `object` (or an object above it) is part of; none outside every
  // group, where placementOrDefault() gives the default.
  const ControlPlacement* placementOf(const eng::SceneObject* object) const;
  const ControlPlacement& placementOrDefault(const eng::SceneObject* object) const;
  void layOut(const Image& image, const Layout& layout) const;
  void layOut(const Placed& placed, const Layout& layout, bool control) const;
  void layOut(const Stick& stick, const Layout& layout) const;
  void layOut(const Radar& radar, const Layout& layout) const;
  // Puts the image on the reference layout there and lays it out on the screen.
  static void placeImage(eng::ScreenImage& image, eng::Vec2 position, eng::Rect inset,
                         eng::Anchor anchor);

  std::vector<Image> images_;
  std::vector<Placed> labels_, hudWidgets_;
  std::vector<Stick> sticks_;
  struct Placeable {
    std::vector<const eng::SceneObject*> group;
    std::string storeName, shownName;
    ControlPlacement placement;
  };
  std::vector<Placeable> placeable_;
  // A HUD control that stays where the scene put it, which placed controls keep clear of.
  struct Fixed {
    const eng::SceneObject* control;
    std::string shownName;
  };
  std::vector<Fixed> fixed_;
  size_t placeableSeen_ = 0;
  std::vector<Radar> radars_;
  eng::Rect lookArea_;
  bool padHides_ = false;
  bool shown_ = true;
  InputUser hiddenBy_ = InputUser::Unknown;
  eng::ScreenLayout laidOutFor_{{0, 0}};
};
