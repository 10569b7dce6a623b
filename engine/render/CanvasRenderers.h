#pragma once
#include <cstdint>

class UiDrawList;

// Implemented by whoever draws screen-space canvases (the UI module, overlays). The render step
// calls every registered renderer after all cameras, by order, then by registration.
class ICanvasRenderer {
public:
    virtual ~ICanvasRenderer() = default;
    virtual void RenderCanvases(UiDrawList& drawList) = 0;
};

// Unregisters its renderer when it dies; keep it next to the renderer.
class [[nodiscard]] CanvasRendererRegistration {
public:
    CanvasRendererRegistration() = default;
    ~CanvasRendererRegistration();
    CanvasRendererRegistration(CanvasRendererRegistration&& other) noexcept;
    CanvasRendererRegistration& operator=(CanvasRendererRegistration&& other) noexcept;
    CanvasRendererRegistration(const CanvasRendererRegistration&) = delete;
    CanvasRendererRegistration& operator=(const CanvasRendererRegistration&) = delete;

private:
    friend class CanvasRenderers;
    explicit CanvasRendererRegistration(std::uint64_t id) : m_id(id) {}
    std::uint64_t m_id = 0;
};

class CanvasRenderers {
public:
    static CanvasRendererRegistration Register(ICanvasRenderer& renderer, int order = 0);
    static void RenderAll(UiDrawList& drawList);
    [[nodiscard]] static int Count();

private:
    friend class CanvasRendererRegistration;
    static void Unregister(std::uint64_t id);
};
