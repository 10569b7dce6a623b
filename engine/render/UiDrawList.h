#pragma once
#include "engine/render/Texture.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

struct UiVertex {
    Vector2 position{0.f};   // logical screen pixels, bottom-left origin
    Vector2 uv{0.f};
    Color color{1.f, 1.f, 1.f, 1.f};
};

// What screen-space canvases draw, in order: textured, tinted triangles over the logical screen,
// alpha-blended (or added, for glows), optionally clipped to a screen rectangle (a rect mask). Filled by canvas
// renderers each frame and drawn after every camera.
class UiDrawList {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;   // null draws untextured
        std::optional<Rect> clip;
        bool additive = false;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void SetClipRect(std::optional<Rect> clip) { m_clip = clip; }
    [[nodiscard]] const std::optional<Rect>& GetClipRect() const { return m_clip; }

    // corners: bottom-left, top-left, top-right, bottom-right; uv: the texture region drawn.
    void AddQuad(const std::array<Vector2, 4>& corners, const Rect& uv, const Color& color,
                 const std::shared_ptr<Texture>& texture);
    // Triangles indexing `vertices` (sliced and filled images, custom shapes).
    void AddTriangles(std::span<const UiVertex> vertices, std::span<const std::uint32_t> indices,
                      const std::shared_ptr<Texture>& texture, bool additive = false);

    [[nodiscard]] const std::vector<UiVertex>& Vertices() const { return m_vertices; }
    [[nodiscard]] const std::vector<std::uint32_t>& Indices() const { return m_indices; }
    [[nodiscard]] const std::vector<Batch>& Batches() const { return m_batches; }
    [[nodiscard]] bool IsEmpty() const { return m_batches.empty(); }
    void Clear();

private:
    Batch& BatchFor(const std::shared_ptr<Texture>& texture, bool additive);

    std::vector<UiVertex> m_vertices;
    std::vector<std::uint32_t> m_indices;
    std::vector<Batch> m_batches;
    std::optional<Rect> m_clip;
};
