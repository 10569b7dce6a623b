/*
 * Draws level nodes and builds them from code, both driven by one table, Kinds. Each row ties a
 * kind to three handle members and a caption, so lookup, hiding and building loop over the table
 * instead of naming thirteen sets of parts. FromNode fills the handles by object name; the
 * SetLevel methods then choose a kind, hide the other icons and let ShowKind switch on its parts.
 * BuildLevelFunnelNode uses the same name helpers, so the nodes it makes can be read back by
 * FromNode.
 */
#include "flow/LevelFunnelItemUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/HandleWidgets.h"
#include "framework/Widget/TemplateUi.h"
#include "services/helpers/GameObjectUtility.h"

#include <array>

namespace {

using Part = Handle<GameObject> LevelFunnelItemUI::*;

// Holds pointers to members, not handles, so the one constant table serves any LevelFunnelItemUI.
struct KindParts {
    ELevelNodeKind kind;
    Part icon;
    Part bg;
    Part outline;
    const char* caption;  // what the built node writes on the kind's icon
};

// In the order of ELevelNodeKind.
const std::array<KindParts, LevelFunnelItemUI::KindCount> Kinds{{
    {ELevelNodeKind::Num, &LevelFunnelItemUI::m_levelNum, &LevelFunnelItemUI::m_levelNumBg, &LevelFunnelItemUI::m_levelNumOutLine, ""},
    {ELevelNodeKind::Shoe, &LevelFunnelItemUI::m_levelShoe, &LevelFunnelItemUI::m_levelShoeBg, &LevelFunnelItemUI::m_levelShoeOutLine, "SHOE"},
    {ELevelNodeKind::Rotate, &LevelFunnelItemUI::m_levelRotate, &LevelFunnelItemUI::m_levelRotateBg, &LevelFunnelItemUI::m_levelRotateOutLine, "SPIN"},
    {ELevelNodeKind::Dance, &LevelFunnelItemUI::m_levelDance, &LevelFunnelItemUI::m_levelDanceBg, &LevelFunnelItemUI::m_levelDanceOutLine, "DANCE"},
    {ELevelNodeKind::Cinderella, &LevelFunnelItemUI::m_levelCinderella, &LevelFunnelItemUI::m_levelCinderellaBg, &LevelFunnelItemUI::m_levelCinderellaOutLine, "CINDER"},
    {ELevelNodeKind::Giselle, &LevelFunnelItemUI::m_levelGiselle, &LevelFunnelItemUI::m_levelGiselleBg, &LevelFunnelItemUI::m_levelGiselleOutLine, "GISELLE"},
    {ELevelNodeKind::Nutcracker, &LevelFunnelItemUI::m_levelNutcracker, &LevelFunnelItemUI::m_levelNutcrackerBg, &LevelFunnelItemUI::m_levelNutcrackerOutLine, "NUTCR"},
    {ELevelNodeKind::Poster, &LevelFunnelItemUI::m_levelPoster, &LevelFunnelItemUI::m_levelPosterBg, &LevelFunnelItemUI::m_levelPosterOutLine, "POSTER"},
    {ELevelNodeKind::Romeo, &LevelFunnelItemUI::m_levelRomeo, &LevelFunnelItemUI::m_levelRomeoBg, &LevelFunnelItemUI::m_levelRomeoOutLine, "ROMEO"},
    {ELevelNodeKind::Rorate, &LevelFunnelItemUI::m_levelRorate, &LevelFunnelItemUI::m_levelRorateBg, &LevelFunnelItemUI::m_levelRorateOutLine, "SPIN"},
    {ELevelNodeKind::School, &LevelFunnelItemUI::m_levelSchool, &LevelFunnelItemUI::m_levelSchoolBg, &LevelFunnelItemUI::m_levelSchoolOutLine, "SCHOOL"},
    {ELevelNodeKind::Screen, &LevelFunnelItemUI::m_levelScreen, &LevelFunnelItemUI::m_levelScreenBg, &LevelFunnelItemUI::m_levelScreenOutLine, "PHOTO"},
    {ELevelNodeKind::SwanLake, &LevelFunnelItemUI::m_levelSwanLake, &LevelFunnelItemUI::m_levelSwanLakeBg, &LevelFunnelItemUI::m_levelSwanLakeOutLine, "SWAN"},
}};

// Indexes by the enum's value, so row order must match the enum: Dance is 3 and must be the fourth
// row. A new kind needs its enum entry, a larger KindCount and a row at the same position; a row
// left out would hold null member pointers.
const KindParts& PartsOf(ELevelNodeKind kind) { return Kinds[static_cast<std::size_t>(kind)]; }

// Shoe gives "LevelShoe", "Image_Bg_Shoe" and "Image_OutLine_Shoe". Finder and builder share these
// three helpers, so a changed name must also be changed in any node template made elsewhere.
std::string IconName(ELevelNodeKind kind) { return "Level" + ToString(kind); }
std::string BgName(ELevelNodeKind kind) { return "Image_Bg_" + ToString(kind); }
std::string OutLineName(ELevelNodeKind kind) { return "Image_OutLine_" + ToString(kind); }

Handle<GameObject> FindPart(const GameObject& node, const std::string& name)
{
    return Handle<GameObject>(GameObjectUtility::FindInChildren(&node, name));
}

// Added to the full size, so the outline is 74 + 10 = 84 wide and shows 5 units on each side of a
// current background.
constexpr float OutLineMargin = 10.f;
constexpr int NumberFontSize = 30;
constexpr int CaptionFontSize = 14;
constexpr Color OutLineColor{1.f, 1.f, 1.f, 1.f};
constexpr Color LockedColor{0.55f, 0.5f, 0.6f, 1.f};  // drawn under a background not yet reached

}  // namespace

LevelFunnelItemUI LevelFunnelItemUI::FromNode(const GameObject& node)
{
    LevelFunnelItemUI item;
    for (const KindParts& parts : Kinds) {
        // Member access binds tighter than the pointer-to-member operator, so this reads as
        // item.*(parts.icon): the row picks the member, and the item supplies it.
        item.*parts.icon = FindPart(node, IconName(parts.kind));
        item.*parts.bg = FindPart(node, BgName(parts.kind));
        item.*parts.outline = FindPart(node, OutLineName(parts.kind));
    }
    // The number text is named plain "Level", distinct from the number's icon object, "LevelNum".
    item.m_num = Handle<Text>(GameObjectUtility::FindComponentInChildren<Text>(&node, "Level"));
    return item;
}

const Handle<GameObject>& LevelFunnelItemUI::Icon(ELevelNodeKind kind) const { return this->*PartsOf(kind).icon; }

const Handle<GameObject>& LevelFunnelItemUI::Bg(ELevelNodeKind kind) const { return this->*PartsOf(kind).bg; }

const Handle<GameObject>& LevelFunnelItemUI::OutLine(ELevelNodeKind kind) const { return this->*PartsOf(kind).outline; }

std::optional<ELevelNodeKind> LevelFunnelItemUI::KindOfIcon(std::string_view levelIcon)
{
    // Names must match exactly, including case and the space in "icon_swan lake". The views point
    // at string literals, so the static table stays valid for the whole run.
    static const std::pair<std::string_view, ELevelNodeKind> icons[] = {
        {"icon_swan lake", ELevelNodeKind::SwanLake}, {"icon_school", ELevelNodeKind::School},
        {"icon_romeo", ELevelNodeKind::Romeo},         {"icon_poster", ELevelNodeKind::Poster},
        {"icon_screen", ELevelNodeKind::Screen},       {"icon_giselle", ELevelNodeKind::Giselle},
        {"icon_cinderella", ELevelNodeKind::Cinderella}, {"icon_nutcracker", ELevelNodeKind::Nutcracker},
    };
    for (const auto& [name, kind] : icons) {
        if (name == levelIcon) {
            return kind;
        }
    }
    return std::nullopt;
}

std::optional<ELevelNodeKind> LevelFunnelItemUI::KindOfGameType(EGameType gameType)
{
    // Pose levels use the plain number. Take_Photo gives Screen, the same kind that "icon_screen"
    // names, so both routes can end in one picture.
    switch (gameType) {
    case EGameType::Pose:
        return ELevelNodeKind::Num;
    case EGameType::Make_Shoe:
        return ELevelNodeKind::Shoe;
    case EGameType::Rotate:
        return ELevelNodeKind::Rotate;
    case EGameType::Dance:
        return ELevelNodeKind::Dance;
    case EGameType::Take_Photo:
        return ELevelNodeKind::Screen;
    default:
        return std::nullopt;
    }
}

void LevelFunnelItemUI::SetLevelByIconName(std::string_view levelIcon, bool reached, bool current)
{
    SetNumberBgColor(current);
    const std::optional<ELevelNodeKind> kind = KindOfIcon(levelIcon);
    // Passing no kind hides all the icons, the number's included. An unknown name therefore leaves
    // the node without an icon, and a known one is switched on just after.
    HideKindIconsExcept(std::nullopt);
    if (kind) {
        ShowKind(*kind, reached, current);
    }
}

void LevelFunnelItemUI::SetLevelByGameType(EGameType gameType, int level, bool reached, bool current)
{
    SetNumberBgColor(current);
    SetNumText(level);
    const std::optional<ELevelNodeKind> kind = KindOfGameType(gameType);
    // The number and its background colour are already written here. A game type without a kind
    // stops before any icon is hidden, so the icons stay as they were.
    if (!kind) {
        return;
    }
    HideKindIconsExcept(kind);
    ShowKind(*kind, reached, current);
}

// Tints the Num background alone; the other kinds' backgrounds keep their own colours. It does not
// make the background visible, which is left to ShowKind.
void LevelFunnelItemUI::SetNumberBgColor(bool current) const
{
    if (GameObject* bg = m_levelNumBg.Get()) {
        if (Graphic* graphic = bg->GetComponent<Graphic>()) {
            graphic->SetColor((current ? CurrentColor : OtherColor).ToColor());
        }
    }
}

// Sets each of the three parts on or off explicitly, so a node drawn as current can be drawn again
// as an ordinary one. Parts of other kinds are not touched, so callers hide the other icons first.
void LevelFunnelItemUI::ShowKind(ELevelNodeKind kind, bool reached, bool current) const
{
    HandleWidgets::SetShown(Icon(kind), true);
    HandleWidgets::SetShown(Bg(kind), reached);
    HandleWidgets::SetShown(OutLine(kind), current);
    SetBgSize(kind, current);
}

void LevelFunnelItemUI::SetBgSize(ELevelNodeKind kind, bool current) const
{
    if (GameObject* bg = Bg(kind).Get()) {
        if (RectTransform* rect = bg->GetRectTransform()) {
            // The current level's background is 74 square and any other 55. Vector2(size) sets
            // both sides alike.
            const float size = current ? CurrentSize : OtherSize;
            rect->SetSizeDelta(Vector2(size));
        }
    }
}

void LevelFunnelItemUI::SetNumText(int level) const { HandleWidgets::SetText(m_num, std::to_string(level)); }

void LevelFunnelItemUI::HideKindIconsExcept(std::optional<ELevelNodeKind> shown) const
{
    for (const KindParts& parts : Kinds) {
        // An empty optional differs from each kind, so nullopt hides them all. With Dance given,
        // Dance is skipped but not switched on; that is ShowKind's part.
        if (parts.kind != shown) {
            HandleWidgets::SetShown(this->*parts.icon, false);
        }
    }
}

GameObject& BuildLevelFunnelNode(Transform& parent, const std::string& name, Vector2 position)
{
    GameObject& node = GameObject::CreateUI(name, &parent);
    // The node is 84 square, large enough for the outline round a current level.
    TemplateUi::Place(node, Vector2(0.5f), position, Vector2(LevelFunnelItemUI::CurrentSize + OutLineMargin));
    for (const KindParts& parts : Kinds) {
        GameObject& icon = GameObject::CreateUI(IconName(parts.kind), &node.GetTransform());
        TemplateUi::Place(icon, Vector2(0.5f), Vector2(0.f), Vector2(LevelFunnelItemUI::CurrentSize));
        Transform& holder = icon.GetTransform();
        // Outline, locked square, background and label are made from back to front. The outline
        // starts hidden until ShowKind draws the level as current.
        TemplateUi::Box(holder, OutLineName(parts.kind), OutLineColor, Vector2(0.f),
                        Vector2(LevelFunnelItemUI::CurrentSize + OutLineMargin))
            .GetGameObject()
            .SetActive(false);
        // Has no entry in Kinds, so the drawing methods leave it alone. The background, at 55 or
        // 74, is at least as large and covers it once the level is reached.
        TemplateUi::Box(holder, "Locked", LockedColor, Vector2(0.f), Vector2(LevelFunnelItemUI::OtherSize));
        Image& bg = TemplateUi::Box(holder, BgName(parts.kind), LevelFunnelItemUI::OtherColor.ToColor(), Vector2(0.f),
                                    Vector2(LevelFunnelItemUI::OtherSize));
        bg.GetGameObject().SetActive(false);
        const bool number = parts.kind == ELevelNodeKind::Num;
        // Only the number's label is called "Level", the name FromNode searches for. It starts
        // empty and is filled by SetNumText; the other labels keep their fixed caption.
        TemplateUi::Label(holder, number ? "Level" : "Caption", parts.caption, number ? NumberFontSize : CaptionFontSize,
                          TemplateUi::White, Vector2(0.f), Vector2(LevelFunnelItemUI::CurrentSize));
        // Outline, background and label are children of the icon, so switching the icon off hides
        // the whole kind at once.
        icon.SetActive(number);
    }
    return node;
}
