#include "tools/autoplay/bot.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <stdexcept>

#include "engine/core/format.h"
#include "engine/physics/colliders.h"
#include "game/controls/InputControl.h"
#include "game/controls/SmoothMouseLook.h"
#include "game/world/HealthPickup.h"
#include "game/world/attackcollider1.h"
#include "kit/collision.h"
#include "kit/enemy_ai.h"
#include "kit/enemy_damage.h"
#include "kit/layers.h"
#include "kit/player.h"
#include "kit/weapon.h"
#include "kit/weapon_manager.h"

namespace autoplay {
namespace {

// Where on a zombie to aim, above its feet.
constexpr float kChestHeight = 1.1f;
// A zombie in sight is fought when it has noticed the player or is this close; one farther
// off is hunted, when nothing more pressing is left.
constexpr float kEngageRange = 32;
// Zombies that have noticed the player and are closer than this are backed away from, so that
// several are shot before any of them is within biting reach.
constexpr float kDangerRange = 14;
// A zombie closer than this is left to come within the spread weapon's sure range, when no shot
// at it is safe yet; farther ones are backed away from until the long shot is.
constexpr float kHoldForSpread = 9;
constexpr float kSpreadRange = 4;
constexpr float kPistolSafeRange = 18;
// Seconds without a safe shot at one zombie after which the bot goes for it anyway.
constexpr double kLongestStandoff = 4;
// How fast the bot turns the view, degrees a frame.
constexpr float kTurnPerFrame = 12;
// A way is planned again after this long, or when its goal has moved this far.
constexpr double kReplanEvery = 1.5;
constexpr float kReplanMoved = 1.5f;
// How near a health pack the player stands to use it, and the nearest the way has to come
// (packs stand on crates and shelves that keep the player off).
constexpr float kUseDistance = 1.9f;
constexpr float kPackWithin = 1.8f;
// Seconds at a pack without managing to use it before it is given up for a while.
constexpr double kLongestAtPack = 4;
// Hurt enough to go for a health pack, as a share of the maximum.
constexpr float kHealBelow = 0.65f;
constexpr float kNoteKeepout = 1.3f;
constexpr float kTouching = 0.8f;
constexpr float kExploreSpacing = 10;
constexpr float kExploreReached = 3;
constexpr double kStuckWindow = 1.5;
constexpr float kStuckDistance = 0.5f;

float flatDistance(eng::Vec3 a, eng::Vec3 b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

eng::Vec3 flat(eng::Vec3 v) {
  v.y = 0;
  float length = glm::length(v);
  return length > 1e-6f ? v / length : eng::Vec3(0);
}

kit::Player& playerOf(eng::Runtime& rt) {
  kit::Player* p = kit::findPlayer(rt.scene());
  if (!p) throw std::runtime_error("the scene " + rt.scene().name() + " has no player");
  return *p;
}

InputControl& hubOf(kit::Player& player) {
  auto* hub = player.object().get<InputControl>();
  if (!hub || !hub->Aiming)
    throw std::runtime_error("the player " + player.object().path() + " has no input hub");
  return *hub;
}

SmoothMouseLook& lookOf(eng::Runtime& rt) {
  auto* look = rt.scene().findComponent<SmoothMouseLook>(true);
  if (!look) throw std::runtime_error("the scene " + rt.scene().name() + " has no look");
  return *look;
}

const char* nameOf(int task) {
  static const char* names[] = {"fight", "heal", "fetch", "hunt", "explore"};
  return names[task];
}

}  // namespace

Bot::Bot(eng::Runtime& rt, HandStyle hands, std::ostream* trace)
    : rt_(rt),
      trace_(trace),
      player_(&playerOf(rt)),
      hub_(&hubOf(*player_)),
      look_(&lookOf(rt)),
      weapons_(player_->object().get<kit::WeaponManager>()),
      hands_(rt, *hub_, hands),
      map_(rt, player_->object().worldPosition().y),
      objective_(rt.scene()) {}

double Bot::now() const {
  return rt_.time().sinceLoad();
}

eng::Vec3 Bot::feet() const {
  return player_->object().worldPosition();
}

void Bot::act() {
  map_.refresh();
  objective_.observe(rt_.scene());
  std::vector<Sighting> seen = lookAround();
  hands_.fire(false);
  Task task = Task::Fight;
  if (const Sighting* target = pickTarget(seen)) {
    fight(*target, seen);
  } else if (heal()) {
    task = Task::Heal;
  } else if (fetchNote()) {
    task = Task::Fetch;
  } else if (hunt(seen)) {
    task = Task::Hunt;
  } else {
    task = Task::Explore;
    explore();
  }
  if (task != Task::Fight) select(longWeapon());
  writeTrace(task);
  hands_.feed();
}

std::vector<Bot::Sighting> Bot::lookAround() const {
  std::vector<Sighting> seen;
  eng::Vec3 eye = player_->aimOrigin();
  eng::BodyId self = kit::bodyOf(player_->object());
  for (kit::EnemyDamage* record : rt_.scene().findComponents<kit::EnemyDamage>()) {
    eng::SceneObject& o = record->object();
    if (!record->alive() || o.removalPending()) continue;
    Sighting s{eng::ObjectRef(&o), record, o.worldPosition(), 0, 0, false, false};
    s.distance = flatDistance(s.position, feet());
    auto* ai = o.get<kit::EnemyAI>();
    s.alerted = ai && ai->alerted;
    s.reach = ai ? ai->attackRange : 0;
    eng::Vec3 chest = s.position + eng::Vec3(0, kChestHeight, 0);
    auto hit = rt_.physics().rayCast(eye, chest - eye, glm::length(chest - eye) + 0.5f,
                                     kit::layer::bits(kit::layer::World, kit::layer::Enemy), self);
    eng::SceneObject* struck = hit ? kit::objectHit(rt_.scene(), *hit) : nullptr;
    s.inSight = struck && kit::enemyOf(*struck) == record;
    seen.push_back(s);
  }
  return seen;
}

const Bot::Sighting* Bot::pickTarget(const std::vector<Sighting>& seen) {
  // Zombies that can strike now first, then those that noticed the player, nearest first.
  auto score = [](const Sighting& s) {
    return s.distance - (s.alerted ? 10.f : 0.f) - (s.distance <= s.reach + 2 ? 30.f : 0.f);
  };
  const Sighting* best = nullptr;
  const Sighting* current = nullptr;
  for (const Sighting& s : seen) {
    // A far zombie that has not noticed the player is left for the hunt, when there is time.
    if (!s.inSight || (!s.alerted && s.distance > kEngageRange)) continue;
    if (s.object == target_) current = &s;
    if (!best || score(s) < score(*best)) best = &s;
  }
  if (current && best && score(*current) < score(*best) + 5) best = current;
  target_ = best ? best->object : eng::ObjectRef();
  return best;
}

void Bot::fight(const Sighting& target, const std::vector<Sighting>& seen) {
  face(target.position + eng::Vec3(0, kChestHeight, 0));
  if (!weapons_) {
    hands_.fire(crosshairOn(target));
    move(escapeFrom(seen, nullptr, kDangerRange));
    return;
  }
  Target t = targetOf(target);
  int inHand = weapons_->currentWeapon;
  int safe = ready(inHand) && safeShot(gunAt(inHand), t) ? inHand : -1;
  for (int i : weapons_->offered())
    if (safe < 0 && ready(i) && safeShot(gunAt(i), t)) safe = i;
  if (safe >= 0) {
    standoffWith_ = eng::ObjectRef();
    select(safe);
    hands_.fire(safe == inHand && crosshairOn(target));
    move(escapeFrom(seen, &target, kDangerRange));
    return;
  }
  // No shot is safe yet. With a spread weapon: let the zombie come, or go to it while it has not
  // noticed the player or will not come; without one: back away until the long shot is safe.
  if (standoffWith_ != target.object) {
    standoffWith_ = target.object;
    standoffSince_ = now();
  }
  bool waitedLong = now() - standoffSince_ > kLongestStandoff;
  int spread = spreadWeapon();
  std::optional<eng::Vec3> way;
  if (spread >= 0 && (target.distance < kHoldForSpread || !target.alerted || waitedLong)) {
    select(spread);
    way = target.alerted && !waitedLong
              ? escapeFrom(seen, &target, kDangerRange)
              : follow(target.position, kSpreadRange * 0.6f, notesToAvoid(nullptr));
  } else {
    select(longWeapon());
    way = escapeFrom(seen, nullptr, kPistolSafeRange);
  }
  move(way);
  // Within its reach it strikes anyway, and a zombie that will not come has to be shot somehow.
  bool anyway = target.distance <= t.reach + 0.3f || (waitedLong && !way);
  hands_.fire(anyway && crosshairOn(target));
}

Target Bot::targetOf(const Sighting& s) const {
  Target t;
  t.distance = s.distance;
  t.hitPoints = s.record->hitPoints;
  if (auto* ai = s.object->get<kit::EnemyAI>()) {
    t.reach = ai->attackRange;
    t.speed = ai->chaseSpeed;
  }
  return t;
}

const kit::Weapon* Bot::weaponAt(int index) const {
  if (!weapons_ || index < 0 || index >= static_cast<int>(weapons_->weapons.size())) return nullptr;
  const eng::ObjectRef& entry = weapons_->weapons[index];
  return entry ? entry->get<kit::Weapon>() : nullptr;
}

Gun Bot::gunAt(int index) const {
  const kit::Weapon* w = weaponAt(index);
  return w ? Gun{w->damage, w->pellets, w->spread, w->fireRate} : Gun{};
}

// A weapon in hand is ready when loaded and not reloading; a put-away one when it has rounds
// (a hidden weapon finishes its reload only once it is taken out).
bool Bot::ready(int index) const {
  const kit::Weapon* w = weaponAt(index);
  if (!w || w->ammo <= 0) return false;
  return index != weapons_->currentWeapon || !w->reloading();
}

int Bot::spreadWeapon() const {
  if (!weapons_) return -1;
  for (int i : weapons_->offered())
    if (const kit::Weapon* w = weaponAt(i); w && w->pellets > 1 && ready(i)) return i;
  return -1;
}

int Bot::longWeapon() const {
  int best = -1;
  if (!weapons_) return best;
  for (int i : weapons_->offered()) {
    const kit::Weapon* w = weaponAt(i);
    if (w && w->pellets == 1 && (best < 0 || w->range > weaponAt(best)->range)) best = i;
  }
  return best;
}

// The controls step through the offered weapons only: the shorter way round among them.
void Bot::select(int index) {
  if (!weapons_ || index < 0 || index == weapons_->currentWeapon) return;
  if (hands_.pressing() || now() < nextSwitch_) return;
  std::vector<int> offered = weapons_->offered();
  auto position = [&](int i) {
    return static_cast<int>(std::find(offered.begin(), offered.end(), i) - offered.begin());
  };
  int count = static_cast<int>(offered.size());
  int to = position(index), from = position(weapons_->currentWeapon);
  if (to == count) return;
  int forward = from == count ? 1 : ((to - from) % count + count) % count;
  hands_.switchWeapon(forward <= count - forward ? 1 : -1);
  nextSwitch_ = now() + 0.3;
}

std::optional<eng::Vec3> Bot::escapeFrom(const std::vector<Sighting>& seen, const Sighting* except,
                                         float radius) const {
  eng::Vec3 away(0);
  for (const Sighting& s : seen) {
    if (!s.alerted || s.distance > radius || &s == except) continue;
    eng::Vec3 from = flat(feet() - s.position);
    away += from / std::max(s.distance * s.distance, 0.25f);
  }
  if (glm::length(away) < 1e-6f) return std::nullopt;
  away = flat(away);
  // The eight ways the joystick can push, around where the view looks.
  float viewYaw = headingOf(player_->aimDirection()).yaw;
  std::vector<kit::Keepout> keepouts = notesToAvoid(nullptr);
  std::optional<eng::Vec3> best;
  float bestScore = -0.2f;
  for (int octant = 0; octant < 8; ++octant) {
    float yaw = glm::radians(viewYaw + 45.f * octant);
    eng::Vec3 way(std::sin(yaw), 0, std::cos(yaw));
    float score = glm::dot(way, away);
    if (score <= bestScore) continue;
    if (!map_.grid().straight(feet(), feet() + way * 2.0f, keepouts)) continue;
    bestScore = score;
    best = way;
  }
  return best;
}

bool Bot::heal() {
  if (player_->hitPoints >= player_->maximumHitPoints * kHealBelow) return false;
  HealthPickup* nearest = nullptr;
  for (HealthPickup* pack : rt_.scene().findComponents<HealthPickup>()) {
    if (pack->object().removalPending() || unreachable(pack->object())) continue;
    if (!nearest || flatDistance(pack->object().worldPosition(), feet()) <
                        flatDistance(nearest->object().worldPosition(), feet()))
      nearest = pack;
  }
  if (!nearest) return false;
  eng::SceneObject& pack = nearest->object();
  eng::Vec3 centre = pack.worldPosition();
  if (auto* box = pack.get<eng::BoxCollider>())
    centre = eng::Vec3(pack.worldMatrix() * eng::Vec4(box->center, 1));
  if (flatDistance(centre, feet()) > kUseDistance) {
    std::optional<eng::Vec3> way = follow(centre, kPackWithin, notesToAvoid(nullptr));
    if (!way && !route_.found) {
      markUnreachable(pack, 20);
      return false;
    }
    faceAlong(way.value_or(flat(centre - feet())));
    move(way);
    return true;
  }
  move(std::nullopt);
  face(centre);
  if (atPack_ != eng::ObjectRef(&pack)) {
    atPack_ = &pack;
    atPackSince_ = now();
  } else if (now() - atPackSince_ > kLongestAtPack) {
    markUnreachable(pack, 20);
    return false;
  }
  if (now() >= nextUse_ && aimedAt(pack, player_->useReach)) {
    hands_.pressUse();
    nextUse_ = now() + 0.5;
  }
  return true;
}

bool Bot::fetchNote() {
  if (objective_.notesTaken() >= objective_.notesWanted()) return false;
  for (eng::SceneObject* note : objective_.notesToTake(rt_.scene())) {
    if (unreachable(*note)) continue;
    eng::Vec3 at = note->worldPosition();
    std::vector<kit::Keepout> keepouts = notesToAvoid(note);
    std::optional<eng::Vec3> way = follow(at, 0.3f, keepouts);
    if (!way && !route_.found) {
      markUnreachable(*note, 10);
      continue;
    }
    // Close enough that the grid has nothing more to say: straight into it.
    if (!way) way = flat(at - feet());
    faceAlong(*way);
    move(way);
    return true;
  }
  return false;
}

bool Bot::hunt(const std::vector<Sighting>& seen) {
  std::vector<const Sighting*> order;
  for (const Sighting& s : seen)
    if (!unreachable(*s.object)) order.push_back(&s);
  std::sort(order.begin(), order.end(),
            [](const Sighting* a, const Sighting* b) { return a->distance < b->distance; });
  for (const Sighting* s : order) {
    // Out of sight, so on until it is in sight, however close that takes.
    std::optional<eng::Vec3> way = follow(s->position, kTouching, notesToAvoid(nullptr));
    if (!way && !route_.found) {
      markUnreachable(*s->object, 10);
      continue;
    }
    if (way) faceAlong(*way);
    move(way);
    return true;
  }
  return false;
}

void Bot::explore() {
  if (explorePoints_.empty()) {
    for (attackcollider1* trigger : rt_.scene().findComponents<attackcollider1>())
      explorePoints_.push_back(trigger->object().worldPosition());
    const kit::NavGrid& grid = map_.grid();
    eng::Vec3 me = feet();
    for (float dx = -200; dx <= 200; dx += kExploreSpacing)
      for (float dz = -200; dz <= 200; dz += kExploreSpacing)
        if (auto p = grid.nearestWalkable(me + eng::Vec3(dx, 0, dz), kExploreSpacing / 2))
          explorePoints_.push_back(*p);
  }
  while (!explorePoints_.empty()) {
    eng::Vec3 goal = explorePoints_.front();
    std::optional<eng::Vec3> way = follow(goal, kExploreReached, notesToAvoid(nullptr));
    if (way) {
      faceAlong(*way);
      move(way);
      return;
    }
    explorePoints_.erase(explorePoints_.begin());
    route_ = Route{};
  }
  move(std::nullopt);
}

std::optional<eng::Vec3> Bot::follow(eng::Vec3 goal, float within,
                                     std::span<const kit::Keepout> keepouts) {
  const kit::NavGrid& grid = map_.grid();
  eng::Vec3 me = feet();
  bool stale =
      now() - route_.plannedAt > kReplanEvery || flatDistance(goal, route_.goal) > kReplanMoved;
  if (stale) {
    route_.goal = goal;
    route_.points = grid.way(me, goal, within, keepouts);
    route_.next = 0;
    route_.plannedAt = now();
    route_.found = !route_.points.empty();
  }
  if (!route_.found) return std::nullopt;
  if (flatDistance(me, goal) <= within) return std::nullopt;
  if (now() < unstickUntil_) {
    float yaw = glm::radians(headingOf(player_->aimDirection()).yaw + 90.f * unstickTurn_);
    return eng::Vec3(std::sin(yaw), 0, std::cos(yaw));
  }
  std::vector<eng::Vec3>& points = route_.points;
  while (route_.next + 1 < points.size() && flatDistance(me, points[route_.next]) < 0.6f)
    ++route_.next;
  size_t aim = route_.next;
  for (size_t i = route_.next + 1; i < points.size() && i < route_.next + 24; ++i)
    if (grid.straight(me, points[i], keepouts)) aim = i;
  eng::Vec3 towards = aim + 1 == points.size() ? goal : points[aim];
  if (aim + 1 == points.size() && !grid.straight(me, goal, keepouts)) towards = points[aim];
  eng::Vec3 way = flat(towards - me);
  if (glm::length(way) == 0) return std::nullopt;
  return way;
}

std::vector<kit::Keepout> Bot::notesToAvoid(const eng::SceneObject* except) const {
  std::vector<kit::Keepout> keepouts;
  for (eng::SceneObject* note : objective_.notesToTake(rt_.scene()))
    if (note != except) keepouts.push_back({note->worldPosition(), kNoteKeepout});
  return keepouts;
}

void Bot::face(eng::Vec3 point) {
  hands_.look(dragToward(*look_, headingOf(point - player_->aimOrigin()), kTurnPerFrame,
                         hands_.lookInFlight()));
}

void Bot::faceAlong(eng::Vec3 direction) {
  Heading want = headingOf(direction);
  want.pitch = 0;
  hands_.look(dragToward(*look_, want, kTurnPerFrame, hands_.lookInFlight()));
}

void Bot::move(std::optional<eng::Vec3> direction) {
  watchForStuck(direction.has_value());
  if (!direction) {
    hands_.walk(std::nullopt);
    return;
  }
  float viewYaw = headingOf(player_->aimDirection()).yaw;
  float off = turn(viewYaw, headingOf(*direction).yaw);
  int octant = static_cast<int>(std::lround(off / 45.f));
  hands_.walk(((octant % 8) + 8) % 8);
}

void Bot::watchForStuck(bool walking) {
  double t = now();
  if (trail_.empty() || t - trail_.back().first >= 0.5) trail_.push_back({t, feet()});
  while (trail_.size() > 1 && t - trail_.front().first > kStuckWindow) trail_.erase(trail_.begin());
  if (!walking) {
    trail_.clear();
    return;
  }
  bool longEnough = t - trail_.front().first >= kStuckWindow - 0.5;
  if (longEnough && flatDistance(trail_.front().second, feet()) < kStuckDistance &&
      t >= unstickUntil_) {
    unstickTurn_ = unstickTurn_ == 1 ? -1 : 1;
    unstickUntil_ = t + 0.6;
    route_.plannedAt = -1e9;
    trail_.clear();
  }
}

bool Bot::crosshairOn(const Sighting& target) const {
  const kit::Weapon* weapon = weapons_ ? weapons_->current() : nullptr;
  float range = weapon ? weapon->range : kEngageRange;
  auto hit = rt_.physics().rayCast(player_->aimOrigin(), player_->aimDirection(), range,
                                   kit::layer::bits(kit::layer::World, kit::layer::Enemy),
                                   kit::bodyOf(player_->object()));
  eng::SceneObject* struck = hit ? kit::objectHit(rt_.scene(), *hit) : nullptr;
  return struck && kit::enemyOf(*struck) == target.record;
}

bool Bot::aimedAt(const eng::SceneObject& target, float reach) const {
  auto hit = rt_.physics().rayCast(
      player_->aimOrigin(), player_->aimDirection(), reach,
      kit::layer::bits(kit::layer::World, kit::layer::Enemy, kit::layer::Item),
      kit::bodyOf(player_->object()));
  for (eng::SceneObject* o = hit ? kit::objectHit(rt_.scene(), *hit) : nullptr; o; o = o->parent())
    if (o == &target) return true;
  return false;
}

bool Bot::unreachable(const eng::SceneObject& o) const {
  return std::any_of(unreachable_.begin(), unreachable_.end(),
                     [&](const Timed& t) { return t.object.get() == &o && now() < t.until; });
}

void Bot::markUnreachable(eng::SceneObject& o, double seconds) {
  std::erase_if(unreachable_, [&](const Timed& t) { return !t.object || now() >= t.until; });
  unreachable_.push_back({eng::ObjectRef(&o), now() + seconds});
  route_ = Route{};
}

void Bot::writeTrace(Task task) {
  if (!trace_ || now() < nextTrace_) return;
  nextTrace_ = now() + 1;
  eng::Vec3 p = feet();
  *trace_ << "[trace] " << eng::formatNumber(std::round(now() * 10) / 10) << " "
          << nameOf(static_cast<int>(task)) << " hp=" << eng::formatNumber(player_->hitPoints)
          << " at=" << eng::formatVec(p) << " notes=" << objective_.notesTaken() << "\n";
}

}  // namespace autoplay
