#include "tests/support/test_runtime.h"

// The engine's tests run on the engine alone: the runtime registers its own types, and the
// engine has no replaceable operations.
void testing_support::registerLayerTypes(eng::TypeRegistry&) {}
void testing_support::installLayerOperations(eng::Runtime&) {}
