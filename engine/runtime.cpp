#include "engine/runtime.h"

#include "engine/audio/audio_source.h"
#include "engine/gui/control_finder.h"
#include "engine/gui/controls.h"
#include "engine/gui/screen_image.h"
#include "engine/gui/widgets.h"
#include "engine/physics/colliders.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/figure_shape.h"
#include "engine/render/light.h"
#include "engine/render/mesh_shape.h"
#include "engine/render/sky.h"
#include "engine/scene/type_filter.h"
#include "engine/store/progress_store.h"

namespace eng {

void registerEngineTypes(TypeRegistry& r) {
  r.add<UiText>("UiText");
  r.add<UiImage>("UiImage");
  r.add<UiButton>("UiButton");
  r.add<UiSlider>("UiSlider");
  r.add<ShownEvent>("ShownEvent");
  r.add<ScreenImage>("ScreenImage");
  r.add<AudioSource>("AudioSource");
  r.add<BoxCollider>("BoxCollider");
  r.add<SphereCollider>("SphereCollider");
  r.add<CapsuleCollider>("CapsuleCollider");
  r.add<Camera>("Camera");
  r.add<MeshShape>("MeshShape");
  r.add<FigureShape>("FigureShape");
  r.add<Light>("Light");
  r.add<Sky>("Sky");
  r.add<Animator>("Animator");
}

Runtime::Runtime(RuntimeServices services, const std::string& dataFolder)
    : Services(Parts{&time_, &services.log, &random_, &services.store, &input_, &gui_, &audio_,
                     &haptics_, &services.host, &scheduler_, &physics_, &scene_, &lasting_,
                     &lifecycle_, &layout_}),
      log_(services.log),
      store_(services.store),
      host_(services.host),
      audio_(services.audio),
      scheduler_(services.log, time_),
      lifecycle_(*this),
      haptics_(services.log, lifecycle_),
      catalog_(DataReader(dataFolder, services.files), types_),
      physics_(std::make_unique<PhysicsWorldDriver>()) {
  registerEngineTypes(types_);
  input_.setMap(InputMap::load(DataReader(dataFolder, services.files), "assets/input.json"));
}

void Runtime::reportPhysicsCallsTo(PhysicsCallSink* calls) {
  physicsCalls_ = calls;
  physics_->reportCallsTo(calls);
}

Runtime::~Runtime() {
  scheduler_.clear();
  scene_.reset();
  physics_.reset();
}

PhysicsWorld& Services::physics() const {
  return **parts_.physics;
}

Scene& Services::scene() const {
  return **parts_.scene;
}

Vec2 Services::screen() const {
  return parts_.layout->screen();
}

void Runtime::loadNow(SceneKey key) {
  int number = std::holds_alternative<int>(key) ? std::get<int>(key)
                                                : catalog_.number(std::get<std::string>(key));
  if (number < 0 || number >= catalog_.count()) {
    std::string shown = std::holds_alternative<int>(key) ? std::to_string(std::get<int>(key))
                                                         : "'" + std::get<std::string>(key) + "'";
    throw SceneError("no scene " + shown + " in the scene list");
  }
  // The old world goes first, with its calls and routines, so nothing of it runs in the new one.
  scheduler_.clear();
  scene_.reset();
  physics_ = std::make_unique<PhysicsWorldDriver>(physicsCalls_);
  scene_ = std::make_unique<Scene>(*this, catalog_, catalog_.name(number), number);
  try {
    catalog_.populate(*scene_);
  } catch (...) {
    scene_.reset();
    throw;
  }
  time_.sceneLoaded();
  scene_->goLive();
}

// The order of one frame. Everything below runs on the main thread, in this order:
void Runtime::frame(float dt) {
  // 1. App events (background, foreground, low memory, ...) before the clock moves, so a map
  //    paused on going away does not advance; progress writes that wait for the disk, when
  //    their retry is due; then host messages, the host's safe area and this frame's input.
  lifecycle_.deliver();
  ProgressUpkeep::retryWaiting(store_);
  int physicsSteps = time_.advance(dt);
  deliverHostMessages();
  if (std::optional<Insets> safe = HostInbox::takeSafeArea(host_)) setSafeArea(*safe);
  input_.beginFrame([this](const std::string& control) -> std::optional<Vec2> {
    return scene_ ? findControlCentre(*scene_, control) : std::nullopt;
  });
  if (!scene_) return;
  // 2. onFirstFrame for every component that has not yet had one.
  runFirstFrames();
  // 3. Fixed physics steps (none at time scale 0), each with its trigger contacts.
  for (int i = 0; i < physicsSteps; ++i) {
    time_.beginPhysicsStep();
    walk(FrameCallback::PhysicsStep, &Component::onPhysicsStep);
    stepPhysics();
  }
  // 4. onFrame.
  walk(FrameCallback::Frame, &Component::onFrame);
  // 5. Due deferred calls, then routines.
  scheduler_.runDue();
  // 6. onAfterFrame.
  walk(FrameCallback::AfterFrame, &Component::onAfterFrame);
  // 7. The GUI passes, then the frame's draw list.
  gui_.beginFrame();
  runGuiPasses();
  draw();
  gui_.endFrame();
  // 8. Removals, then a requested scene load.
  scene_->applyRemovals();
  applyRequestedLoad();
}

void Runtime::deliverHostMessages() {
  for (HostMessage& m : HostInbox::takeMessages(host_)) {
    SceneObject* target = scene_ ? scene_->find(m.object) : nullptr;
    if (!target && scene_) target = scene_->findByName(m.object);
    if (!target || target->removalPending()) {
      log_.error("host message " + m.operation + " for a missing object '" + m.object + "'");
      continue;
    }
    if (target->send(m.operation, m.argument) == 0)
      log_.error("host message " + m.operation + ": nothing on '" + m.object + "' takes it");
  }
}

void Runtime::runFirstFrames() {
  // By index over the growing list: a component made or shown by a first frame has its own in
  // this walk when it comes later in creation order.
  const auto& waiting = scene_->unstarted();
  for (size_t i = 0; i < waiting.size(); ++i) {
    Component* c = waiting[i];
    if (c->started_ || !c->running()) continue;
    c->started_ = true;
    c->onFirstFrame();
  }
  scene_->dropStarted();
}

void Runtime::walk(FrameCallback kind, void (Component::*callback)()) {
  // Only the components whose type has the callback, in creation order. By index over the
  // length at the start: components made meanwhile wait for the next walk.
  const auto& asked = scene_->withCallback(kind);
  size_t count = asked.size();
  for (size_t i = 0; i < count; ++i)
    if (asked[i]->running() && asked[i]->started_) (asked[i]->*callback)();
}

void Runtime::stepPhysics() {
  for (const Typed<Collider>& c : scene_->all<Collider>())
    if (c.as->moving && c.as->running()) c.as->follow();
  for (const TriggerEntry& entry : physics_->step()) {
    SceneObject* trigger = objectOfUser(lasting_.slots(), entry.trigger);
    SceneObject* other = objectOfUser(lasting_.slots(), entry.other);
    if (!trigger || !other || trigger->removalPending() || other->removalPending()) continue;
    // An index walk: a contact may add components to the trigger's object.
    for (size_t i = 0; i < trigger->components().size(); ++i) {
      Component* c = trigger->components()[i].get();
      if (c->running()) c->onTriggerEntered(*other);
    }
  }
}

void Runtime::runGuiPasses() {
  for (int pass = 0; pass < Gui::kPasses; ++pass) {
    gui_.beginPass(pass);
    walk(FrameCallback::Gui, &Component::onGui);
  }
}

void Runtime::draw() {
  for (const Typed<Drawable>& d : scene_->allInSceneOrder<Drawable>())
    if (d.component->running()) d.as->draw(gui_);
}

void Runtime::applyRequestedLoad() {
  if (!requested_) return;
  SceneKey key = *std::exchange(requested_, std::nullopt);
  try {
    loadNow(key);
  } catch (const SceneError& e) {
    // A game-requested load that fails leaves no scene; the caller (the app) sees it.
    log_.error(e.what());
    throw;
  }
}

}  // namespace eng
