/*
 * Generates primitive meshes from formulas and merges placed meshes into one. A shape collects its
 * vertices, normals, uv and indices in a local Surface through Revolve, Face or Fan, then hands
 * the arrays over with ToMesh. These generators append and offset their indices by the vertices
 * already there, so several calls can share one Surface, as in Box and Cone. Build works on the
 * parts stored by Add: it moves each into the combined space, rebases its indices and gathers them
 * by target submesh.
 */
#include "engine/render/MeshBuilder.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr float Pi = glm::pi<float>();

struct Surface {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // The generators add vertices only through here, which keeps the three arrays equally long, so
    // one index addresses position, normal and uv alike.
    int AddVertex(const Vector3& position, const Vector3& normal, const Vector2& texture)
    {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<int>(vertices.size()) - 1;
    }

    // Moves the arrays out, so it has to be the last call on a Surface.
    Mesh ToMesh(std::string name)
    {
        Mesh mesh(std::move(name));
        mesh.SetVertices(std::move(vertices));
        mesh.SetNormals(std::move(normals));
        mesh.SetUv(std::move(uv));
        mesh.SetTriangles(std::move(triangles));
        mesh.RecalculateBounds();
        return mesh;
    }
};

struct SurfacePoint {
    Vector3 position;
    Vector3 normal;
};

// A grid of (rings + 1) x (segments + 1) vertices around +Y; ring 0 is the bottom. The seam
// column is doubled so uv runs 0..1 all round. Winding keeps cross(b - a, c - a) outward.
void Revolve(Surface& surface, int rings, int segments, const std::function<SurfacePoint(float ring, float angle)>& point)
{
    const int first = static_cast<int>(surface.vertices.size());
    for (int i = 0; i <= rings; ++i) {
        // Dividing equal values gives exactly 1 on the last ring, which RingScale relies on to
        // recognise the top pole. rings and segments must be at least 1, since both are divisors.
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        for (int j = 0; j <= segments; ++j) {
            const float s = static_cast<float>(j) / static_cast<float>(segments);
            const SurfacePoint p = point(t, s * 2.f * Pi);
            surface.AddVertex(p.position, p.normal, Vector2(s, t));
        }
    }
    const int stride = segments + 1;
    for (int i = 0; i < rings; ++i) {
        for (int j = 0; j < segments; ++j) {
            // With 12 segments the stride is 13, so on an empty surface i = 1, j = 2 gives a = 15,
            // b = 28, c = 16, d = 29: b is one ring up, c one segment on. At a pole, one triangle
            // of the pair has two corners on the same point and covers no area.
            const int a = first + i * stride + j;
            const int b = a + stride;
            const int c = a + 1;
            const int d = b + 1;
            surface.triangles.insert(surface.triangles.end(), {a, b, c, c, b, d});
        }
    }
}

// One flat rectangle; u and v are half-extents with cross(u, v) = -normal.
void Face(Surface& surface, const Vector3& center, const Vector3& u, const Vector3& v, int columns, int rows)
{
    // The operands are swapped against (u, v): u along +X and v along +Y give -Z, the way Quad
    // faces.
    const Vector3 normal = glm::normalize(glm::cross(v, u));
    const int first = static_cast<int>(surface.vertices.size());
    for (int i = 0; i <= columns; ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(columns);
        for (int j = 0; j <= rows; ++j) {
            const float t = static_cast<float>(j) / static_cast<float>(rows);
            surface.AddVertex(center + u * (2.f * s - 1.f) + v * (2.f * t - 1.f), normal, Vector2(s, t));
        }
    }
    // Vertices are stored column by column, so a step along v moves the index by 1 and a step
    // along u by rows + 1. A 1 x 1 face has a = 0, b = 1, c = 3, d = 2.
    const int stride = rows + 1;
    for (int i = 0; i < columns; ++i) {
        for (int j = 0; j < rows; ++j) {
            const int a = first + i * stride + j;   // (s, t)
            const int b = a + 1;                    // (s, t + 1)
            const int c = a + stride + 1;           // (s + 1, t + 1)
            const int d = a + stride;               // (s + 1, t)
            surface.triangles.insert(surface.triangles.end(), {a, b, c, a, c, d});
        }
    }
}

// A flat fan of `segments` triangles; `around(angle)` gives a rim point, and `reverse` flips the
// winding so the fan faces the other way.
void Fan(Surface& surface, const Vector3& center, const Vector3& normal, int segments, bool reverse,
         const std::function<Vector3(float angle)>& around)
{
    // Hub and rim are new vertices with the flat normal, so the base of a cone does not share
    // shading with its side. The rim's first point is repeated at the end, which lets the last
    // triangle use k + 1 like the others.
    const int hub = surface.AddVertex(center, normal, Vector2(0.5f, 0.5f));
    const int first = static_cast<int>(surface.vertices.size());
    for (int k = 0; k <= segments; ++k) {
        const float angle = static_cast<float>(k) / static_cast<float>(segments) * 2.f * Pi;
        surface.AddVertex(around(angle), normal, Vector2(0.5f + 0.5f * std::cos(angle), 0.5f + 0.5f * std::sin(angle)));
    }
    for (int k = 0; k < segments; ++k) {
        const int here = first + k;
        const int next = first + k + 1;
        // On a rim turning from +X to +Z, the order hub, here, next faces -Y, as the cone's base
        // needs. On one turning from +X to +Y it faces +Z, so Disc asks for the reverse.
        surface.triangles.insert(surface.triangles.end(), reverse ? std::initializer_list<int>{hub, next, here}
                                                                  : std::initializer_list<int>{hub, here, next});
    }
}

int AtLeast(int value, int minimum) { return std::max(value, minimum); }

// cos(latitude), exactly 0 on the first and last ring, so the poles are single points and the
// triangles meeting there are exactly flat rather than slivers of random facing.
float RingScale(float latitude, float t) { return t <= 0.f || t >= 1.f ? 0.f : std::cos(latitude); }

}  // namespace

Mesh MeshBuilder::Capsule(float radius0, float radius1, float length, int segments)
{
    segments = AtLeast(segments, 3);
    // 12 segments give 3 rings per cap and 7 steps in all: rings 0 to 3 lie on the bottom sphere,
    // 4 to 7 on the top one. Rings 3 and 4 are both at latitude 0, and the step between them forms
    // the side.
    const int capRings = AtLeast(segments / 4, 2);
    const int rings = 2 * capRings + 1;   // bottom cap, one band along the length, top cap
    Surface surface;
    Revolve(surface, rings, segments, [=](float t, float angle) {
        // t arrives as ring / rings in floating point; rounding recovers the whole number where
        // truncation could land one too low.
        const int ring = static_cast<int>(std::lround(t * static_cast<float>(rings)));
        const bool bottom = ring <= capRings;
        // Latitude from -90 (bottom pole) to 0 on the bottom cap, 0 to 90 on the top cap.
        const float latitude = bottom ? (static_cast<float>(ring) / static_cast<float>(capRings) - 1.f) * 0.5f * Pi
                                      : static_cast<float>(ring - capRings - 1) / static_cast<float>(capRings) * 0.5f * Pi;
        const float radius = bottom ? radius0 : radius1;
        const float centerY = bottom ? 0.f : length;
        const float scale = RingScale(latitude, t);
        // Has unit length, so it serves both as the normal and, times the radius, as the offset
        // from the cap's centre.
        const Vector3 direction(scale * std::cos(angle), std::sin(latitude), scale * std::sin(angle));
        return SurfacePoint{Vector3(0.f, centerY, 0.f) + direction * radius, direction};
    });
    return surface.ToMesh("Capsule");
}

Mesh MeshBuilder::Sphere(float radius, int segments)
{
    Mesh mesh = Ellipsoid(Vector3(radius), segments);
    mesh.SetName("Sphere");
    return mesh;
}

Mesh MeshBuilder::Ellipsoid(const Vector3& radii, int segments)
{
    segments = AtLeast(segments, 3);
    // Half as many rings as segments keeps the angular steps even: 12 segments are 30 degrees
    // apart, and 6 rings split the 180 degrees from pole to pole into 30 as well.
    const int rings = AtLeast(segments / 2, 2);
    Surface surface;
    Revolve(surface, rings, segments, [=](float t, float angle) {
        const float latitude = (t - 0.5f) * Pi;
        const float ring = RingScale(latitude, t);
        const Vector3 unit(ring * std::cos(angle), std::sin(latitude), ring * std::sin(angle));
        // An ellipsoid's normal follows unit / radii, not the direction from the centre: with
        // radii (2, 1, 1), unit (0.71, 0.71, 0) gives (0.35, 0.71, 0) before normalizing. The
        // lower bound avoids dividing by a zero radius.
        const Vector3 normal = unit / glm::max(radii, Vector3(1e-6f));
        return SurfacePoint{unit * radii, glm::normalize(normal)};
    });
    return surface.ToMesh("Ellipsoid");
}

Mesh MeshBuilder::Box(const Vector3& size)
{
    const Vector3 h = size * 0.5f;
    // The signs in the calls below make cross(v, u) point away from the centre: for +X, cross(y,
    // z) = +X. Each face brings its own four vertices, 24 in all, so the edges stay sharp.
    const Vector3 x(h.x, 0.f, 0.f), y(0.f, h.y, 0.f), z(0.f, 0.f, h.z);
    Surface surface;
    Face(surface, -z, x, y, 1, 1);    // -Z
    Face(surface, z, -x, y, 1, 1);    // +Z
    Face(surface, x, z, y, 1, 1);     // +X
    Face(surface, -x, -z, y, 1, 1);   // -X
    Face(surface, y, x, z, 1, 1);     // +Y
    Face(surface, -y, x, -z, 1, 1);   // -Y
    return surface.ToMesh("Box");
}

Mesh MeshBuilder::Quad(const Vector2& size)
{
    Surface surface;
    Face(surface, Vector3(0.f), Vector3(size.x * 0.5f, 0.f, 0.f), Vector3(0.f, size.y * 0.5f, 0.f), 1, 1);
    return surface.ToMesh("Quad");
}

Mesh MeshBuilder::Disc(float radius, int segments)
{
    segments = AtLeast(segments, 3);
    Surface surface;
    Fan(surface, Vector3(0.f), Vector3(0.f, 0.f, -1.f), segments, true,
        [radius](float angle) { return Vector3(radius * std::cos(angle), radius * std::sin(angle), 0.f); });
    return surface.ToMesh("Disc");
}

Mesh MeshBuilder::Cone(float radius, float height, int segments)
{
    segments = AtLeast(segments, 3);
    Surface surface;
    const float slant = std::hypot(radius, height);
    Revolve(surface, 1, segments, [=](float t, float angle) {
        // Perpendicular to the slope: radius 3 and height 4 give a slant of 5 and, at angle 0, the
        // normal (0.8, 0.6, 0). A cone with both at 0 has no slope, so a fixed vector avoids the
        // division.
        const Vector3 normal = slant > 0.f ? Vector3(height * std::cos(angle), radius, height * std::sin(angle)) / slant
                                           : Vector3(0.f, 1.f, 0.f);
        const float ringRadius = radius * (1.f - t);
        return SurfacePoint{Vector3(ringRadius * std::cos(angle), height * t, ringRadius * std::sin(angle)), normal};
    });
    Fan(surface, Vector3(0.f), Vector3(0.f, -1.f, 0.f), segments, false,
        [radius](float angle) { return Vector3(radius * std::cos(angle), 0.f, radius * std::sin(angle)); });
    return surface.ToMesh("Cone");
}

Mesh MeshBuilder::Plane(const Vector2& size, int subdivisions)
{
    subdivisions = AtLeast(subdivisions, 1);
    Surface surface;
    Face(surface, Vector3(0.f), Vector3(size.x * 0.5f, 0.f, 0.f), Vector3(0.f, 0.f, size.y * 0.5f), subdivisions, subdivisions);
    return surface.ToMesh("Plane");
}

// Call order becomes the vertex order of the combined mesh.
void MeshBuilder::Add(const Mesh& part, const Part& how) { m_parts.push_back(Placed{part, how}); }

Mesh MeshBuilder::Build(std::string name, std::vector<Matrix4x4> bindPoses) const
{
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<BoneWeight> weights;
    std::vector<std::vector<int>> subMeshes;
    // Weights count only when there is one for each vertex; a list of another length is treated as
    // none.
    const auto ownWeights = [](const Mesh& mesh) { return !mesh.GetBoneWeights().empty() && mesh.GetBoneWeights().size() == static_cast<std::size_t>(mesh.GetVertexCount()); };
    // Decided before the loop because weights must run parallel to vertices: once one part is
    // skinned, the others have to add entries too. If none is, the array stays empty.
    const bool skinned = std::any_of(m_parts.begin(), m_parts.end(), [&](const Placed& p) { return p.how.bone >= 0 || ownWeights(p.mesh); });
    for (const Placed& placed : m_parts) {
        const Mesh& mesh = placed.mesh;
        const Part& how = placed.how;
        const int base = static_cast<int>(vertices.size());
        // The inverse transpose keeps normals perpendicular under uneven scale: stretching x by 2
        // turns (1, 1, 0) into (0.5, 1, 0), where the placement itself would give (2, 1, 0).
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(how.placement)));
        const auto generated = mesh.GpuVertices();
        const bool blended = ownWeights(mesh);
        for (std::size_t i = 0; i < generated.size(); ++i) {
            const auto& v = generated[i];
            vertices.push_back(Vector3(how.placement * glm::vec4(v.position, 1.f)));
            const Vector3 n = normalMatrix * v.normal;
            normals.push_back(glm::length(n) > 0.f ? glm::normalize(n) : n);
            // With a region starting at x = 0.5 and 0.25 wide, u = 0.4 becomes 0.6.
            uv.push_back(Vector2(how.uvRegion.x + v.uv.x * how.uvRegion.width, how.uvRegion.y + v.uv.y * how.uvRegion.height));
            colors.push_back(Color(v.color.r * how.color.r, v.color.g * how.color.g, v.color.b * how.color.b, v.color.a * how.color.a));
            // Own weights win over how.bone. Their bone indices are copied unchanged, so they must
            // already match the bind poses given to Build.
            if (blended) {
                weights.push_back(mesh.GetBoneWeights()[i]);  // a skin blended over its own bones
            } else if (skinned) {
                // A part without a bone gets no weight: it follows the renderer's own transform.
                BoneWeight weight;
                weight.boneIndex0 = std::max(how.bone, 0);
                weight.weight0 = how.bone >= 0 ? 1.f : 0.f;
                weights.push_back(weight);
            }
        }
        // All submeshes of a part go into the single one it names, and a negative number counts as
        // 0. Naming 2 first also creates 0 and 1 as empty lists.
        const auto subMesh = static_cast<std::size_t>(std::max(how.subMesh, 0));
        if (subMeshes.size() <= subMesh) {
            subMeshes.resize(subMesh + 1);
        }
        for (int sub = 0; sub < mesh.GetSubMeshCount(); ++sub) {
            for (int index : mesh.GetTriangles(sub)) {
                // base is the vertex count before this part: after a box of 24 vertices, index 5
                // becomes 29. This needs GpuVertices to keep the order that the indices refer to.
                subMeshes[subMesh].push_back(base + index);
            }
        }
    }
    Mesh result(std::move(name));
    result.SetVertices(std::move(vertices));
    result.SetNormals(std::move(normals));
    result.SetUv(std::move(uv));
    result.SetColors(std::move(colors));
    // A builder without parts still declares one submesh.
    result.SetSubMeshCount(static_cast<int>(std::max<std::size_t>(subMeshes.size(), 1)));
    for (std::size_t i = 0; i < subMeshes.size(); ++i) {
        result.SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    }
    result.SetBoneWeights(std::move(weights));
    result.SetBindPoses(std::move(bindPoses));
    result.RecalculateBounds();
    return result;
}
