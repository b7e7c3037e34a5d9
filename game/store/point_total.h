// The persistent point total ("totalpoints") that buys weapons, and the one way points are paid
// into it: leaving a map, a finished rewarded video and free points all add through here, so a
// total near the top of the int range stops there rather than wrapping round to a large
// negative number.
//
// Contracts:
// - addSaturated(a, b) is a + b held to the int range.
// - payIntoTotal writes "totalpoints" = addSaturated("totalpoints", amount) and returns what it
//   wrote.
#pragma once

namespace eng {
class ProgressStore;
}

int addSaturated(int a, int b);
int payIntoTotal(eng::ProgressStore& store, int amount);
