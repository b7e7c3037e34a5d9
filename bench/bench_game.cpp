// BenchGame: the session, the zombies' placement and the player's hands.
#include "bench/bench_game.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/audio.h"
#include "engine/gui/screen_image.h"
#include "engine/host/host.h"
#include "engine/platform/files/sdl_file_source.h"
#include "game/controls/InputControl.h"
#include "kit/enemy_ai.h"
#include "session/session.h"

namespace bench {
namespace {

// Zombies start on a sunflower spiral between these distances from the arena's centre, each
// where a ball about a standing zombie, clear of the ground, touches nothing.
constexpr float kInnerRadius = 10, kOuterRadius = 46;
constexpr float kRoomRadius = 1.0f;
constexpr float kRoomHeight = 1.05f;
constexpr int kCandidatesPerZombie = 20;

// The look finger drags kLookStep dp a frame over kLookStroke dp, through the middle of the
// hub's look area, then starts again; a dp of drag turns the view the same on every screen, so
// every screen size sees the same frames.
constexpr float kLookStroke = 275, kLookStep = 2.75f;
constexpr int kFireFinger = 1, kLookFinger = 2;

eng::Vec2 middle(const eng::Rect& r) {
  return {r.x + r.width / 2, r.y + r.height / 2};
}

}  // namespace

std::string benchData() {
  return ZOMBIE_BENCH_DATA;
}
std::string gameData() {
  return ZOMBIE_SOURCE_DIR;
}
std::string scratchStore(const std::string& name) {
  return std::string(ZOMBIE_BENCH_SCRATCH) + "/" + name + ".db";
}

std::vector<std::string> mapScenes() {
  eng::TypeRegistry types;
  eng::SdlFileSource files;
  eng::SceneCatalog catalog{eng::DataReader(gameData(), files), types};
  std::vector<std::string> maps;
  for (int n = std::max(catalog.number("level1"), 0); n < catalog.count(); ++n)
    maps.push_back(catalog.name(n));
  return maps;
}

BenchGame::BenchGame(int zombies, eng::PhysicsCallSink* physicsCalls, eng::Vec2 screen) {
  log_.setCapacity(1000);
  SessionParts parts{benchData(), scratchStore("bench_game"),
                     std::make_unique<eng::RecordingHost>(), std::make_unique<eng::SilentAudio>()};
  session_ = std::make_unique<Session>(std::move(parts), log_);
  rt().setScreen(screen);
  rt().random().seed(1);
  rt().reportPhysicsCallsTo(physicsCalls);
  rt().loadNow(std::string("bench_map"));
  placeZombies(zombies);
}

BenchGame::~BenchGame() = default;

eng::Runtime& BenchGame::rt() {
  return session_->runtime();
}

int BenchGame::zombies() const {
  return static_cast<int>(session_->runtime().scene().findComponents<kit::EnemyAI>().size());
}

// Candidates come from a two-dimensional low-discrepancy sequence (the R2 sequence) over the
// ring, so they spread evenly however many are asked for.
void BenchGame::placeZombies(int count) {
  const float tau = 2 * std::numbers::pi_v<float>;
  int placed = 0;
  for (int i = 0; placed < count; ++i) {
    if (i > kCandidatesPerZombie * count) throw std::runtime_error("no room for the zombies");
    float share = std::fmod(0.5f + i * 0.7548777f, 1.0f);
    float angle = tau * std::fmod(0.5f + i * 0.5698403f, 1.0f);
    float radius = std::sqrt(kInnerRadius * kInnerRadius +
                             share * (kOuterRadius * kOuterRadius - kInnerRadius * kInnerRadius));
    eng::Vec3 foot(radius * std::cos(angle), 0, radius * std::sin(angle));
    if (!rt().physics().overlapSphere(foot + eng::Vec3(0, kRoomHeight, 0), kRoomRadius).empty())
      continue;
    float facing = std::atan2(-foot.x, -foot.z);  // towards the centre
    rt().scene().instantiate("bench_zombie", foot, glm::angleAxis(facing, eng::Vec3(0, 1, 0)));
    ++placed;
  }
}

// The hub lays out its look area and the fire button on its first frame, for this screen:
// the fingers go down from the second frame on, where the layout puts them.
void BenchGame::feedInput() {
  eng::InputFeed& in = rt().input();
  if (frames_ == 0) {
    in.setAxis("Joystick Move Y", 1);
    return;
  }
  auto* hub = rt().scene().findComponent<InputControl>();
  if (!hub || !hub->Aiming || !hub->FireButton)
    throw std::runtime_error("the bench map has no laid-out input hub");
  if (frames_ == 1) {
    auto* fire = hub->FireButton->get<eng::ScreenImage>();
    if (!fire) throw std::runtime_error("the bench map's fire button has no screen image");
    in.touch(kFireFinger, eng::TouchPhase::Began, middle(fire->pixelRect()));
  }
  const float dp = rt().layout().pixelsPerDp();
  const eng::Vec2 from = middle(hub->Aiming->AreaTouch) - eng::Vec2(kLookStroke * dp / 2, 0);
  const long stroke = std::lround(kLookStroke / kLookStep);
  const long at = (frames_ - 1) % (stroke + 2);
  if (at == 0) {
    in.touch(kLookFinger, eng::TouchPhase::Began, from);
  } else if (at <= stroke) {
    in.touch(kLookFinger, eng::TouchPhase::Moved, from + eng::Vec2(at * kLookStep * dp, 0));
  } else {
    in.touch(kLookFinger, eng::TouchPhase::Ended, from + eng::Vec2(kLookStroke * dp, 0));
  }
}

void BenchGame::frame() {
  feedInput();
  rt().frame(kFrameSeconds);
  ++frames_;
}

}  // namespace bench
