#pragma once
// OpenGL ES 3.0, the one drawing interface on the desktop, offscreen and on phones. Only src/platform/render
// includes this.

#include <GLES3/gl3.h>
