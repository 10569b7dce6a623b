/*
 * Describes the list of pose missions as a JSON asset, with a static Load whose result is
 * optional, so callers must check it.
 */
#pragma once
#include "minigames/photoshoot/Photoshoot_PoseMissionConfig.h"
#include "services/config/LocalConfigBase.h"

#include <optional>
#include <string>
#include <vector>

// The photoshoot's pose missions ("GLD/MiniGame/Photoshoot_PoseMissonList"); a level draws one.
class Photoshoot_PoseMissonList : public LocalConfigBase {
public:
    static inline const std::string AssetPath = "GLD/MiniGame/Photoshoot_PoseMissonList";

    std::vector<Photoshoot_PoseMissionConfig> m_MissonList;

    [[nodiscard]] static std::optional<Photoshoot_PoseMissonList> Load();
};

// A new member takes part in the JSON only once it is listed here.
JSON_FIELDS(Photoshoot_PoseMissonList, m_MissonList);
