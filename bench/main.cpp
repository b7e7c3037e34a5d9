// zombie_bench: the frame, start-up, scene, memory and store figures (see each *_bench.cpp).
#include "bench/figures.h"

int main(int argc, char** argv) {
  return bench::benchMain(argc, argv);
}
