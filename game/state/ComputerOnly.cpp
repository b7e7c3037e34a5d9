/*
 * Deactivates its object in the first frame on a phone.
 */
#include "game/state/ComputerOnly.h"

#include "engine/host/host.h"
#include "engine/services.h"

void ComputerOnly::onFirstFrame() {
  if (rt().host().onPhone()) object().setActive(false);
}
