/*
 * Looks up the address of each listed OpenGL function through SDL.
 */
#include "engine/render/gl/GlApi.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace Engine::Gl {

bool Api::Load() {
    bool ok = true;
// A missing function is logged and the loop of lookups goes on, so one run reports them all.
#define BOWLING_GL_LOAD(type, fn)                                    \
    fn = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #fn));    \
    if (!fn) {                                                       \
        Debug::LogError("OpenGL: entry point gl" #fn " is missing"); \
        ok = false;                                                  \
    }
    BOWLING_GL_FUNCTIONS(BOWLING_GL_LOAD)
#undef BOWLING_GL_LOAD
    return ok;
}

}  // namespace Engine::Gl
