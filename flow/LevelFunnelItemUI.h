#pragma once
#include "engine/core/Handle.h"
#include "engine/core/NamedEnum.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "services/config/ConfigEnums.h"

#include <optional>
#include <string>
#include <string_view>

class GameObject;
class Text;
class Transform;

// The kinds of picture a level node can show; each names its objects in the node ("Level<Kind>",
// "Image_Bg_<Kind>", "Image_OutLine_<Kind>").
NAMED_ENUM(ELevelNodeKind, (Num, 0), (Shoe, 1), (Rotate, 2), (Dance, 3), (Cinderella, 4), (Giselle, 5),
           (Nutcracker, 6), (Poster, 7), (Romeo, 8), (Rorate, 9), (School, 10), (Screen, 11), (SwanLake, 12));

// One node of a level strip: for each kind its icon, background and outline, and the number text,
// found by name among the node's descendants. The drawing operations show the node's level as the
// main menu's strip does; the pose level's strip draws its own way through the same parts.
struct LevelFunnelItemUI {
    static constexpr int KindCount = 13;
    static constexpr float CurrentSize = 74.f;
    static constexpr float OtherSize = 55.f;
    static constexpr Color32 CurrentColor{26, 187, 255, 255};
    static constexpr Color32 OtherColor{12, 222, 136, 255};

    // Parts the node lacks stay empty and are left alone by the drawing.
    [[nodiscard]] static LevelFunnelItemUI FromNode(const GameObject& node);

    [[nodiscard]] const Handle<GameObject>& Icon(ELevelNodeKind kind) const;
    [[nodiscard]] const Handle<GameObject>& Bg(ELevelNodeKind kind) const;
    [[nodiscard]] const Handle<GameObject>& OutLine(ELevelNodeKind kind) const;

    // The kind a row's `level_icon` names ("icon_swan lake" ...); none for any other name.
    [[nodiscard]] static std::optional<ELevelNodeKind> KindOfIcon(std::string_view levelIcon);
    // The kind drawn for a row without an icon; none for the game types that draw nothing more.
    [[nodiscard]] static std::optional<ELevelNodeKind> KindOfGameType(EGameType gameType);

    // Hides the number and every kind icon, then shows the named kind (nothing for an unknown name).
    void SetLevelByIconName(std::string_view levelIcon, bool reached, bool current);
    // Writes the number, then shows the game type's one icon and hides the other kind icons.
    void SetLevelByGameType(EGameType gameType, int level, bool reached, bool current);

    // The number background's colour for the current level or another.
    void SetNumberBgColor(bool current) const;
    // Shows the kind's icon, its background when reached and its outline when current, and sizes
    // the background for the current level or another.
    void ShowKind(ELevelNodeKind kind, bool reached, bool current) const;
    void SetBgSize(ELevelNodeKind kind, bool current) const;
    void SetNumText(int level) const;

    Handle<GameObject> m_levelNum, m_levelShoe, m_levelRotate, m_levelDance, m_levelCinderella, m_levelGiselle,
        m_levelNutcracker, m_levelPoster, m_levelRomeo, m_levelRorate, m_levelSchool, m_levelScreen, m_levelSwanLake;
    Handle<Text> m_num;
    Handle<GameObject> m_levelNumBg, m_levelShoeBg, m_levelRotateBg, m_levelDanceBg, m_levelCinderellaBg,
        m_levelGiselleBg, m_levelNutcrackerBg, m_levelPosterBg, m_levelRomeoBg, m_levelRorateBg, m_levelSchoolBg,
        m_levelScreenBg, m_levelSwanLakeBg;
    Handle<GameObject> m_levelNumOutLine, m_levelShoeOutLine, m_levelRotateOutLine, m_levelDanceOutLine,
        m_levelCinderellaOutLine, m_levelGiselleOutLine, m_levelNutcrackerOutLine, m_levelPosterOutLine,
        m_levelRomeoOutLine, m_levelRorateOutLine, m_levelSchoolOutLine, m_levelScreenOutLine, m_levelSwanLakeOutLine;

private:
    void HideKindIconsExcept(std::optional<ELevelNodeKind> shown) const;
};

// A level node named `name` under `parent`, centred at `position` (from the parent's centre): per
// kind an icon object holding its outline, its background and a caption, and under the number's
// icon the number text "Level". Only the number shows until the node is drawn.
GameObject& BuildLevelFunnelNode(Transform& parent, const std::string& name, Vector2 position);
