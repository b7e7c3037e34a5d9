// The bot: plays the loaded map as a player would, one frame at a time, through its fingers
// on the on-screen controls (tools/autoplay/hands.h) and nothing else. It reads the game to
// decide: where the zombies, notes and health packs are, the player's hit points, the
// weapons' magazines, and the map's colliders, which give it a navigation grid.
//
// What it does, in order of need, each frame:
//   fight    a zombie in sight that has noticed the player or is near: turn to it with look
//            drags and fire while it is in the sights, but only shots that are safe
//            (tactics.h): the long weapon from afar, the spread weapon up close, switched with
//            the weapon buttons; else let it come, go to it, or back away from it
//   heal     hurt and with a health pack on the map: walk up to it, aim at it, press use
//   fetch    a note the map still wants: walk into it, keeping clear of the others
//   hunt     a zombie out of sight: walk the grid's way towards it
//   explore  nothing left: walk to the attack triggers, then all over the map
//
// Contracts:
// - Construct it after the map's first frame (the controls set themselves up then); it throws
//   std::runtime_error when the scene has no player with an input hub and a look.
// - act() only says what the fingers do and feeds them as touches for the coming frame; it
//   never moves an object, sets a field of a game component or writes the store.
// - Deterministic: it draws no random numbers of the game's (human hands draw their jitter from
//   their own source), so the same map, level, seed and hands play the same.
// - With a trace stream it writes one line a second of game time: the time, the task, the
//   hit points, the position and the notes taken.
#pragma once

#include <iosfwd>
#include <optional>
#include <span>
#include <vector>

#include "engine/runtime.h"
#include "kit/navigation/nav_grid.h"
#include "kit/navigation/walk_map.h"
#include "tools/autoplay/aim.h"
#include "tools/autoplay/hands.h"
#include "tools/autoplay/objective.h"
#include "tools/autoplay/tactics.h"

class InputControl;
class SmoothMouseLook;

namespace kit {
class EnemyDamage;
class Player;
class Weapon;
class WeaponManager;
}  // namespace kit

namespace autoplay {

class Bot {
 public:
  explicit Bot(eng::Runtime& rt, HandStyle hands = {}, std::ostream* trace = nullptr);

  void act();

  const Objective& objective() const { return objective_; }
  const kit::Player& player() const { return *player_; }

 private:
  enum class Task { Fight, Heal, Fetch, Hunt, Explore };

  struct Sighting {
    eng::ObjectRef object;
    kit::EnemyDamage* record;
    eng::Vec3 position;
    float distance;
    float reach;
    bool alerted;
    bool inSight;
  };

  struct Route {
    eng::Vec3 goal{0};
    std::vector<eng::Vec3> points;
    size_t next = 0;
    double plannedAt = -1e9;
    bool found = false;
  };

  struct Timed {
    eng::ObjectRef object;
    double until;
  };

  double now() const;
  eng::Vec3 feet() const;
  std::vector<Sighting> lookAround() const;
  const Sighting* pickTarget(const std::vector<Sighting>& seen);

  void fight(const Sighting& target, const std::vector<Sighting>& seen);
  bool heal();
  bool fetchNote();
  bool hunt(const std::vector<Sighting>& seen);
  void explore();

  // The way to walk now towards `goal`, on the grid; none when there or when there is no way.
  std::optional<eng::Vec3> follow(eng::Vec3 goal, float within,
                                  std::span<const kit::Keepout> keepouts = {});
  // The way to walk away from the zombies that noticed the player within `radius`, all but
  // `except`; none when there are none or no way is free.
  std::optional<eng::Vec3> escapeFrom(const std::vector<Sighting>& seen, const Sighting* except,
                                      float radius) const;
  std::vector<kit::Keepout> notesToAvoid(const eng::SceneObject* except) const;
  void face(eng::Vec3 point);
  void faceAlong(eng::Vec3 direction);
  void move(std::optional<eng::Vec3> direction);
  void watchForStuck(bool walking);
  Target targetOf(const Sighting& s) const;
  const kit::Weapon* weaponAt(int index) const;
  Gun gunAt(int index) const;
  bool ready(int index) const;
  int spreadWeapon() const;
  int longWeapon() const;
  void select(int index);
  // Whether the aim, as the weapon in hand would shoot it, strikes this zombie first.
  bool crosshairOn(const Sighting& target) const;
  bool aimedAt(const eng::SceneObject& target, float reach) const;
  bool unreachable(const eng::SceneObject& o) const;
  void markUnreachable(eng::SceneObject& o, double seconds);
  void writeTrace(Task task);

  eng::Runtime& rt_;
  std::ostream* trace_;
  kit::Player* player_;
  InputControl* hub_;
  SmoothMouseLook* look_;
  kit::WeaponManager* weapons_;
  Hands hands_;
  kit::WalkMap map_;
  Objective objective_;

  Route route_;
  eng::ObjectRef target_;
  eng::ObjectRef standoffWith_;  // the zombie with no safe shot at it, and since when
  double standoffSince_ = 0;
  eng::ObjectRef atPack_;  // the health pack the player stands at to use, and since when
  double atPackSince_ = 0;
  std::vector<Timed> unreachable_;
  std::vector<eng::Vec3> explorePoints_;
  std::vector<std::pair<double, eng::Vec3>> trail_;  // where the player was, twice a second
  double unstickUntil_ = -1;
  int unstickTurn_ = 0;
  double nextSwitch_ = 0;
  double nextUse_ = 0;
  double nextTrace_ = 0;
};

}  // namespace autoplay
