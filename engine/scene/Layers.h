#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

// 32 named layers. Built-ins: 0 "Default", 2 "Ignore Raycast", 4 "Water", 5 "UI"; the game adds
// its own (from content/settings/layers.json or at registration).
class Layers {
public:
    static constexpr int Count = 32;
    [[nodiscard]] static int NameToLayer(std::string_view name);  // -1 when unknown
    [[nodiscard]] static std::string LayerToName(int layer);
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
    static void SetName(int layer, std::string name);
    static void Reset();
};
