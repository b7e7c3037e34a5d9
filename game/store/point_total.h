// The persistent point total ("totalpoints") that buys weapons, and the changes the game makes
// to it. Each is an addition or a take that the store carries out on what its file holds at that
// moment, so a second game on the same file never has its points counted over or lost, and each
// is saved whole with the keys that go with it.
//
// Contracts:
// - payIntoTotal adds `amount` to "totalpoints", held to the int range (a total near the top
//   stops there rather than wrapping round to a large negative number), and returns the total
//   it left.
// - purchase is one change: the ownership key to 1 and the price off the total, refused whole
//   when the weapon is owned already or the total is short of the price.
#pragma once

#include "engine/store/progress_change.h"

namespace eng {
class ProgressStore;
}

int payIntoTotal(eng::ProgressStore& store, int amount);
eng::ProgressChange payment(int amount);
eng::ProgressChange purchase(const char* ownershipKey, int price);
