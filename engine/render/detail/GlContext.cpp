/*
 * Creates and tears down the SDL window and its OpenGL context, and keeps track of which context
 * is live. Create starts the video subsystem, sets the attributes, makes the window and then the
 * context, and a failing step undoes the earlier ones in reverse order. Each context gets a new
 * generation number, which GL names compare with the live one before they are used or deleted. The
 * generation counters are plain globals without locking.
 */
#include "engine/render/detail/GlContext.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <vector>

namespace engine::detail {
namespace {

// 0 means that no context exists. The constructor sets it and the destructor clears it.
std::uint64_t g_liveGeneration = 0;
// Never goes back, so a later context cannot share a number with names left from an earlier one.
std::uint64_t g_lastGeneration = 0;

// Only the debug branch of CheckGlErrors uses this, hence maybe_unused.
[[maybe_unused]] const char* GlErrorName(GLenum error)
{
    switch (error) {
    case GL_INVALID_ENUM: return "GL_INVALID_ENUM";
    case GL_INVALID_VALUE: return "GL_INVALID_VALUE";
    case GL_INVALID_OPERATION: return "GL_INVALID_OPERATION";
    case GL_INVALID_FRAMEBUFFER_OPERATION: return "GL_INVALID_FRAMEBUFFER_OPERATION";
    case GL_OUT_OF_MEMORY: return "GL_OUT_OF_MEMORY";
    default: return "unknown GL error";
    }
}

// Marks every shared object mapped now (the GL driver the context pulled in among them) as never
// to be unloaded. A context made again (the next test, a new engine) then reuses the loaded
// driver instead of loading it afresh, and what the driver keeps until exit stays attributable.
void PinLoadedLibraries()
{
    std::vector<std::string> paths;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            // The main program is normally listed with an empty name and has no library path to
            // open.
            if (info->dlpi_name != nullptr && info->dlpi_name[0] != '\0') {
                static_cast<std::vector<std::string>*>(data)->emplace_back(info->dlpi_name);
            }
            // A non-zero result would end the walk at the first library.
            return 0;
        },
        &paths);
    // The returned handles are not closed, as the references are meant to last until the process
    // exits.
    for (const std::string& path : paths) {
        // NOLOAD only takes another reference to a library that is already there.
        dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

// Has to be called before any clean-up, since SDL_GetError reports the latest error and a later
// SDL call may replace it.
void Fail(const std::string& what)
{
    Log::Error("GlContext->Create: " + what + ": " + SDL_GetError());
}

}  // namespace

std::unique_ptr<GlContext> GlContext::Create(const GlContextOptions& options)
{
    if (g_liveGeneration != 0) {
        Log::Error("GlContext->Create: a context already exists");
        return nullptr;
    }
    if (options.kind == ESurfaceKind::Offscreen) {
        // Headless always means the offscreen driver, whatever the environment says.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    // Each successful start is paired with one SDL_QuitSubSystem, either on a failure path below
    // or in the destructor.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("no video driver");
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

    const bool offscreen = options.kind == ESurfaceKind::Offscreen;
    const Uint32 flags = SDL_WINDOW_OPENGL | (offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Offscreen everything is drawn into framebuffer objects, so the surface itself stays tiny.
    const int width = offscreen ? 16 : options.width;
    const int height = offscreen ? 16 : options.height;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, flags);
    if (window == nullptr) {
        Fail("no window");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // SDL also makes the new context current on this thread, which the glGetString calls below
    // depend on.
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        Fail("no OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The swap interval acts on the current context, so it is set only now: 1 waits for the
    // vertical retrace, 0 swaps at once.
    if (!offscreen) {
        SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    }
    // Must follow context creation, as the driver libraries may not be loaded before it.
    PinLoadedLibraries();
    std::unique_ptr<GlContext> result(new GlContext(window, context, options.kind));
    Log::Info(std::string("GlContext->Create: ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) + " (" + SDL_GetCurrentVideoDriver() + ")");
    return result;
}

// Incrementing before use makes the first generation 1, which leaves 0 free to mean none.
GlContext::GlContext(SDL_Window* window, void* context, ESurfaceKind kind)
    : m_window(window), m_context(context), m_kind(kind), m_generation(++g_lastGeneration)
{
    g_liveGeneration = m_generation;
}

// The live generation is cleared first, so GL names destroyed from here on drop their number
// without calling OpenGL. The context goes before its window, and the window before the video
// subsystem.
GlContext::~GlContext()
{
    g_liveGeneration = 0;
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// This is in pixels, not window units. On a high-DPI display with scale 2, a 405 x 720 window can
// report 810 x 1440.
void GlContext::DrawableSize(int& width, int& height) const { SDL_GL_GetDrawableSize(m_window, &width, &height); }

void GlContext::Swap() { SDL_GL_SwapWindow(m_window); }

std::uint64_t GlContext::CurrentGeneration() { return g_liveGeneration; }

void CheckGlErrors(const char* pass)
{
#ifdef NDEBUG
    (void)pass;
#else
    // Without a context there is nothing glGetError could ask.
    if (g_liveGeneration == 0) {
        return;
    }
    // One call returns and clears one error flag and several may be set, so the loop runs until
    // none is left.
    for (GLenum error = glGetError(); error != GL_NO_ERROR; error = glGetError()) {
        Log::Error(std::string("Renderer->") + pass + ": " + GlErrorName(error));
    }
#endif
}

}  // namespace engine::detail
