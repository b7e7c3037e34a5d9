// The one door between the game and the host activity's advertising: every host call for an
// interstitial (ChaPing), a rewarded video (ShiPin), the banner (HengFu), the host's promotion
// setting (HuiTui) and leaving the game goes through here, and the host's two callbacks land
// here.
//
// One per runtime, kept across scene loads (engine/scene/lasting_state.h):
//   m_AndroidAdsBridge  the live bridge; tests absent once its object has left with its scene
//   ChaPing_Id          the interstitial asked for last (set right before each request)
//   ShiPin_Id           the rewarded video ShiPinShow asks for (0 until the menu sets it)
//
// Contracts:
// - One bridge per scene: a bridge created while another object's bridge is recorded removes
//   its own object; a scene's first bridge takes the record over once the old scene is gone.
// - Host calls are fire-and-forget; nothing is read back and nothing waits for the host.
// - The host names the bridge's object "AndroidAdsBridge" for its callbacks, so scenes give the
//   bridge's object that name.
//
// Operations: ChaPing1000, ChaPing1001, ChaPing1002, ChaPingShow, ShiPinShow, HuTui, SetHuTui,
// HengFuShow, HengFuClose, Quit, VideoHandleAds(string), VideoHandleAds1(string).
// Fields: HuiTuiID (the host's last reported flag; shown by the runner, read by nothing).
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace eng {
class Services;
}

class AndroidAdsBridge : public eng::Component {
 public:
  static eng::Ref<AndroidAdsBridge>& m_AndroidAdsBridge(eng::Services& rt);
  static int& ChaPing_Id(eng::Services& rt);
  static int& ShiPin_Id(eng::Services& rt);

  // Operations that need the game's runtime, not a bridge.
  static void ChaPingShow(eng::Services& rt);
  static void HengFuShow(eng::Services& rt);
  static void HengFuClose(eng::Services& rt);
  // What a scene does at its start to ask for interstitial `id`: records the id, shows it, and
  // writes the id line once more after the host call.
  static void requestInterstitial(eng::Services& rt, int id);

  void onCreate() override;
  void onFirstFrame() override;
  void onFrame() override;

  void ChaPing1000() { showInterstitial(1000); }
  void ChaPing1001() { showInterstitial(1001); }
  void ChaPing1002() { showInterstitial(1002); }
  void ShiPinShow();
  void HuTui();
  void SetHuTui();
  void Quit();
  // The host: a rewarded video has finished. Pays 200 points into the total (which stops at the
  // largest storable one); the argument is not read.
  void VideoHandleAds(std::string _id);
  // The host reports its promotion flag: "0" or "1"; anything else leaves the flag as it is.
  void VideoHandleAds1(std::string _id);

  static void describe(eng::Describe<AndroidAdsBridge>& d);

 private:
  void showInterstitial(int id);
  // The runtime's operations, bindable to a scene's controls through any bridge.
  void boundChaPingShow() { ChaPingShow(rt()); }
  void boundHengFuShow() { HengFuShow(rt()); }
  void boundHengFuClose() { HengFuClose(rt()); }

  int HuiTuiID = 0;
};
