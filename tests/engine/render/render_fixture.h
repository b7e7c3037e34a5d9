// An empty scene in a whole engine, for building render components in code.
#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "tests/support/test_runtime.h"

namespace render_testing {

struct EmptyScene {
  EmptyScene() { t.rt().loadNow("empty"); }

  eng::Scene& scene() { return t.rt().scene(); }
  template <class T>
  T* make(const std::string& name, eng::Vec3 position = {0, 0, 0},
          eng::SceneObject* parent = nullptr) {
    eng::SceneObject* o = scene().create(name, parent);
    o->local().position = position;
    return o->add<T>();
  }

  testing_support::TestRuntime t{testing_support::fixtureData("engine")};
};

}  // namespace render_testing
