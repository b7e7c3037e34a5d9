// Scene-start scripts that ask the host for an interstitial: a scene carries one of them to get
// its advertisement, and needs no bridge of its own for it.
//
//   ChaPing       interstitial 1000      ChaPing1001   interstitial 1001
//   Chaping1002   interstitial 1002      ChaiPing1001  does nothing (scenes may carry it)
//
// Each asks once, before its first frame: the id line, the host call, the id line again.
// No fields, no operations.
#pragma once

#include "engine/scene/component.h"
#include "game/ads/AndroidAdsBridge.h"

template <int Id>
class InterstitialAtStart : public eng::Component {
 public:
  void onFirstFrame() override { AndroidAdsBridge::requestInterstitial(rt(), Id); }
};

class ChaPing : public InterstitialAtStart<1000> {};
class ChaPing1001 : public InterstitialAtStart<1001> {};
class Chaping1002 : public InterstitialAtStart<1002> {};

class ChaiPing1001 : public eng::Component {};
