#include "engine/render/BoneMeshFile.h"

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshBuilder.h"
#include "engine/resources/JsonAsset.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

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
};
JSON_FIELDS(BoneMeshPartFields, shape, bone, radius0, radius1, length, radius, radii, size, extent, height, segments, p, r, s,
            color, uv, subMesh);

struct BoneMeshBlendFields {
    std::string name;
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

int Capped(int value, int cap, const std::string& what)
{
    if (value <= cap) {
        return value;
    }
    Log::Warning("BoneMeshFile->Build: " + what + " " + std::to_string(value) + " capped to " + std::to_string(cap));
    return cap;
}

std::optional<Mesh> MakeShape(BoneMeshPartFields part, const std::string& partName)
{
    part.segments = Capped(part.segments, part.shape == "plane" ? MaxPlaneSegments : MaxSegments, partName + ": segments");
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

glm::mat4 PartPlacement(const BoneMeshPartFields& part)
{
    glm::mat4 placement = glm::translate(glm::mat4(1.f), part.p) * glm::mat4_cast(Quat::Euler(part.r));
    return glm::scale(placement, part.s);
}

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
    float minX = INFINITY, maxX = -INFINITY;
    for (int v : vertices) {
        minX = std::min(minX, positions[static_cast<std::size_t>(v)].x);
        maxX = std::max(maxX, positions[static_cast<std::size_t>(v)].x);
    }
    const float centre = (minX + maxX) * 0.5f;
    const float halfWidth = (maxX - minX) * 0.5f;
    BlendShape shape{blend.name, std::vector<Vector3>(positions.size(), Vector3(0.f)), {}};
    for (int v : vertices) {
        const float side = halfWidth > 1e-6f ? (positions[static_cast<std::size_t>(v)].x - centre) / halfWidth : 0.f;
        shape.deltaVertices[static_cast<std::size_t>(v)].y = blend.bendY * side * side;
    }
    mesh.AddBlendShape(std::move(shape));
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
    return std::shared_ptr<const BoneMeshFile>(new BoneMeshFile(std::string(path), asset->GetJson()));
}

Mesh BoneMeshFile::Build(const Transform& space, const BoneFinder& findBone, bool skinned, std::vector<Handle<Transform>>& bones) const
{
    bones.clear();
    const glm::mat4 toSpace = space.GetWorldToLocalMatrix();
    std::vector<Matrix4x4> bindPoses;
    std::vector<std::pair<int, int>> partRanges;  // first vertex and count of each part, in file order
    MeshBuilder builder;
    int vertexCount = 0;
    const Json* parts = FindArray(m_json, "parts", m_path);
    for (const Json& entry : parts != nullptr ? *parts : Json::array()) {
        partRanges.emplace_back(vertexCount, 0);
        BoneMeshPartFields part;
        ReadJson(entry, part);
        const std::string partName = m_path + ": part " + std::to_string(partRanges.size() - 1);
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
        how.placement = boneInSpace * PartPlacement(part);
        how.color = *color;
        how.uvRegion = Rect{part.uv.x, part.uv.y, part.uv.z, part.uv.w};
        how.subMesh = Capped(std::max(part.subMesh, 0), MaxSubMesh, partName + ": subMesh");
        if (skinned) {
            const auto known = std::find_if(bones.begin(), bones.end(), [bone](const Handle<Transform>& b) { return b.Get() == bone; });
            how.bone = static_cast<int>(known - bones.begin());
            if (known == bones.end()) {
                bones.emplace_back(bone);
                bindPoses.push_back(glm::inverse(boneInSpace));
            }
        }
        if (vertexCount + shape->GetVertexCount() > MaxVertices) {
            Log::Warning("BoneMeshFile->Build: " + partName + " and the parts after it left out: more than " +
                         std::to_string(MaxVertices) + " vertices");
            break;
        }
        builder.Add(*shape, how);
        partRanges.back().second = shape->GetVertexCount();
        vertexCount += shape->GetVertexCount();
    }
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
