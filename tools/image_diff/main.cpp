// zombie_image_diff: compares two screenshots of one frame and says whether they match.
//
//   zombie_image_diff A.png B.png [--tolerance N] [--max-fraction F] [--diff OUT.png]
//                     [--name NAME]
//
// Pixels whose channels differ by more than N (0..255, default 0) count as differing; the
// pictures match when at most the fraction F of their pixels (default 0) differ. One line says
// how many differ; with --diff a picture of where they differ is written when they do not
// match. Exit status: 0 match, 1 no match, 2 bad arguments or an unreadable picture.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/platform/sdl/image_compare.h"
#include "engine/platform/sdl/painter.h"

namespace {

struct Arguments {
  std::string first, second, diff, name;
  int tolerance = 0;
  double maxFraction = 0;
};

bool parse(int argc, char** argv, Arguments& out) {
  int positional = 0;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    bool hasValue = i + 1 < argc;
    if (word == "--tolerance" && hasValue) {
      out.tolerance = std::atoi(argv[++i]);
    } else if (word == "--max-fraction" && hasValue) {
      out.maxFraction = std::atof(argv[++i]);
    } else if (word == "--diff" && hasValue) {
      out.diff = argv[++i];
    } else if (word == "--name" && hasValue) {
      out.name = argv[++i];
    } else if (word.rfind("--", 0) != 0 && positional < 2) {
      (positional++ == 0 ? out.first : out.second) = word;
    } else {
      return false;
    }
  }
  if (out.name.empty()) out.name = out.second;
  return positional == 2 && out.tolerance >= 0 && out.maxFraction >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parse(argc, argv, args)) {
    std::fprintf(stderr,
                 "usage: zombie_image_diff A.png B.png [--tolerance N] [--max-fraction F] "
                 "[--diff OUT.png] [--name NAME]\n");
    return 2;
  }
  auto a = eng::sdl::loadPng(args.first), b = eng::sdl::loadPng(args.second);
  if (!a || !b) {
    std::fprintf(stderr, "zombie_image_diff: cannot read %s\n",
                 (a ? args.second : args.first).c_str());
    return 2;
  }
  eng::sdl::ImageDifference d = eng::sdl::compareImages(*a, *b, args.tolerance);
  bool match = d.sameSize && d.fraction() <= args.maxFraction;
  if (!d.sameSize) {
    std::printf("%s: %dx%d against %dx%d: the sizes differ\n", args.name.c_str(), a->width,
                a->height, b->width, b->height);
  } else {
    std::printf(
        "%s: %ld of %ld pixels (%.3f %%) differ by more than %d in a channel "
        "(largest %d); at most %.3f %% may: %s\n",
        args.name.c_str(), d.differing, d.pixels, 100 * d.fraction(), args.tolerance, d.largest,
        100 * args.maxFraction, match ? "match" : "NO MATCH");
  }
  if (!match && !args.diff.empty()) {
    if (eng::sdl::savePng(args.diff, eng::sdl::differencePicture(*a, *b, args.tolerance)))
      std::printf("%s: where they differ: %s\n", args.name.c_str(), args.diff.c_str());
  }
  return match ? 0 : 1;
}
