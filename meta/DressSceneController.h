#pragma once
#include "engine/scene/Component.h"
#include "services/config/ConfigEnums.h"
#include "services/config/DressSceneUpgrade.h"

#include <memory>
#include <optional>
#include <string>

class BuildContext;
class GameObject;

// The dressing room, made once by the game manager from its template, kept across scene loads and
// shown and hidden with the coin display. Its upgrade tracks (floor, wall, decorations) each have
// a stored level; the table "DressSceneUpgrade" gives the price and conditions of every level.
class DressSceneController : public Component {
public:
    static inline const char* TemplatePath = "dressscene/Prefab/DressSceneRoot";
    static inline const std::string TABLE_NAME = "DressSceneUpgrade";

    // The track's row of that level; when there is none, the track's first row for a level of 0 or
    // less, else its last row. None when the table has no row of the track.
    [[nodiscard]] static std::optional<DressSceneUpgrade_Data> GetDressSceneUpgradeData(EDressSceneUpgradeType type, int level);
    [[nodiscard]] static std::optional<DressSceneUpgrade_Data> GetNextLevelUpgradeData(EDressSceneUpgradeType type);
    [[nodiscard]] static bool IsMaxLevel(EDressSceneUpgradeType type);
    // Any track, tried Floor, Wall, Decorations, can be bought with coins now.
    [[nodiscard]] static bool NeedShowUpgrade();

private:
    [[nodiscard]] static std::shared_ptr<const DressSceneUpgrade> Table();
};

// The template "dressscene/Prefab/DressSceneRoot": the room's root with its controller.
GameObject& BuildDressSceneRoot(BuildContext& context);
