#pragma once
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace engine::detail {

enum class ESurfaceKind { Window, Offscreen };

struct GlContextOptions {
    ESurfaceKind kind = ESurfaceKind::Offscreen;
    int width = 405;   // window client size; the offscreen surface is never shown
    int height = 720;
    std::string title = "Ballet";
    bool vsync = true;
};

// One SDL window (hidden when offscreen) with an OpenGL 3.3 core context whose functions libepoxy
// resolves. Exactly one exists at a time; GL names record the generation of the context that made
// them, so a name outliving its context is never passed to a newer one.
class GlContext {
public:
    // Null, with a log line, when SDL or the driver cannot give a context.
    static std::unique_ptr<GlContext> Create(const GlContextOptions& options);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    [[nodiscard]] SDL_Window* Window() const { return m_window; }
    [[nodiscard]] ESurfaceKind Kind() const { return m_kind; }
    [[nodiscard]] std::uint64_t Generation() const { return m_generation; }
    void DrawableSize(int& width, int& height) const;
    void Swap();

    // The generation of the live context, 0 when none exists.
    [[nodiscard]] static std::uint64_t CurrentGeneration();

private:
    GlContext(SDL_Window* window, void* context, ESurfaceKind kind);

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    ESurfaceKind m_kind;
    std::uint64_t m_generation = 0;
};

// Logs "Renderer-><pass>: <GL error>" for every pending GL error (debug builds only).
void CheckGlErrors(const char* pass);

}  // namespace engine::detail
