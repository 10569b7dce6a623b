/*
 * Turns a JSON list of primitives into one mesh. For an object entry, Shape builds the geometry
 * and Placement reads its transform, colour, uv region, submesh and bone; the builder receives the
 * pair only when both succeed. Missing fields take defaults, while malformed vectors, colours or
 * bones reject just that primitive. Bone indices refer to the file's "bones" list, so that list is
 * read before the primitives.
 */
#include "engine/render/detail/MeshJson.h"

#include "engine/core/Log.h"
#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace engine::detail {
namespace {

// Tells three cases apart: a missing key gives the fallback, an array of exactly N numbers gives
// its values, and anything else gives none so the caller can reject the primitive. For N = 3, [1,
// 2] is rejected, not padded.
template<int N>
std::optional<glm::vec<N, float>> ReadVector(const nlohmann::json& primitive, const char* key, glm::vec<N, float> fallback)
{
    const auto found = primitive.find(key);
    if (found == primitive.end()) {
        return fallback;
    }
    if (!found->is_array() || found->size() != N ||
        !std::all_of(found->begin(), found->end(), [](const nlohmann::json& v) { return v.is_number(); })) {
        return std::nullopt;
    }
    glm::vec<N, float> out;
    for (int i = 0; i < N; ++i) {
        out[i] = (*found)[static_cast<std::size_t>(i)].get<float>();
    }
    return out;
}

// More lenient than ReadVector: a value that is not a number yields the fallback silently, so a
// mistyped radius does not skip the primitive.
float Number(const nlohmann::json& primitive, const char* key, float fallback)
{
    const auto found = primitive.find(key);
    return found != primitive.end() && found->is_number() ? found->get<float>() : fallback;
}

// Goes through float and truncates towards zero, so 12.9 gives 12. No range is enforced here;
// negative values reach the caller.
int Count(const nlohmann::json& primitive, const char* key, int fallback)
{
    return static_cast<int>(Number(primitive, key, static_cast<float>(fallback)));
}

// Builds the geometry in its own local space; none for an unknown shape or a malformed vector
// size. The defaults here are part of the file format, so changing one alters existing meshes that
// omit the field.
std::optional<Mesh> Shape(const nlohmann::json& primitive)
{
    const std::string shape = primitive.value("shape", std::string());
    if (shape == "capsule") {
        return MeshBuilder::Capsule(Number(primitive, "radius0", 0.05f), Number(primitive, "radius1", 0.05f),
                                    Number(primitive, "length", 0.2f), Count(primitive, "segments", 12));
    }
    if (shape == "sphere") {
        return MeshBuilder::Sphere(Number(primitive, "radius", 0.5f), Count(primitive, "segments", 12));
    }
    if (shape == "ellipsoid") {
        const auto radii = ReadVector<3>(primitive, "radii", Vector3(0.5f));
        return radii ? std::optional<Mesh>(MeshBuilder::Ellipsoid(*radii, Count(primitive, "segments", 12))) : std::nullopt;
    }
    if (shape == "box") {
        const auto size = ReadVector<3>(primitive, "size", Vector3(1.f));
        return size ? std::optional<Mesh>(MeshBuilder::Box(*size)) : std::nullopt;
    }
    if (shape == "quad") {
        const auto size = ReadVector<2>(primitive, "size", Vector2(1.f));
        return size ? std::optional<Mesh>(MeshBuilder::Quad(*size)) : std::nullopt;
    }
    if (shape == "disc") {
        return MeshBuilder::Disc(Number(primitive, "radius", 0.5f), Count(primitive, "segments", 24));
    }
    if (shape == "cone") {
        return MeshBuilder::Cone(Number(primitive, "radius", 0.5f), Number(primitive, "height", 1.f), Count(primitive, "segments", 16));
    }
    if (shape == "plane") {
        const auto size = ReadVector<2>(primitive, "size", Vector2(1.f));
        return size ? std::optional<Mesh>(MeshBuilder::Plane(*size, Count(primitive, "subdivisions", 1))) : std::nullopt;
    }
    return std::nullopt;
}

// The primitive's placement and look; none when a field is malformed.
std::optional<MeshBuilder::Part> Placement(const nlohmann::json& primitive, const std::vector<std::string>& bones)
{
    const auto position = ReadVector<3>(primitive, "position", Vector3(0.f));
    const auto rotation = ReadVector<3>(primitive, "rotation", Vector3(0.f));
    const auto scale = ReadVector<3>(primitive, "scale", Vector3(1.f));
    const auto uv = ReadVector<4>(primitive, "uv", Vector4(0.f, 0.f, 1.f, 1.f));
    // White is used only when the key is absent; a colour that is not a string, or that FromHtml
    // cannot parse, leaves none and fails the check below.
    std::optional<Color> color = Color::White;
    if (const auto found = primitive.find("color"); found != primitive.end()) {
        color = found->is_string() ? Color::FromHtml(found->get<std::string>()) : std::nullopt;
    }
    if (!position || !rotation || !scale || !uv || !color) {
        return std::nullopt;
    }
    MeshBuilder::Part part;
    part.placement = Mat4::TRS(*position, Quat::Euler(*rotation), *scale);
    part.color = *color;
    // The four uv numbers are x, y, width and height, not two corners: [0.5, 0, 0.5, 1] covers the
    // right half.
    part.uvRegion = Rect{uv->x, uv->y, uv->z, uv->w};
    // Negative submesh numbers are raised to 0.
    part.subMesh = std::max(Count(primitive, "subMesh", 0), 0);
    if (const auto found = primitive.find("bone"); found != primitive.end()) {
        // Naming a bone that is not in the list is an error, whereas leaving the key out keeps the
        // part's default bone. With bones ["hip", "knee"], "knee" gives index 1; on duplicate
        // names the first one wins.
        const auto named = found->is_string() ? std::find(bones.begin(), bones.end(), found->get<std::string>()) : bones.end();
        if (named == bones.end()) {
            return std::nullopt;
        }
        part.bone = static_cast<int>(named - bones.begin());
    }
    return part;
}

}  // namespace

// Null comes back only when the list of primitives itself is missing or not an array. An empty
// list, or one whose primitives were all skipped, still gives a mesh.
std::shared_ptr<Mesh> ReadMeshJson(const nlohmann::json& json, const std::string& source)
{
    const auto primitives = json.is_object() ? json.find("primitives") : json.end();
    if (!json.is_object() || primitives == json.end() || !primitives->is_array()) {
        Log::Error("Mesh->LoadFromFile: " + source + " has no list of primitives");
        return nullptr;
    }
    std::vector<std::string> bones;
    if (const auto list = json.find("bones"); list != json.end() && list->is_array()) {
        for (const nlohmann::json& bone : *list) {
            // An entry that is not a string still takes a slot, so the bones after it keep their
            // index.
            bones.push_back(bone.is_string() ? bone.get<std::string>() : std::string());
        }
    }
    MeshBuilder builder;
    for (std::size_t i = 0; i < primitives->size(); ++i) {
        const nlohmann::json& primitive = (*primitives)[i];
        const std::optional<Mesh> shape = primitive.is_object() ? Shape(primitive) : std::nullopt;
        // Placement runs only once the shape is known to be good, so the single check on `part`
        // covers both failures.
        const std::optional<MeshBuilder::Part> part = shape ? Placement(primitive, bones) : std::nullopt;
        if (!part) {
            Log::Warning("Mesh->LoadFromFile: " + source + ": primitive " + std::to_string(i) +
                         " has an unknown shape, bone or malformed field; skipped");
            continue;
        }
        builder.Add(*shape, *part);
    }
    // Parts are placed in their bone's own space, so every bind pose is the identity and the
    // mesh re-binds to any skeleton with the same bone names.
    auto mesh = std::make_shared<Mesh>(builder.Build(std::string(),
                                                     std::vector<glm::mat4>(bones.size(), glm::mat4(1.f))));
    // The names are moved out only after bones.size() has set the number of bind poses, which
    // keeps the two counts equal.
    mesh->SetBoneNames(std::move(bones));
    return mesh;
}

}  // namespace engine::detail
