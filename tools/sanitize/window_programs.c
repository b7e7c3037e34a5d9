// Linked into every program with a window in a sanitizer build (engine/platform/sdl). Two things
// the system's GL driver (Mesa) needs from the sanitizers, and one the message bus library
// needs under an X server, so that what they report is ours:
//
//   dlclose                   does nothing: no library is unloaded before the program exits
//   __asan_default_options    LeakSanitizer leaves the driver's dynamic thread storage alone
//   noSessionBusLaunched      with no session bus named, none is started for the program
//
// LeakSanitizer looks for leaks at exit. Mesa keeps what it allocates reachable only from its own
// globals and is unloaded with the last window's GL library; from then on all of it looks leaked,
// with a stack LeakSanitizer can no longer name, and the real leaks of our own code drown in it.
// Kept loaded, the driver's memory stays reachable, so no report has to be suppressed and a leak
// that is reported is ours. A program that reopens its window gets the same driver back, as it
// does whenever another handle keeps it loaded.
//
// The thread storage of a library opened at run time (Mesa's) is found by watching
// __tls_get_addr, and the sanitizers of this compiler take some of glibc's blocks for an older
// glibc's layout, depending only on where the block happens to land: the leak check at exit then
// reads a range that is not there and dies ("Tracer caught signal 11") on one install path and
// not on another. Our code keeps no heap memory reachable only from dynamic thread storage, so
// it is not scanned. ASAN_OPTIONS given at run time still add to this.
#include <dlfcn.h>
#include <stdlib.h>

int dlclose(void* handle) {
  (void)handle;
  return 0;
}

const char* __asan_default_options(void) {
  return "intercept_tls_get_addr=0";
}

// SDL asks libdbus for the session bus under X11 (for input methods and the screensaver). With
// none named, as under xvfb-run, libdbus starts one through the X server (dbus-launch), and when
// that fails it loses the buffer it read the answer into: LeakSanitizer reports 1 kB in libdbus
// and the program exits 1. Naming no bus at all ("disabled:") leaves SDL without one, as it is
// offscreen; a bus the environment names is still used. Set before main, so before SDL reads it.
__attribute__((constructor)) static void noSessionBusLaunched(void) {
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}
