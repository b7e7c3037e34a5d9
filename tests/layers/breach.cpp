// A source that breaks a layer's wall: built once for each breach in CMakeLists.txt, as a source
// of the layer named there, with BREACH the header that layer may not include.
#include BREACH
