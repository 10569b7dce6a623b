#pragma once
#include <string>
#include <string_view>

class GameObject;
class Transform;

// Builds the hierarchy of a model file ("<path>.prefab.json" under the resources), a subtree of
// engine and sdk components only:
//   {"name": "girl", "active": true, "layer": 9 or "PoseFigure", "tag": "Player",
//    "transform": {"p": [x, y, z], "r": [euler degrees], "s": [x, y, z]},
//    "components": [{"type": "BoxCollider", "center": [0, 0.8, 0], ...}],
//    "children": [{...}, {"include": "girlModel/girl_skeleton", "name": "Bip001"}],
//    "descendants": {"Bip001 Pelvis": {"layer": "Default", "components": [...], "children": [...]}}}
// A node with "include" is built from the root of that other model file; its own keys then
// override the included root's placement, name, flags, and add components and children;
// "descendants" adds layers, components and children to named objects deeper in the node (the
// first of each name, depth first), such as the bones of an included skeleton.
// Components are made by their registered type name and filled by their registered reader once
// the whole hierarchy exists, so they may name other objects of the model. Every key is optional.
// Unusable parts (unknown types, missing includes, include cycles, ill-typed keys) are skipped with
// a log line; the rest of the model is still built.
class ModelLoader {
public:
    // The model's root under `parent` (null: a new root). The components wake with the
    // surrounding build, or when this call returns when no build is open. Null and one warning
    // when the file is missing or not a model.
    static GameObject* Load(std::string_view path, Transform* parent);
    // Whether the model file exists, without reading it or logging.
    [[nodiscard]] static bool Exists(std::string_view path);
    // The resources path of a model's JSON file: "<path>.prefab" (the loader adds ".json").
    [[nodiscard]] static std::string FilePath(std::string_view path);
};
