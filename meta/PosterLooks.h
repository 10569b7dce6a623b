#pragma once
#include "services/config/ConfigEnums.h"

#include "engine/math/Color.h"

#include <optional>
#include <string>

// How each ballet's posters look, for the photoshoot's poster and the album's frames: the name
// their templates are registered under, the title they show and their colour.
struct PosterLook {
    PosterType type = PosterType::None;
    const char* resName = "";  // "Giselle" in "album/Poster_Giselle" and "album/Album_Giselle"
    const char* title = "";
    Color color;
    Color accent;
};

class BuildContext;
class GameObject;

class PosterLooks {
public:
    using LookBuilder = GameObject& (*)(BuildContext& context, const PosterLook& look);

    static inline const std::string PosterPrefix = "album/Poster_";
    static inline const std::string FramePrefix = "album/Album_";

    // None for None and for a value outside the five ballets.
    [[nodiscard]] static std::optional<PosterLook> Find(PosterType type);
    // The template paths of a ballet; "" when it has none.
    [[nodiscard]] static std::string PosterPath(PosterType type);
    [[nodiscard]] static std::string FramePath(PosterType type);
    // Registers one template per ballet at `prefix` + its name, made by `build` with its look.
    static void RegisterEach(const std::string& prefix, LookBuilder build);
};
