/*
 * Turns the JSON description of a mesh into one Mesh, either bound to bones or only placed by
 * them. Load keeps the parsed JSON, and Build walks it anew on each call, because the result
 * depends on where the bones stand at that moment. Build sends a tube to BuildTube and the other
 * shapes to MakeShape, merges the results in a MeshBuilder and notes the vertex range each part
 * received. Blend shapes come last, since AddBend needs the merged vertices and those ranges. A
 * part that cannot be used is skipped and the rest still builds.
 */
#include "engine/render/BoneMeshFile.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/SkinTube.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

struct BoneMeshInfluenceFields {
    std::string bone;
    // BuildTube clamps this to 0..1 and to whatever the ring's earlier shares have left.
    float weight = 0.f;
};
JSON_FIELDS(BoneMeshInfluenceFields, bone, weight);

struct BoneMeshRingFields {
    std::string bone;
    Vector3 p{0.f};
    Vector2 radii{0.05f};
    std::vector<BoneMeshInfluenceFields> blend;  // other bones' shares; the ring's bone keeps the rest
    Vector4 uv{0.f};                             // none (zero size): the previous ring's
};
JSON_FIELDS(BoneMeshRingFields, bone, p, radii, blend, uv);

// One flat set of fields serves all shapes: MakeShape or BuildTube reads those its shape needs and
// ignores the rest.
struct BoneMeshPartFields {
    std::string shape = "box";
    std::string bone;
    float radius0 = 0.05f;
    float radius1 = 0.05f;
    float length = 0.1f;
    float radius = 0.05f;
    Vector3 radii{0.05f};
    Vector3 size{0.1f};
    Vector2 extent{0.1f};
    float height = 0.1f;
    int segments = 12;
    Vector3 p{0.f};
    Vector3 r{0.f};
    Vector3 s{1.f};
    std::string color = "#ffffff";
    Vector4 uv{0.f, 0.f, 1.f, 1.f};
    int subMesh = 0;
    std::vector<BoneMeshRingFields> rings;  // a "tube"
    Vector3 front{0.f, 0.f, 1.f};
};
JSON_FIELDS(BoneMeshPartFields, shape, bone, radius0, radius1, length, radius, radii, size, extent, height, segments, p, r, s,
            color, uv, subMesh, rings, front);

struct BoneMeshBlendFields {
    std::string name;
    // Indices into the file's "parts" array, counted from 0. Parts that were left out still count.
    std::vector<int> parts;
    float bendY = 0.f;
};
JSON_FIELDS(BoneMeshBlendFields, name, parts, bendY);

namespace {
using Json = nlohmann::ordered_json;

// Counts a file gives are capped far above what a part needs, so a damaged file cannot ask for
// more memory than a device has.
constexpr int MaxSegments = 128;        // a curved shape's segments round
constexpr int MaxPlaneSegments = 256;   // a plane's subdivisions a side
constexpr int MaxSubMesh = 15;          // the highest sub-mesh index
constexpr int MaxVertices = 1'000'000;  // of one mesh file, all parts together
constexpr std::size_t MaxBlendShapes = 64;

// Limits only from above. Callers that need a lower bound apply std::max themselves, so a negative
// count passes through here unchanged.
int Capped(int value, int cap, const std::string& what)
{
    if (value <= cap) {
        return value;
    }
    Log::Warning("BoneMeshFile->Build: " + what + " " + std::to_string(value) + " capped to " + std::to_string(cap));
    return cap;
}

// Takes the part by value because the segment count is capped in place. None means the shape name
// is unknown; "tube" never gets here, since Build handles it first.
std::optional<Mesh> MakeShape(BoneMeshPartFields part, const std::string& partName)
{
    part.segments = Capped(part.segments, part.shape == "plane" ? MaxPlaneSegments : MaxSegments, partName + ": segments");
    // Curved shapes need at least a triangle round, while a plane may have a single subdivision
    // and so reads part.segments with its own floor. A count of 0 gives a sphere 3 segments and a
    // plane 1; a count of 500 gives them 128 and 256.
    const int segments = std::max(part.segments, 3);
    if (part.shape == "capsule") {
        return MeshBuilder::Capsule(part.radius0, part.radius1, part.length, segments);
    }
    if (part.shape == "sphere") {
        return MeshBuilder::Sphere(part.radius, segments);
    }
    if (part.shape == "ellipsoid") {
        return MeshBuilder::Ellipsoid(part.radii, segments);
    }
    if (part.shape == "box") {
        return MeshBuilder::Box(part.size);
    }
    if (part.shape == "disc") {
        return MeshBuilder::Disc(part.radius, segments);
    }
    if (part.shape == "cone") {
        return MeshBuilder::Cone(part.radius, part.height, segments);
    }
    if (part.shape == "quad") {
        return MeshBuilder::Quad(part.extent);
    }
    if (part.shape == "plane") {
        return MeshBuilder::Plane(part.extent, std::max(part.segments, 1));
    }
    return std::nullopt;
}

// The matrix scales first, then rotates, then moves, so `s` acts along the shape's own axes and
// `p` is not scaled or turned by the part's own `s` and `r`.
glm::mat4 PartPlacement(const BoneMeshPartFields& part)
{
    glm::mat4 placement = glm::translate(glm::mat4(1.f), part.p) * glm::mat4_cast(Quat::Euler(part.r));
    return glm::scale(placement, part.s);
}

// A missing key is normal and gives null silently; a value of another type gives null with a
// warning. The pointer refers into `json`, so it is good only while that object lives unchanged.
const Json* FindArray(const Json& json, const char* key, const std::string& path)
{
    const auto it = json.find(key);
    if (it == json.end()) {
        return nullptr;
    }
    if (!it->is_array()) {
        Log::Warning("BoneMeshFile->Build: " + path + ": \"" + key + "\" is not an array");
        return nullptr;
    }
    return &*it;
}

// Lifts the parts' vertices by bendY * (sideways offset / half width)^2.
void AddBend(Mesh& mesh, const BoneMeshBlendFields& blend, const std::vector<std::pair<int, int>>& partRanges, const std::string& path)
{
    std::vector<int> vertices;
    for (int part : blend.parts) {
        // A part that was left out has a count of 0, and parts after the vertex cap have no entry
        // at all; both end here. The shape goes on with its remaining parts.
        if (part < 0 || part >= static_cast<int>(partRanges.size()) || partRanges[static_cast<std::size_t>(part)].second == 0) {
            Log::Warning("BoneMeshFile->Build: " + path + ": blend shape " + blend.name + " names no built part " + std::to_string(part));
            continue;
        }
        const auto [first, count] = partRanges[static_cast<std::size_t>(part)];
        for (int v = first; v < first + count; ++v) {
            vertices.push_back(v);
        }
    }
    const auto& positions = mesh.GetVertices();
    // The extent spans all the listed parts together, so two halves of a mouth bend as one curve.
    // With no vertices it stays infinite, but then the loop below does not run and the shape is
    // added with zero offsets.
    float minX = INFINITY, maxX = -INFINITY;
    for (int v : vertices) {
        minX = std::min(minX, positions[static_cast<std::size_t>(v)].x);
        maxX = std::max(maxX, positions[static_cast<std::size_t>(v)].x);
    }
    const float centre = (minX + maxX) * 0.5f;
    const float halfWidth = (maxX - minX) * 0.5f;
    BlendShape shape{blend.name, std::vector<Vector3>(positions.size(), Vector3(0.f)), {}};
    for (int v : vertices) {
        // With x from -0.2 to 0.4 the centre is 0.1 and the half width 0.3. For a bendY of 0.02,
        // the vertex at 0.4 has side 1 and rises 0.02, the one at 0.25 has side 0.5 and rises
        // 0.005. Parts with no width get side 0, which avoids dividing by zero.
        const float side = halfWidth > 1e-6f ? (positions[static_cast<std::size_t>(v)].x - centre) / halfWidth : 0.f;
        // Assigned rather than added, so a part listed twice is not lifted twice.
        shape.deltaVertices[static_cast<std::size_t>(v)].y = blend.bendY * side * side;
    }
    mesh.AddBlendShape(std::move(shape));
}
using BoneIndexer = std::function<int(Transform*)>;

// Whether a part of `added` vertices would take the file past its vertex cap; says so when it would,
// since that part and the ones after it are left out.
bool PassesVertexCap(int vertexCount, int added, const std::string& partName)
{
    // Reaching the cap exactly is allowed: 999,990 vertices plus 10 still fit, plus 11 do not.
    if (vertexCount + added <= MaxVertices) {
        return false;
    }
    Log::Warning("BoneMeshFile->Build: " + partName + " and the parts after it left out: more than " +
                 std::to_string(MaxVertices) + " vertices");
    return true;
}

// A "tube" part: a smooth skin through its rings, each placed in its bone's space and shared with
// the bones it blends to (skinned only: `boneIndex` empty leaves the rings unweighted). None, after
// saying why, when a ring's bone is missing or fewer than two rings are given.
std::optional<Mesh> BuildTube(const BoneMeshPartFields& part, const std::string& partName, const glm::mat4& toSpace,
                              const BoneMeshFile::BoneFinder& findBone, const BoneIndexer& boneIndex)
{
    if (part.rings.size() < 2) {
        Log::Warning("BoneMeshFile->Build: " + partName + " is a tube with fewer than two rings");
        return std::nullopt;
    }
    const std::optional<Color> color = Color::FromHtml(part.color);
    if (!color) {
        Log::Warning("BoneMeshFile->Build: " + partName + " has an unknown colour \"" + part.color + "\"");
        return std::nullopt;
    }
    std::vector<SkinTube::Ring> rings;
    // Carried from ring to ring: it starts as the part's region and changes only where a ring
    // gives its own.
    Vector4 uv = part.uv;
    for (const BoneMeshRingFields& fields : part.rings) {
        Transform* bone = fields.bone.empty() ? nullptr : findBone(fields.bone);
        if (bone == nullptr) {
            if (fields.bone.empty()) {
                Log::Warning("BoneMeshFile->Build: " + partName + " has a ring that names no bone");
            }
            // One unusable ring drops the whole tube, since leaving out just that ring would join
            // its neighbours with a wrong surface. For a bone that was named, the finder has
            // already logged the reason.
            return std::nullopt;
        }
        SkinTube::Ring ring;
        // Centres are brought straight into the mesh's space, so the finished tube needs no
        // placement when Build adds it.
        ring.centre = Vector3(toSpace * bone->GetLocalToWorldMatrix() * glm::vec4(fields.p, 1.f));
        // Keeps both radii above zero, so that a ring never collapses to a point or a line.
        ring.radii = glm::max(fields.radii, Vector2(1e-4f));
        if (fields.uv.z > 0.f && fields.uv.w > 0.f) {
            uv = fields.uv;
        }
        ring.uvRegion = Rect{uv.x, uv.y, uv.z, uv.w};
        // Unskinned, the blend list is not looked at, so a missing blend bone drops the tube only
        // when skinning.
        if (boneIndex) {
            std::array<std::pair<int, float>, 4> influences{};
            float others = 0.f;
            // Slot 0 is reserved for the ring's own bone, whose share is known only after the
            // others. Unused slots stay at bone 0 with weight 0, which has no influence.
            std::size_t count = 1;
            for (const BoneMeshInfluenceFields& share : fields.blend) {
                Transform* other = findBone(share.bone);
                if (other == nullptr) {
                    return std::nullopt;
                }
                if (count == influences.size()) {
                    Log::Warning("BoneMeshFile->Build: " + partName + " blends a ring to more than four bones; the rest are left out");
                    break;
                }
                // Earlier shares win: with shares of 0.7 and 0.6 the second is cut to 0.3 and the
                // ring's own bone is left with 0. The weights therefore add up to 1 without a
                // separate normalising step.
                const float weight = std::clamp(share.weight, 0.f, 1.f - others);
                influences[count++] = {boneIndex(other), weight};
                others += weight;
            }
            influences[0] = {boneIndex(bone), 1.f - others};
            ring.weight = BoneWeight{influences[0].first, influences[1].first, influences[2].first, influences[3].first,
                                     influences[0].second, influences[1].second, influences[2].second, influences[3].second};
        }
        rings.push_back(ring);
    }
    Mesh tube = SkinTube::Build(rings, part.front, Capped(part.segments, MaxSegments, partName + ": segments"));
    // The rings carry no weights of their own in this case, so the list is emptied to leave the
    // tube unweighted.
    if (!boneIndex) {
        tube.SetBoneWeights({});
    }
    std::vector<Color> colors(static_cast<std::size_t>(tube.GetVertexCount()), *color);
    tube.SetColors(std::move(colors));
    return tube;
}

}  // namespace

std::shared_ptr<const BoneMeshFile> BoneMeshFile::Load(std::string_view path)
{
    const auto asset = Resources::Load<JsonAsset>(std::string(path) + ".mesh");
    if (!asset) {
        return nullptr;
    }
    if (!asset->GetJson().is_object()) {
        Log::Error("BoneMeshFile->Load: " + std::string(path) + " is not a JSON object");
        return nullptr;
    }
    // The constructor is private, so std::make_shared could not call it; hence the plain new.
    return std::shared_ptr<const BoneMeshFile>(new BoneMeshFile(std::string(path), asset->GetJson()));
}

Mesh BoneMeshFile::Build(const Transform& space, const BoneFinder& findBone, bool skinned, std::vector<Handle<Transform>>& bones) const
{
    bones.clear();
    const glm::mat4 toSpace = space.GetWorldToLocalMatrix();
    std::vector<Matrix4x4> bindPoses;
    // The renderer's index of a bone, added with its bind pose on first use.
    const auto boneIndex = [&](Transform* bone) {
        const auto known = std::find_if(bones.begin(), bones.end(), [bone](const Handle<Transform>& b) { return b.Get() == bone; });
        // Taken before the insertion, which may invalidate `known`. For a new bone it equals the
        // current size, the very slot the bone is about to fill.
        const auto index = static_cast<int>(known - bones.begin());
        if (known == bones.end()) {
            // `bones` and `bindPoses` must grow together, because one index is used for both.
            bones.emplace_back(bone);
            // Takes a point from the mesh's space into the bone's. While the bone stays where it
            // is now, its placement and this matrix cancel out, and the skinned mesh looks as it
            // was built.
            bindPoses.push_back(glm::inverse(toSpace * bone->GetLocalToWorldMatrix()));
        }
        return index;
    };
    std::vector<std::pair<int, int>> partRanges;  // first vertex and count of each part, in file order
    MeshBuilder builder;
    int vertexCount = 0;
    const Json* parts = FindArray(m_json, "parts", m_path);
    // The conditional yields a temporary array, which the range-for keeps alive until the loop
    // ends.
    for (const Json& entry : parts != nullptr ? *parts : Json::array()) {
        // Added before anything can skip the part, so indices match the file. If part 0 has 24
        // vertices and part 1 is skipped, the ranges are (0, 24), (24, 0) and part 2 starts at 24.
        partRanges.emplace_back(vertexCount, 0);
        BoneMeshPartFields part;
        ReadJson(entry, part);
        const std::string partName = m_path + ": part " + std::to_string(partRanges.size() - 1);
        if (part.shape == "tube") {
            const std::optional<Mesh> tube = BuildTube(part, partName, toSpace, findBone, skinned ? boneIndex : BoneIndexer{});
            if (tube && PassesVertexCap(vertexCount, tube->GetVertexCount(), partName)) {
                break;
            }
            if (tube) {
                // Only the sub-mesh is set: the tube already has its position, colours, uv regions
                // and any weights from BuildTube.
                MeshBuilder::Part how;
                how.subMesh = Capped(std::max(part.subMesh, 0), MaxSubMesh, partName + ": subMesh");
                builder.Add(*tube, how);
                partRanges.back().second = tube->GetVertexCount();
                vertexCount += tube->GetVertexCount();
            }
            continue;
        }
        const std::optional<Mesh> shape = MakeShape(part, partName);
        if (!shape) {
            Log::Warning("BoneMeshFile->Build: " + partName + " has an unknown shape \"" + part.shape + "\"");
            continue;
        }
        const std::optional<Color> color = Color::FromHtml(part.color);
        if (!color) {
            Log::Warning("BoneMeshFile->Build: " + partName + " has an unknown colour \"" + part.color + "\"");
            continue;
        }
        // A skinned part must have a bone to be bound to; an unskinned one without a bone is
        // placed directly in the mesh's space.
        if (skinned && part.bone.empty()) {
            Log::Warning("BoneMeshFile->Build: " + partName + " names no bone");
            continue;
        }
        Transform* bone = part.bone.empty() ? nullptr : findBone(part.bone);
        if (!part.bone.empty() && bone == nullptr) {
            continue;  // the finder has said which bone is missing
        }
        const glm::mat4 boneInSpace = bone != nullptr ? toSpace * bone->GetLocalToWorldMatrix() : glm::mat4(1.f);
        MeshBuilder::Part how;
        // Read from right to left: the part's own offset within the bone, then the bone within the
        // mesh's space.
        how.placement = boneInSpace * PartPlacement(part);
        how.color = *color;
        how.uvRegion = Rect{part.uv.x, part.uv.y, part.uv.z, part.uv.w};
        how.subMesh = Capped(std::max(part.subMesh, 0), MaxSubMesh, partName + ": subMesh");
        if (skinned) {
            // `bone` cannot be null here, since the checks above skipped skinned parts with an
            // empty or unknown bone name.
            how.bone = boneIndex(bone);
        }
        if (PassesVertexCap(vertexCount, shape->GetVertexCount(), partName)) {
            // Stops the loop instead of trying smaller parts further on. This part keeps a count
            // of 0, so blend shapes treat it as not built.
            break;
        }
        builder.Add(*shape, how);
        partRanges.back().second = shape->GetVertexCount();
        vertexCount += shape->GetVertexCount();
    }
    // The bind poses are complete only now, after the last part had its chance to add a bone.
    Mesh mesh = builder.Build(m_path, std::move(bindPoses));
    const Json* blends = FindArray(m_json, "blendShapes", m_path);
    std::size_t blendCount = 0;
    for (const Json& entry : blends != nullptr ? *blends : Json::array()) {
        if (++blendCount > MaxBlendShapes) {
            Log::Warning("BoneMeshFile->Build: " + m_path + ": blend shapes beyond " + std::to_string(MaxBlendShapes) + " left out");
            break;
        }
        BoneMeshBlendFields blend;
        ReadJson(entry, blend);
        AddBend(mesh, blend, partRanges, m_path);
    }
    return mesh;
}
