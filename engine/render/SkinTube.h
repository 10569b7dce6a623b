#pragma once
#include "engine/math/Rect.h"
#include "engine/render/Mesh.h"

#include <vector>

// A smooth skin lofted through a chain of elliptical rings (a limb or a torso from the hips to the
// neck), each ring bound to up to four bones so the skin bends smoothly at the joints. The ends are
// closed with rounded caps. Rings of a new uv region start a seam: the ring is laid twice, with the
// same place and normals, so the surface stays smooth while each region maps into its own uv cell.
class SkinTube {
public:
    struct Ring {
        Vector3 centre{0.f};
        Vector2 radii{0.05f};           // across the tube: sideways and towards `front`
        BoneWeight weight;              // indices into the renderer's bones
        Rect uvRegion{0.f, 0.f, 1.f, 1.f};
    };

    // Rings in order along the tube (at least two, each ring apart from the last); `front` is the
    // direction each ring's second radius points to (projected across the tube). Triangles wind
    // outward; around each ring `segments` vertices (at least 3).
    [[nodiscard]] static Mesh Build(const std::vector<Ring>& rings, const Vector3& front, int segments);
};
