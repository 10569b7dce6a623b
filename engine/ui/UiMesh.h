#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <cstdint>
#include <memory>
#include <vector>

class Texture;

// Triangles of one interface element in its local space (pixels from the pivot), with texture
// coordinates and vertex colours; the canvas renderer places them on the screen.
struct UiMesh {
    struct Vertex {
        Vector2 position{0.f};
        Vector2 uv{0.f};
        Color color{1.f, 1.f, 1.f, 1.f};
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    // A rectangle with the texture region `uv` stretched over it.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color);
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    [[nodiscard]] bool IsEmpty() const { return indices.empty(); }
    void Clear();
};

// One piece of an element's drawing: triangles and the texture they sample (none: plain colour).
struct UiMeshPart {
    UiMesh mesh;
    std::shared_ptr<Texture> texture;
    bool additive = false;   // adds to what is behind instead of blending by alpha (glows)
};
