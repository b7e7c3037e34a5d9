// The one place the PNG writer's code is compiled on Android (see dependencies.cmake).
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include "stb_image_write.h"
