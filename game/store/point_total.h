// The persistent point total ("totalpoints") that buys weapons, and the one way points are paid
// into it: leaving a map, a finished rewarded video and free points all add through here, so a
// total near the top of the int range stops there rather than wrapping round to a large
// negative number.
//
// Contracts:
// - payIntoTotal writes "totalpoints" = "totalpoints" + amount, held to the int range, and
//   returns what it wrote.
#pragma once

namespace eng {
class ProgressStore;
}

int payIntoTotal(eng::ProgressStore& store, int amount);
