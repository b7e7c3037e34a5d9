// A marker that scenes may put on an object; nothing in the game looks for it. No scene keys,
// no behaviour.
#pragma once

#include "engine/scene/component.h"

class points : public eng::Component {};
