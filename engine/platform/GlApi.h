#pragma once
// The OpenGL 3.3 core entry points, linked straight from libGL (Mesa and the vendor drivers
// export every core function), so no loader is needed. Only engine/platform includes this.
// In a page the same calls are WebGL2's, which is OpenGL ES 3.0.
#ifdef __EMSCRIPTEN__
#include <GLES3/gl3.h>
#else
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/glcorearb.h>
#endif
