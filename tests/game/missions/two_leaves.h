// A map left twice before the next frame (two leave buttons lifted together, or two host
// messages): the case tables the missions' tests share. Only the first leave may count.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/store/progress_store.h"
#include "tests/support/test_runtime.h"

namespace testing_support {

template <class Mission>
struct TwoLeaves {
  const char* name;
  void (Mission::*first)();
  void (Mission::*second)();
  const char* scene;  // where the first leave goes
  int total;          // "totalpoints" after both
};

template <class Mission>
void PrintTo(const TwoLeaves<Mission>& leaves, std::ostream* out) {
  *out << leaves.name;
}

// With 40 points earned on a total of 100, leaves twice; the first leave's scene and payment
// must be all that happened.
template <class Mission>
void expectOnlyTheFirstLeaveCounts(TestRuntime& k, Mission& mission,
                                   const TwoLeaves<Mission>& leaves) {
  k.store->setInt("totalpoints", 100);
  k.store->setInt("points", 40);
  (mission.*leaves.first)();
  (mission.*leaves.second)();
  k.frames(1);
  EXPECT_EQ(k.rt().scene().name(), leaves.scene);
  EXPECT_EQ(k.store->getInt("totalpoints"), leaves.total);
}

}  // namespace testing_support
