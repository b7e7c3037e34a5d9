// Linked into every program with a window in a sanitizer build (engine/platform/sdl): no
// library is unloaded before the program exits.
//
// LeakSanitizer looks for leaks at exit. The system's GL driver (Mesa) keeps what it allocates
// reachable only from its own globals and is unloaded with the last window's GL library; from
// then on all of it looks leaked, with a stack LeakSanitizer can no longer name, and the real
// leaks of our own code drown in it. Kept loaded, the driver's memory stays reachable, so no
// report has to be suppressed and a leak that is reported is ours. A program that reopens its
// window gets the same driver back, as it does whenever another handle keeps it loaded.
#include <dlfcn.h>

int dlclose(void* handle) {
  (void)handle;
  return 0;
}
