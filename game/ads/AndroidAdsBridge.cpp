// The bridge: the singleton step, the host-call table, the back key and the host's callbacks.
#include "game/ads/AndroidAdsBridge.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/host/host.h"
#include "engine/input/input.h"
#include "engine/scene/lasting_state.h"
#include "engine/services.h"
#include "game/store/point_total.h"

namespace {

// Each prefix is a word followed by eleven full stops; the id, if any, follows with no space.
std::string withStops(const char* word) {
  return word + std::string(11, '.');
}

std::string chaPingLine(eng::Services& rt) {
  return withStops("ChaPingId") + eng::formatNumber(AndroidAdsBridge::ChaPing_Id(rt));
}

constexpr int kRewardPoints = 200;

struct Lasting {
  eng::Ref<AndroidAdsBridge> bridge;
  int chaPingId = 0;
  int shiPinId = 0;
};

}  // namespace

eng::Ref<AndroidAdsBridge>& AndroidAdsBridge::m_AndroidAdsBridge(eng::Services& rt) {
  return rt.lasting().get<Lasting>().bridge;
}

int& AndroidAdsBridge::ChaPing_Id(eng::Services& rt) {
  return rt.lasting().get<Lasting>().chaPingId;
}

int& AndroidAdsBridge::ShiPin_Id(eng::Services& rt) {
  return rt.lasting().get<Lasting>().shiPinId;
}

void AndroidAdsBridge::ChaPingShow(eng::Services& rt) {
  rt.log().write(chaPingLine(rt));
  rt.host().call("ShowChaPing", ChaPing_Id(rt));
}

void AndroidAdsBridge::HengFuShow(eng::Services& rt) {
  rt.log().write(withStops("HengFuShow"));
  rt.host().call("ShowBanner", 0);
}

// How a shown banner goes away is the host's business; the game only notes the moment.
void AndroidAdsBridge::HengFuClose(eng::Services& rt) {
  rt.log().write(withStops("HengFuClose"));
}

void AndroidAdsBridge::requestInterstitial(eng::Services& rt, int id) {
  ChaPing_Id(rt) = id;
  ChaPingShow(rt);
  rt.log().write(chaPingLine(rt));
}

// The record is a handle, not a pointer: after a scene load it tests absent, and the new
// scene's bridge takes over instead of comparing itself with a destroyed one.
void AndroidAdsBridge::onCreate() {
  eng::Ref<AndroidAdsBridge>& live = m_AndroidAdsBridge(rt());
  if (!live) {
    live = this;
  } else if (live.owner() != eng::ObjectRef(&object())) {
    object().remove();
  }
}

void AndroidAdsBridge::onFirstFrame() {
  SetHuTui();
}

void AndroidAdsBridge::onFrame() {
  if (rt().input().keyDown("Escape")) rt().host().call("OutGame", 0);
}

void AndroidAdsBridge::showInterstitial(int id) {
  ChaPing_Id(rt()) = id;
  ChaPingShow(rt());
}

void AndroidAdsBridge::ShiPinShow() {
  rt().host().call("ShowVideoAD", ShiPin_Id(rt()));
}

void AndroidAdsBridge::HuTui() {
  rt().host().call("SetHuiTui");
}

void AndroidAdsBridge::SetHuTui() {
  rt().host().call("SetHuiTuiID");
}

void AndroidAdsBridge::Quit() {
  rt().host().call("OutGame", 1);
}

// No flush: the store writes each key through as it changes.
void AndroidAdsBridge::VideoHandleAds(std::string) {
  payIntoTotal(rt().store(), kRewardPoints);
}

void AndroidAdsBridge::VideoHandleAds1(std::string _id) {
  if (_id == "0") HuiTuiID = 0;
  if (_id == "1") HuiTuiID = 1;
}

void AndroidAdsBridge::describe(eng::Describe<AndroidAdsBridge>& d) {
  d.field("HuiTuiID", &AndroidAdsBridge::HuiTuiID)
      .op("ChaPing1000", &AndroidAdsBridge::ChaPing1000)
      .op("ChaPing1001", &AndroidAdsBridge::ChaPing1001)
      .op("ChaPing1002", &AndroidAdsBridge::ChaPing1002)
      .op("ChaPingShow", &AndroidAdsBridge::boundChaPingShow)
      .op("ShiPinShow", &AndroidAdsBridge::ShiPinShow)
      .op("HuTui", &AndroidAdsBridge::HuTui)
      .op("SetHuTui", &AndroidAdsBridge::SetHuTui)
      .op("HengFuShow", &AndroidAdsBridge::boundHengFuShow)
      .op("HengFuClose", &AndroidAdsBridge::boundHengFuClose)
      .op("Quit", &AndroidAdsBridge::Quit)
      .op("VideoHandleAds", &AndroidAdsBridge::VideoHandleAds)
      .op("VideoHandleAds1", &AndroidAdsBridge::VideoHandleAds1);
}
