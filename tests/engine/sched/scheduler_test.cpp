// Deferred calls and routines on scaled game time.
#include <gtest/gtest.h>

#include "tests/support/probe.h"
#include "tests/support/test_runtime.h"

using testing_support::Probe;
using testing_support::TestRuntime;

namespace {

// Steps through a routine, writing how far it got.
struct Walker : eng::Component {
  // 0 until the routine is started, then 1 and 2 while it is in its first and second wait, and 3
  // once it has run out.
  int stage = 0;
  int frameSteps = 0;
  eng::Routine waitSeconds() {
    stage = 1;
    co_await eng::WaitSeconds{0.5f};
    stage = 2;
    co_await eng::WaitSeconds{0.5f};
    stage = 3;
  }
  // Has no end of its own, so only the scheduler can finish it. It counts before it waits, so
  // starting it already makes one step.
  eng::Routine countFrames() {
    for (;;) {
      ++frameSteps;
      co_await eng::WaitFrame{};
    }
  }
};

class Scheduling : public ::testing::Test {
 protected:
  void SetUp() override {
    Probe::registerType(t.rt().types());
    // The journal belongs to the class and outlives a test, so it is emptied before the load
    // brings in this test's probe.
    Probe::journal().clear();
    t.rt().types().add<Walker>("Walker");
    t.rt().loadNow("probes");
    // Takes the probe past its first frame, so the tests count from a component already running.
    t.frames(1);
    probe = t.rt().scene().find("Root")->get<Probe>();
    walker = t.rt().scene().find("Root")->add<Walker>();
  }
  eng::Scheduler& sched() { return t.rt().scheduler(); }

  TestRuntime t{testing_support::fixtureData("engine")};
  // Both point into the loaded scene and are dead once Root is removed or the scene is loaded
  // again; after that the tests ask Probe::count instead.
  Probe* probe = nullptr;
  Walker* walker = nullptr;
};

TEST_F(Scheduling, ADeferredCallRunsOnceWhenItsGameTimeComes) {
  sched().invoke(*probe, "ping", 0.5f);
  // Half a second is 30 frames of 1/60 s. The call must not have come after 29, and two more leave
  // room for rounding in the summed time.
  t.frames(29);
  EXPECT_EQ(probe->pings, 0);
  t.frames(2);
  EXPECT_EQ(probe->pings, 1);
  t.frames(60);
  EXPECT_EQ(probe->pings, 1);
}

TEST_F(Scheduling, ARepeatingCallKeepsItsBeatUntilCancelled) {
  sched().invokeRepeating(*probe, "ping", 1.0f, 0.5f);
  // A little over 2 s, so that rounding cannot push the third call past the end.
  t.seconds(2.01f);
  EXPECT_EQ(probe->pings, 3) << "at 1, 1.5 and 2 s";
  EXPECT_TRUE(sched().pending(*probe, "ping"));
  sched().cancel(*probe, "ping");
  t.seconds(2);
  EXPECT_EQ(probe->pings, 3);
  EXPECT_FALSE(sched().pending(*probe, "ping"));
}

TEST_F(Scheduling, TimeScaleZeroStopsCallsSecondWaitsAndPhysicsButNotFramesOrGui) {
  sched().invoke(*probe, "ping", 0.1f);
  t.rt().scheduler().start(*walker, walker->waitSeconds());
  t.rt().scheduler().start(*walker, walker->countFrames());
  t.rt().time().setTimeScale(0);
  // Compared as differences, since SetUp has already run a frame.
  int framesBefore = probe->frames, guiBefore = probe->guiPasses, stepsBefore = probe->physicsSteps;
  int frameStepsBefore = walker->frameSteps;
  t.frames(120);
  EXPECT_EQ(probe->pings, 0);
  EXPECT_EQ(walker->stage, 1);
  EXPECT_EQ(probe->physicsSteps, stepsBefore);
  EXPECT_EQ(probe->frames, framesBefore + 120);
  EXPECT_EQ(probe->guiPasses, guiBefore + 120 * eng::Gui::kPasses);
  EXPECT_EQ(walker->frameSteps, frameStepsBefore + 120)
      << "a frame-wait steps with a frame time of 0";
  EXPECT_EQ(t.rt().time().deltaTime(), 0);

  t.rt().time().setTimeScale(1);
  // The two half-second waits need 1 s of game time after the pause; the other 0.1 s allows for
  // waits that end on a frame's edge.
  t.seconds(1.1f);
  EXPECT_EQ(probe->pings, 1);
  EXPECT_EQ(walker->stage, 3);
}

TEST_F(Scheduling, ARoutineRunsToItsFirstWaitAtOnceAndStepsFromTheNextFrame) {
  t.rt().scheduler().start(*walker, walker->countFrames());
  EXPECT_EQ(walker->frameSteps, 1);
  t.frames(1);
  EXPECT_EQ(walker->frameSteps, 2);
}

TEST_F(Scheduling, WaitsStartedDuringAFrameCountFromThatFrame) {
  struct StartsAtFirstFrame : Walker {
    void onFirstFrame() override {
      rt().scheduler().start(*this, countFrames());
      // The missing operation serves as a marker: the error is logged when the call falls due, not
      // when it is asked for, so the log tells in which frame it ran.
      rt().scheduler().invoke(*this, "noSuchOperation", 1.0f / 60);
    }
  };
  t.rt().types().add<StartsAtFirstFrame>("StartsAtFirstFrame");
  auto* starter = t.rt().scene().find("Root")->add<StartsAtFirstFrame>();
  t.frames(1);
  EXPECT_EQ(starter->frameSteps, 1) << "a frame-wait begun in a frame ends in the next one";
  EXPECT_EQ(t.logCount("error: Root: StartsAtFirstFrame has no operation 'noSuchOperation'"), 0);
  t.frames(1);
  EXPECT_EQ(starter->frameSteps, 2);
  EXPECT_EQ(t.logCount("error: Root: StartsAtFirstFrame has no operation 'noSuchOperation'"), 1);
}

TEST_F(Scheduling, CallsOnAHiddenComponentAreSkippedAndARemovedTargetIsDropped) {
  sched().invoke(*probe, "ping", 0.1f);
  sched().invokeRepeating(*probe, "ping", 0.5f, 0.5f);
  t.rt().scene().find("Root")->setActive(false);
  // Both the single call at 0.1 s and the repeating one at 0.5 s fall due while Root is hidden.
  // Neither is made up for later, so the one ping by 1.1 s is the beat at 1 s.
  t.seconds(0.6f);
  EXPECT_EQ(probe->pings, 0);
  t.rt().scene().find("Root")->setActive(true);
  t.seconds(0.5f);
  EXPECT_EQ(probe->pings, 1) << "the repeating call kept its beat";
  t.rt().scene().find("Root")->remove();
  // The removal is carried out by the frame, so the count is taken after it.
  t.frames(1);
  int pingsWhenRemoved = Probe::count("root:ping");
  t.seconds(2);  // must not touch the freed probe (the sanitizer build would say so)
  EXPECT_EQ(Probe::count("root:ping"), pingsWhenRemoved);
}

TEST_F(Scheduling, ARoutinePausesWhileHiddenAndEndsWithItsObject) {
  t.rt().scheduler().start(*walker, walker->countFrames());
  t.rt().scene().find("Root")->setActive(false);
  t.frames(5);
  EXPECT_EQ(walker->frameSteps, 1);
  t.rt().scene().find("Root")->setActive(true);
  // One step, not six: the frames spent hidden are not caught up.
  t.frames(1);
  EXPECT_EQ(walker->frameSteps, 2);
  t.rt().scene().find("Root")->remove();
  t.frames(2);
  EXPECT_EQ(t.rt().scheduler().routineCount(), 0);
}

TEST_F(Scheduling, ASceneLoadDropsCallsAndRoutines) {
  sched().invoke(*probe, "ping", 0.1f);
  t.rt().scheduler().start(*walker, walker->countFrames());
  t.rt().loadNow("probes");
  // Checked with no frame run in between: the load itself empties the scheduler.
  EXPECT_EQ(t.rt().scheduler().routineCount(), 0);
  t.seconds(1);
  EXPECT_EQ(Probe::count("root:ping"), 0);
}

TEST(FrameClock, PhysicsStepsAtAFixedRateAndCatchesUpOnlySoFar) {
  eng::FrameClockDriver clock;
  int steps = 0;
  for (int i = 0; i < 60; ++i) steps += clock.advance(1.0f / 60);
  EXPECT_NEAR(steps, 50, 1) << "50 steps a second";
  // At 50 steps a second, 5 s would ask for 250 steps; the cap holds, and the next advance shows
  // that the surplus is dropped.
  EXPECT_EQ(clock.advance(5.0f), eng::FrameClock::kMaxPhysicsSteps);
  EXPECT_LE(clock.advance(0.0f), 1) << "the rest of a long frame is not carried on";
  clock.setTimeScale(0);
  EXPECT_EQ(clock.advance(1.0f), 0);
  EXPECT_EQ(clock.deltaTime(), 0);
  EXPECT_EQ(clock.unscaledDeltaTime(), 1.0f);
}

}  // namespace
