#pragma once
#include "engine/core/Handle.h"
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Transform;

// A ".mesh.json" file: primitive shapes, each placed in the space of one named bone, coloured and
// given a uv region, plus blend shapes that bend some of the parts:
//   {"parts": [{"shape": "capsule", "bone": "Bip001 L Thigh", "radius0": 0.065, "radius1": 0.05,
//               "length": 0.41, "p": [0, 0, 0], "r": [180, 0, 0], "s": [1, 1, 1],
//               "color": "#f2c9b0", "uv": [0, 0, 0.5, 0.5], "subMesh": 0, "segments": 12}],
//    "blendShapes": [{"name": "Smile", "parts": [7], "bendY": 0.02}]}
// Shapes and their sizes (MeshBuilder): capsule (radius0, radius1, length), sphere (radius),
// ellipsoid (radii), box (size), disc (radius), cone (radius, height), quad and plane (extent;
// a plane has `segments` subdivisions a side); curved shapes take `segments` (at least 3).
// Counts beyond what a mesh needs are capped with a log line: `segments` at 128 (a plane's at 256),
// `subMesh` at 15, 64 blend shapes and a million vertices a file.
// A "tube" is a smooth skin through rings instead (SkinTube), for bodies that bend at the joints:
//   {"shape": "tube", "front": [0, 0, 1], "segments": 16, "color": "#f2c9b0", "uv": [0, 0, 0.25, 0.25],
//    "rings": [{"bone": "Bip001 L Thigh", "p": [0, -0.4, 0], "radii": [0.045, 0.05],
//               "blend": [{"bone": "Bip001 L Calf", "weight": 0.5}], "uv": [0.03, 0.53, 0.19, 0.19]}]}
// Each ring is placed in its bone's space; its vertices go to that bone with what `blend` leaves
// (up to three other bones); a ring's "uv" starts a new uv region, else it keeps the previous one.
// A blend shape at full weight lifts each vertex of its parts by bendY times the square of its
// sideways distance from the parts' centre, relative to their half width: a mouth that smiles for a
// positive bendY and frowns for a negative one.
class BoneMeshFile {
public:
    // The file at "<path>.mesh.json" under the resources; none and a log line when it is missing or
    // not an object.
    [[nodiscard]] static std::shared_ptr<const BoneMeshFile> Load(std::string_view path);

    // Null for a missing bone, after saying so.
    using BoneFinder = std::function<Transform*(std::string_view boneName)>;

    // The mesh in the space of `space`, as the bones are placed now. Skinned: every part is rigidly
    // bound to its bone (a tube's rings blend theirs), whose handle `bones` receives in bone-index
    // order, with matching bind poses.
    // Not skinned: bones only place the parts, and `bones` stays empty. A part whose bone is not
    // found, or whose shape or sizes are unusable, is left out with a log line.
    [[nodiscard]] Mesh Build(const Transform& space, const BoneFinder& findBone, bool skinned,
                             std::vector<Handle<Transform>>& bones) const;

private:
    BoneMeshFile(std::string path, nlohmann::ordered_json json) : m_path(std::move(path)), m_json(std::move(json)) {}

    std::string m_path;
    nlohmann::ordered_json m_json;
};
