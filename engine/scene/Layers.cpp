/*
 * Keeps one process-wide table of layer names, indexed by layer number, and translates between
 * names, numbers and bit masks.
 */
#include "engine/scene/Layers.h"

#include <array>

namespace {
std::array<std::string, Layers::Count> BuiltIns()
{
    std::array<std::string, Layers::Count> names{};
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

// Built on first use, so it can be called during static initialisation of other files.
std::array<std::string, Layers::Count>& Names()
{
    static std::array<std::string, Layers::Count> names = BuiltIns();
    return names;
}
}  // namespace

int Layers::NameToLayer(std::string_view name)
{
    const auto& names = Names();
    for (int i = 0; i < Count; ++i) {
        // Unnamed slots are skipped, so an empty name gives -1 instead of the first free layer.
        if (!names[static_cast<std::size_t>(i)].empty() && names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer)
{
    if (layer < 0 || layer >= Count) {
        return {};
    }
    return Names()[static_cast<std::size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names)
{
    int mask = 0;
    for (std::string_view name : names) {
        const int layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" give 1 | 32 = 33; an unknown name adds no bit.
            mask |= 1 << layer;
        }
    }
    return mask;
}

void Layers::SetName(int layer, std::string name)
{
    if (layer >= 0 && layer < Count) {
        Names()[static_cast<std::size_t>(layer)] = std::move(name);
    }
}

void Layers::Reset() { Names() = BuiltIns(); }
