#include "tests/support/test_runtime.h"

// The engine's tests run on the engine alone: the runtime registers its own types.
void testing_support::registerLayerTypes() {}
