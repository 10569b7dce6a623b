/*
 * Holds the fixed table of poster looks, finds a look by its type and builds template paths from
 * its name. RegisterEach walks the same table, so a path from PosterPath or FramePath matches a
 * registered template once RegisterEach has run with that prefix.
 */
#include "meta/PosterLooks.h"

#include "engine/scene/Prefab.h"

#include <algorithm>
#include <array>

namespace {
constexpr std::array<PosterLook, 5> Looks{{
    {PosterType::Giselle, "Giselle", "GISELLE", {0.55f, 0.72f, 0.93f, 1.f}, {0.16f, 0.25f, 0.52f, 1.f}},
    {PosterType::SwanLake, "SwanLake", "SWAN LAKE", {0.42f, 0.58f, 0.82f, 1.f}, {0.97f, 0.97f, 1.f, 1.f}},
    {PosterType::Romeo_Juliette, "RomeoJuliette", "ROMEO & JULIET", {0.78f, 0.2f, 0.32f, 1.f}, {1.f, 0.84f, 0.45f, 1.f}},
    {PosterType::Nutcracker, "Nutcracker", "THE NUTCRACKER", {0.2f, 0.52f, 0.36f, 1.f}, {0.95f, 0.2f, 0.25f, 1.f}},
    {PosterType::Cinderella, "Cinderella", "CINDERELLA", {0.92f, 0.6f, 0.82f, 1.f}, {0.36f, 0.23f, 0.6f, 1.f}},
}};

// For SwanLake and "album/Poster_" this gives "album/Poster_SwanLake".
std::string PathOf(const std::string& prefix, PosterType type)
{
    const auto look = PosterLooks::Find(type);
    return look ? prefix + look->resName : std::string();
}
}  // namespace

std::optional<PosterLook> PosterLooks::Find(PosterType type)
{
    const auto found = std::find_if(Looks.begin(), Looks.end(), [type](const PosterLook& look) { return look.type == type; });
    return found != Looks.end() ? std::optional<PosterLook>(*found) : std::nullopt;
}


std::string PosterLooks::PosterPath(PosterType type) { return PathOf(PosterPrefix, type); }
std::string PosterLooks::FramePath(PosterType type) { return PathOf(FramePrefix, type); }

void PosterLooks::RegisterEach(const std::string& prefix, LookBuilder build)
{
    for (const PosterLook& look : Looks) {
        // The lambda outlives this call, so it holds its own copies; a reference to the parameter
        // build would dangle.
        PrefabRegistry::Register(prefix + look.resName, [look, build](BuildContext& context) -> GameObject& { return build(context, look); });
    }
}
