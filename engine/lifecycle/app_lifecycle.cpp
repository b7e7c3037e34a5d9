// AppLifecycle: the names of the events, the queue, and the answer to each event.
#include "engine/lifecycle/app_lifecycle.h"

#include <iterator>
#include <utility>

#include "engine/runtime.h"
#include "engine/store/progress_store.h"

namespace eng {

namespace {

constexpr std::pair<AppEvent, const char*> kNames[] = {
    {AppEvent::Background, "background"},   {AppEvent::Foreground, "foreground"},
    {AppEvent::LowMemory, "lowmemory"},     {AppEvent::Terminating, "terminating"},
    {AppEvent::ContextLost, "contextlost"},
};

}  // namespace

std::optional<AppEvent> appEventNamed(const std::string& name) {
  for (const auto& [event, text] : kNames)
    if (name == text) return event;
  return std::nullopt;
}

const char* appEventName(AppEvent event) {
  for (const auto& [known, text] : kNames)
    if (known == event) return text;
  return "?";
}

void AppLifecycle::deliver() {
  // A listener may raise more; those wait for the next frame.
  std::vector<AppEvent> events = std::exchange(pending_, {});
  for (AppEvent event : events) {
    handle(event);
    for (const Listener& listener : listeners_) listener(event);
  }
}

void AppLifecycle::focusChanged(bool focused) {
  if (focused)
    comeBack(unfocused_);
  else
    goAway(unfocused_);
}

void AppLifecycle::handle(AppEvent event) {
  switch (event) {
    case AppEvent::Background:
      goAway(background_);
      return;
    case AppEvent::Foreground:
      comeBack(background_);
      return;
    case AppEvent::LowMemory:
      rt_.audio().dropCaches();
      return;
    case AppEvent::Terminating:
      rt_.store().flush();
      return;
    case AppEvent::ContextLost:
      return;
  }
}

void AppLifecycle::goAway(bool& reason) {
  reason = true;
  rt_.input().releaseAll();
  if (!rt_.audio().paused()) {
    rt_.audio().setPaused(true);
    pausedSound_ = true;
  }
  // A player who switches away may never come back: what was won so far goes to disk now.
  rt_.store().flush();
  if (!rt_.hasScene()) return;
  // A copy of the order: a component that hears it may make or move objects.
  std::vector<SceneObject*> order = rt_.scene().ordered();
  for (SceneObject* o : order)
    if (!o->removalPending()) o->send("OnFocusLost");
}

void AppLifecycle::comeBack(bool& reason) {
  reason = false;
  if (away() || !pausedSound_) return;
  rt_.audio().setPaused(false);
  pausedSound_ = false;
}

}  // namespace eng
