#pragma once
#include "Synth.h"

#include <functional>
#include <string>
#include <vector>

// One clip the game loads as "Audio/<name>" and the recipe that makes it.
struct ClipRecipe {
    std::string name;
    std::function<Synth()> make;
};

class ClipCatalogue {
public:
    static constexpr int SampleRate = 22050;
    [[nodiscard]] static std::vector<ClipRecipe> All();
};
