// What lasts as long as one runtime: its parts outlive scene loads, and neither they nor the
// handle table reach into another runtime of the same process.
#include <gtest/gtest.h>

#include "tests/support/test_runtime.h"

namespace {

using testing_support::TestRuntime;

struct Tally {
  int value = 0;
};

TEST(LastingState, APartOutlivesSceneLoadsAndStartsFreshInTheNextRuntime) {
  TestRuntime first{testing_support::fixtureData("engine")};
  first.rt().loadNow("empty");
  first.rt().lasting().get<Tally>().value = 3;
  first.rt().loadNow("empty");
  first.frames(1);
  EXPECT_EQ(first.rt().lasting().get<Tally>().value, 3);

  TestRuntime second{testing_support::fixtureData("engine")};
  EXPECT_EQ(second.rt().lasting().get<Tally>().value, 0);
  second.rt().lasting().get<Tally>().value = 5;
  EXPECT_EQ(first.rt().lasting().get<Tally>().value, 3);
}

// Both runtimes hand out the same first slot; a handle still names its own runtime's object,
// and a removal in one leaves the other's handles alone.
TEST(LastingState, EachRuntimeResolvesOnlyItsOwnHandles) {
  TestRuntime a{testing_support::fixtureData("engine")};
  TestRuntime b{testing_support::fixtureData("engine")};
  a.rt().loadNow("empty");
  b.rt().loadNow("empty");
  eng::SceneObject* inA = a.rt().scene().create("InA");
  eng::SceneObject* inB = b.rt().scene().create("InB");
  eng::ObjectRef refA(inA), refB(inB);
  EXPECT_EQ(refA.get(), inA);
  EXPECT_EQ(refB.get(), inB);
  EXPECT_FALSE(refA == refB);

  inA->remove();
  a.frames(1);
  EXPECT_FALSE(refA);
  EXPECT_EQ(refB.get(), inB);
  eng::ObjectRef again(b.rt().scene().create("AgainInB"));
  EXPECT_FALSE(refA) << "a slot reused in the other runtime does not revive the handle";
  EXPECT_TRUE(again);
}

}  // namespace
