/*
 * Forwards two jump calls to an InputControl, which is looked up in the scene at the first frame
 * if none is set; without one, nothing is forwarded.
 */
#include "game/controls/HubRelay.h"

#include "engine/scene/field_codecs.h"
#include "engine/scene/scene.h"
#include "engine/services.h"

void HubRelay::onFirstFrame() {
  if (!hub) hub = rt().scene().findComponent<InputControl>(true);
}

void HubRelay::jumpedon() {
  if (present(hub, "hub")) hub->jumpedon();
}

void HubRelay::jumpedof() {
  if (present(hub, "hub")) hub->jumpedof();
}

void HubRelay::describe(eng::Describe<HubRelay>& d) {
  d.field("hub", &HubRelay::hub)
      .op("jumpedon", &HubRelay::jumpedon)
      .op("jumpedof", &HubRelay::jumpedof);
}
