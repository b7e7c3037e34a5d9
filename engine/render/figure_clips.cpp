/*
 * Turns clip JSON into tracks of keys and samples them into poses. parse() hands each clip to
 * ClipReader, whose nested calls pass down a growing `where` string, so a Fault thrown at any
 * depth already names its place; parse() then adds the file name by turning it into a DataError.
 * pose() finds the clip and lets each track write the joint it points at. Sampling relies on what
 * the reader enforces: at least one key per track, a first time of 0 and strictly rising times.
 */
#include "engine/render/figure_clips.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <utility>

namespace eng {

namespace {

using Json = nlohmann::json;

// Member pointers let a track write its joint directly, with no name lookup while posing. A joint
// left out of this table is refused by track().
constexpr std::pair<const char*, float FigurePose::*> kJoints[] = {
    {"lean", &FigurePose::lean},           {"sway", &FigurePose::sway},
    {"headPitch", &FigurePose::headPitch}, {"headRoll", &FigurePose::headRoll},
    {"shoulderL", &FigurePose::shoulderL}, {"shoulderR", &FigurePose::shoulderR},
    {"elbowL", &FigurePose::elbowL},       {"elbowR", &FigurePose::elbowR},
    {"hipL", &FigurePose::hipL},           {"hipR", &FigurePose::hipR},
    {"kneeL", &FigurePose::kneeL},         {"kneeR", &FigurePose::kneeR},
    {"fall", &FigurePose::fall},
};

// A fault at one place in the file, said as "clip 'walk', joint 'hipL', key 2: ...".
struct Fault {
  std::string what;
};

}  // namespace

// Stays outside the unnamed namespace because FigureClips befriends eng::ClipReader; inside it,
// this would be a different type with no access to the private Key, Track and Clip.
struct ClipReader {
  using Curve = FigureClips::Curve;
  using Key = FigureClips::Key;
  using Track = FigureClips::Track;
  using Clip = FigureClips::Clip;

  static Clip clip(const Json& j, const std::string& where) {
    if (!j.is_object()) throw Fault{where + " must be an object"};
    Clip clip;
    for (auto& [field, value] : j.items()) {
      if (field == "loop") {
        if (!value.is_boolean()) throw Fault{where + ": \"loop\" must be true or false"};
        clip.loop = value.get<bool>();
      } else if (field == "joints") {
        if (!value.is_object()) throw Fault{where + ": \"joints\" must be an object"};
        for (auto& [joint, keys] : value.items())
          clip.tracks.push_back(track(joint, keys, where + ", joint '" + joint + "'"));
      } else {
        throw Fault{where + ": no field \"" + field + "\" (a clip has \"loop\" and \"joints\")"};
      }
    }
    return clip;
  }

  static Track track(const std::string& joint, const Json& keys, const std::string& where) {
    Track track{nullptr, {}};
    for (auto [known, field] : kJoints)
      if (joint == known) track.joint = field;
    if (!track.joint) throw Fault{where + ": no such joint"};
    if (!keys.is_array() || keys.empty()) throw Fault{where + ": keys must be a non-empty list"};
    for (size_t i = 0; i < keys.size(); ++i) {
      // Messages count keys from 1, while the loop counts from 0.
      std::string at = where + ", key " + std::to_string(i + 1);
      Key k = key(keys[i], at);
      if (i == 0 && k.time != 0) throw Fault{at + ": the first key's time must be 0"};
      // Equal times are refused too, since Track::at() divides by the gap between neighbouring
      // keys.
      if (i > 0 && k.time <= track.keys.back().time) throw Fault{at + ": times must rise"};
      track.keys.push_back(k);
    }
    return track;
  }

  static Key key(const Json& k, const std::string& where) {
    // The order of the tests matters: the size is known before an element is read, and k[2] is not
    // touched in a key of two items.
    bool shaped = k.is_array() && (k.size() == 2 || k.size() == 3) && k[0].is_number() &&
                  k[1].is_number() && (k.size() == 2 || k[2].is_string());
    if (!shaped) throw Fault{where + ": must be [time, degrees] or [time, degrees, curve]"};
    return {k[0].get<float>(), k[1].get<float>(),
            k.size() == 3 ? curve(k[2].get<std::string>(), where) : Curve::Linear};
  }

  static Curve curve(const std::string& name, const std::string& where) {
    if (name == "linear") return Curve::Linear;
    if (name == "sine-in") return Curve::SineIn;
    if (name == "sine-out") return Curve::SineOut;
    if (name == "quad-in") return Curve::QuadIn;
    throw Fault{where + ": no curve \"" + name + "\" (linear, sine-in, sine-out, quad-in)"};
  }
};

FigureClips FigureClips::load(const DataReader& data, const std::string& relative) {
  return parse(data.read(relative), data.locate(relative));
}

FigureClips FigureClips::parse(const std::string& text, const std::string& file) {
  FigureClips out;
  try {
    Json j = Json::parse(text);
    if (!j.is_object()) throw Fault{"the file must be an object of clips by name"};
    for (auto& [name, clip] : j.items())
      out.clips_.emplace(name, ClipReader::clip(clip, "clip '" + name + "'"));
  } catch (const Json::exception& e) {
    throw DataError(file, e.what());
  } catch (const Fault& f) {
    throw DataError(file, f.what);
  }
  return out;
}

float FigureClips::Track::at(float time, bool loop) const {
  const float end = keys.back().time;
  // Negative times are raised to 0 first because fmod keeps the sign. With a last key at 2, time 5
  // wraps to 1. A track whose only key is at 0 skips this, as fmod by zero gives NaN.
  if (loop && end > 0) time = std::fmod(std::max(time, 0.f), end);
  // Beyond holding the last angle, this guarantees that the search below finds a later key, so
  // `next` can be dereferenced.
  if (time >= end) return keys.back().degrees;
  auto next = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float t, const Key& k) { return t < k.time; });
  // A negative time that was not wrapped lands here and holds the first angle; there is no earlier
  // key to start from.
  if (next == keys.begin()) return keys.front().degrees;
  const Key& from = *(next - 1);
  float u = (time - from.time) / (next->time - from.time);
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  float share = u;
  // The curve is taken from the key being approached, so the first key's curve has no effect.
  // Going from 0 to 40 degrees by quad-in, half the time gives a share of 0.25, which is 10
  // degrees.
  switch (next->curve) {
    case Curve::Linear:
      break;
    case Curve::SineIn:
      share = 1 - std::cos(u * kQuarterTurn);
      break;
    case Curve::SineOut:
      share = std::sin(u * kQuarterTurn);
      break;
    case Curve::QuadIn:
      share = u * u;
      break;
  }
  return from.degrees + (next->degrees - from.degrees) * share;
}

FigurePose FigureClips::pose(std::string_view name, float time) const {
  FigurePose pose;
  auto it = clips_.find(name);
  if (it == clips_.end()) return pose;
  for (const Track& track : it->second.tracks) pose.*track.joint = track.at(time, it->second.loop);
  return pose;
}

}  // namespace eng
