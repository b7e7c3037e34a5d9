// The clips a jointed figure plays (engine/render/figure_pose.h), as keyframes read from a data
// file: the moves belong to the game's data, the engine only plays them.
//
//   FigureClips::load    reads a clip file through the data reader
//   FigureClips::parse   the same from text; `file` names it in messages
//   pose                 a clip's pose at a time; a clip of no known name (or "") is the rest pose
//   has                  whether the file gave a clip of that name
//
// The file is an object of clips by name. A clip has "loop" (true: each joint's keys start
// again from its last key's time; false: the pose holds at the last keys) and "joints", an
// object from joint names (the fields of FigurePose) to keys. A key is [time, degrees] or
// [time, degrees, curve]; the first time is 0 and times rise. The curve is how the angle goes
// from the key before to this one, as a share of the way over the share u of the time between:
//   "linear"    u (the default)
//   "sine-in"   1 - cos(u pi/2): sets off slowly, as a swing leaving the end of its arc
//   "sine-out"  sin(u pi/2): slows as it arrives, as a swing reaching the end of its arc
//   "quad-in"   u u: speeds up all the way, as a body giving way
// so a swing is exact with a key at each quarter of its period. A joint the clip does not name
// stays at 0.
//
// Every fault in the file (not JSON, an unknown clip field, joint or curve, a key of the wrong
// shape, times that do not rise) throws DataError naming the file, and the clip, joint and key.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/data_reader.h"
#include "engine/render/figure_pose.h"

namespace eng {

class FigureClips {
 public:
  static FigureClips load(const DataReader& data, const std::string& relative);
  static FigureClips parse(const std::string& text, const std::string& file);

  FigurePose pose(std::string_view clip, float time) const;
  bool has(std::string_view clip) const { return clips_.find(clip) != clips_.end(); }

 private:
  enum class Curve { Linear, SineIn, SineOut, QuadIn };
  struct Key {
    float time, degrees;
    Curve curve;
  };
  struct Track {
    float FigurePose::*joint;
    std::vector<Key> keys;

    float at(float time, bool loop) const;
  };
  struct Clip {
    bool loop = false;
    std::vector<Track> tracks;
  };

  friend struct ClipReader;  // the file's reader, beside parse()

  std::map<std::string, Clip, std::less<>> clips_;
};

}  // namespace eng
