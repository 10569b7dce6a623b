#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"

#include <map>

namespace {
std::map<std::string, std::shared_ptr<const Prefab>, std::less<>>& Prefabs()
{
    static std::map<std::string, std::shared_ptr<const Prefab>, std::less<>> prefabs;
    return prefabs;
}
}  // namespace

void PrefabRegistry::Register(std::string path, PrefabBuilder builder)
{
    auto prefab = std::make_shared<Prefab>(Prefab{path, builder});
    Prefabs().insert_or_assign(std::move(path), std::move(prefab));
}

std::shared_ptr<const Prefab> PrefabRegistry::Find(std::string_view path)
{
    const auto it = Prefabs().find(path);
    if (it == Prefabs().end()) {
        Log::Warning("PrefabRegistry->Find: no template " + std::string(path));
        return nullptr;
    }
    return it->second;
}

bool PrefabRegistry::Has(std::string_view path) { return Prefabs().find(path) != Prefabs().end(); }

void PrefabRegistry::Clear() { Prefabs().clear(); }
