/*
 * Lofts a chain of rings into one closed, skinned mesh. Build works out a frame for every ring,
 * then walks the rings in order, laying a loop of vertices for each, bridging it to the loop
 * before and capping both ends. TubeWriter gathers the vertex arrays and triangles on the way.
 * Triangles refer to vertices by index and read their positions and normals, so a loop must be
 * laid before it is bridged or fanned.
 */
#include "engine/render/SkinTube.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace {

struct Frame {
    Vector3 along{0.f, 1.f, 0.f};
    Vector3 side{1.f, 0.f, 0.f};
    Vector3 front{0.f, 0.f, 1.f};
};

// Each ring's frame: along the tube (the direction between its neighbours), its front the given
// direction made square to that, its side completing a right-handed (side, front, along).
std::vector<Frame> FramesOf(const std::vector<SkinTube::Ring>& rings, const Vector3& front)
{
    std::vector<Frame> frames(rings.size());
    // Used when `front` runs along the tube at the very first ring; a zero `front` becomes +z so
    // that normalize never divides by zero.
    Vector3 lastFront = glm::length(front) > 1e-6f ? glm::normalize(front) : Vector3(0.f, 0.f, 1.f);
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // Clamped at both ends, where a ring has one neighbour. For centres (0,0,0), (0,1,0),
        // (1,1,0) the middle ring points along (1,1,0), splitting the bend evenly.
        const Vector3 ahead = rings[std::min(i + 1, rings.size() - 1)].centre;
        const Vector3 behind = rings[i > 0 ? i - 1 : 0].centre;
        Vector3 along = ahead - behind;
        along = glm::length(along) > 1e-6f ? glm::normalize(along) : (i > 0 ? frames[i - 1].along : Vector3(0.f, 1.f, 0.f));
        Vector3 square = front - along * glm::dot(front, along);
        // A front along the tube gives no direction: keep the previous ring's.
        square = glm::length(square) > 1e-4f ? glm::normalize(square) : lastFront - along * glm::dot(lastFront, along);
        square = glm::length(square) > 1e-6f ? glm::normalize(square) : Vector3(0.f, 0.f, 1.f);
        lastFront = square;
        frames[i] = Frame{along, glm::cross(square, along), square};
    }
    return frames;
}

// The four vertex arrays grow in step, so one index reads them all; whatever adds a vertex must
// add to each.
class TubeWriter {
public:
    explicit TubeWriter(int segments) : m_segments(segments) {}

    // One loop of segments + 1 vertices (the first repeated with u = 1 for the uv seam), scaled
    // across and moved along the tube; the normal leans along the tube by `lean` (caps).
    int AddLoop(const SkinTube::Ring& ring, const Frame& frame, float scale, float offset, float lean, float v)
    {
        const int first = static_cast<int>(m_vertices.size());
        for (int j = 0; j <= m_segments; ++j) {
            const float angle = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(m_segments);
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            m_vertices.push_back(ring.centre + frame.along * offset +
                                 (frame.side * (ring.radii.x * c) + frame.front * (ring.radii.y * s)) * scale);
            // Dividing by the radii gives the ellipse's true normal: with radii 2 and 1 at 45
            // degrees the vertex lies towards (2, 1) but the normal points towards (1, 2). The
            // floor keeps a zero radius from dividing by zero.
            const Vector3 radial = glm::normalize(frame.side * (c / std::max(ring.radii.x, 1e-5f)) +
                                                  frame.front * (s / std::max(ring.radii.y, 1e-5f)));
            m_normals.push_back(glm::normalize(radial * (1.f - std::abs(lean)) + frame.along * lean));
            AddCommon(ring, static_cast<float>(j) / static_cast<float>(m_segments), v);
        }
        return first;
    }

    int AddPole(const SkinTube::Ring& ring, const Frame& frame, float offset, float v)
    {
        m_vertices.push_back(ring.centre + frame.along * offset);
        m_normals.push_back(frame.along * (offset < 0.f ? -1.f : 1.f));
        AddCommon(ring, 0.5f, v);
        return static_cast<int>(m_vertices.size()) - 1;
    }

    // j + 1 needs no wrapping round, because each loop's repeated last vertex closes it.
    void Bridge(int loopA, int loopB)
    {
        for (int j = 0; j < m_segments; ++j) {
            Triangle(loopA + j, loopA + j + 1, loopB + j + 1);
            Triangle(loopA + j, loopB + j + 1, loopB + j);
        }
    }

    void Fan(int loop, int pole)
    {
        for (int j = 0; j < m_segments; ++j) {
            Triangle(loop + j, loop + j + 1, pole);
        }
    }

    // Callable only on an rvalue, since it moves the arrays out and leaves the writer spent.
    Mesh Finish() &&
    {
        Mesh mesh("SkinTube");
        mesh.SetVertices(std::move(m_vertices));
        mesh.SetNormals(std::move(m_normals));
        mesh.SetUv(std::move(m_uv));
        mesh.SetTriangles(std::move(m_triangles));
        mesh.SetBoneWeights(std::move(m_weights));
        mesh.RecalculateBounds();
        return mesh;
    }

private:
    void AddCommon(const SkinTube::Ring& ring, float u, float v)
    {
        m_uv.emplace_back(ring.uvRegion.x + u * ring.uvRegion.width, ring.uvRegion.y + v * ring.uvRegion.height);
        m_weights.push_back(ring.weight);
    }

    // Wound so the face points the way its vertices' normals do: outward.
    void Triangle(int a, int b, int c)
    {
        const auto at = [this](int i) { return m_vertices[static_cast<std::size_t>(i)]; };
        const Vector3 face = glm::cross(at(b) - at(a), at(c) - at(a));
        const Vector3 outward = m_normals[static_cast<std::size_t>(a)] + m_normals[static_cast<std::size_t>(b)] +
                                m_normals[static_cast<std::size_t>(c)];
        // Callers may pass corners in either order, which lets the start cap, built backwards
        // along the tube, share Bridge and Fan with the end cap.
        if (glm::dot(face, outward) < 0.f) {
            std::swap(b, c);
        }
        m_triangles.insert(m_triangles.end(), {a, b, c});
    }

    int m_segments;
    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector2> m_uv;
    std::vector<BoneWeight> m_weights;
    std::vector<int> m_triangles;
};

bool SameRegion(const Rect& a, const Rect& b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }

// A rounded end: two narrowing loops and a pole, bulging out by most of the ring's smaller radius.
void AddCap(TubeWriter& writer, int edgeLoop, const SkinTube::Ring& ring, Frame frame, bool atStart, float v)
{
    const float direction = atStart ? -1.f : 1.f;
    // Taking the smaller radius keeps a flat ring from growing a long snout: radii 0.2 and 0.1
    // give a depth of 0.085.
    const float depth = 0.85f * std::min(ring.radii.x, ring.radii.y);
    int previous = edgeLoop;
    // Follows a quarter circle: at 30 degrees the loop has 0.87 of the ring's size and sits at
    // half the depth, at 60 degrees half the size at 0.87 of the depth.
    for (const float angle : {glm::pi<float>() / 6.f, glm::pi<float>() / 3.f}) {
        const int loop = writer.AddLoop(ring, frame, std::cos(angle), direction * depth * std::sin(angle), direction * std::sin(angle), v);
        writer.Bridge(previous, loop);
        previous = loop;
    }
    writer.Fan(previous, writer.AddPole(ring, frame, direction * depth, v));
}

}  // namespace

Mesh SkinTube::Build(const std::vector<Ring>& rings, const Vector3& front, int segments)
{
    if (rings.size() < 2) {
        return Mesh("SkinTube");
    }
    segments = std::max(segments, 3);
    const std::vector<Frame> frames = FramesOf(rings, front);
    TubeWriter writer(segments);
    int previousLoop = -1;
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        // A run of rings shares the uv region of its first ring; v goes 0..1 along the run.
        std::size_t runEnd = runStart;
        // The run includes the first ring of the next region, so the skin up to the seam stays in
        // the old one. Regions A A B B give rings 0 to 2 with v 0, 0.5, 1, then rings 2 to 3 with
        // v 0, 1.
        while (runEnd + 1 < rings.size() && (runEnd == runStart || SameRegion(rings[runEnd].uvRegion, rings[runStart].uvRegion))) {
            ++runEnd;
        }
        const float v = static_cast<float>(i - runStart) / static_cast<float>(std::max<std::size_t>(runEnd - runStart, 1));
        Ring laid = rings[i];
        laid.uvRegion = rings[runStart].uvRegion;
        const int loop = writer.AddLoop(laid, frames[i], 1.f, 0.f, 0.f, v);
        if (previousLoop >= 0) {
            writer.Bridge(previousLoop, loop);
        } else {
            AddCap(writer, loop, laid, frames[i], true, v);
        }
        previousLoop = loop;
        if (i == runEnd && i + 1 < rings.size()) {
            // The seam: the same ring again, starting the next run's region.
            runStart = i;
            Ring next = rings[i];
            // Not bridged to the loop just laid, which lies in the same place; the next ring
            // bridges to this one.
            previousLoop = writer.AddLoop(next, frames[i], 1.f, 0.f, 0.f, 0.f);
        }
        if (i + 1 == rings.size()) {
            AddCap(writer, loop, laid, frames[i], false, v);
        }
    }
    return std::move(writer).Finish();
}
