#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class BuildContext;
class GameObject;

using PrefabBuilder = std::function<GameObject&(BuildContext&)>;

// An object template: a registered builder that makes the authored hierarchy anew each time, or a
// model file ("<path>.prefab.json", see ModelLoader) when no builder is registered at the path.
struct Prefab {
    std::string path;
    PrefabBuilder builder = nullptr;
};

class PrefabRegistry {
public:
    static void Register(std::string path, PrefabBuilder builder);
    // The template at a path (a registered builder, else a model file), or none with a warning.
    static std::shared_ptr<const Prefab> Find(std::string_view path);
    [[nodiscard]] static bool Has(std::string_view path);
    // Forgets the builder at a path (a model file there is found again).
    static void Unregister(std::string_view path);
    static void Clear();
};
