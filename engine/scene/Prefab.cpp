/*
 * Resolves a path to a template, trying the registered builders first and model files second.
 * Registered templates live in one process-wide map; a template for a model file is made anew at
 * each lookup and is not stored, so a builder registered at that path later takes over.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelLoader.h"

#include <map>

namespace {
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>>& Prefabs()
{
    // Created on first use, so static initializers elsewhere can register.
    static std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs;
    return prefabs;
}

// A model file as a template. A file that stops loading later still gives a root, named after
// the path, so Instantiate never fails half-way; the loader has said what went wrong.
std::shared_ptr<const Prefab> ModelPrefab(std::string_view path)
{
    std::string modelPath(path);
    // The path is captured by copy, as modelPath itself is moved into the Prefab below.
    auto build = [modelPath](BuildContext& context) -> GameObject& {
        if (GameObject* model = context.LoadModel(modelPath, nullptr)) {
            return *model;
        }
        const auto slash = modelPath.find_last_of('/');
        return context.Create(slash == std::string::npos ? modelPath : modelPath.substr(slash + 1));
    };
    return std::make_shared<Prefab>(Prefab{std::move(modelPath), std::move(build)});
}
}  // namespace

void PrefabRegistry::Register(std::string path, PrefabBuilder builder)
{
    // Copies path first, because the next line moves it into the key. Registering again replaces
    // the entry, while holders of the old shared_ptr keep theirs.
    auto prefab = std::make_shared<Prefab>(Prefab{path, builder});
    Prefabs().insert_or_assign(std::move(path), std::move(prefab));
}

std::shared_ptr<const Prefab> PrefabRegistry::Find(std::string_view path)
{
    const auto it = Prefabs().find(path);
    if (it == Prefabs().end()) {
        if (ModelLoader::Exists(path)) {
            return ModelPrefab(path);
        }
        Log::Warning("PrefabRegistry->Find: no template " + std::string(path));
        return nullptr;
    }
    return it->second;
}

bool PrefabRegistry::Has(std::string_view path)
{
    return Prefabs().find(path) != Prefabs().end() || ModelLoader::Exists(path);
}

void PrefabRegistry::Unregister(std::string_view path)
{
    if (const auto it = Prefabs().find(path); it != Prefabs().end()) {
        Prefabs().erase(it);
    }
}

void PrefabRegistry::Clear() { Prefabs().clear(); }
