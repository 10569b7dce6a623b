/*
 * Builds the upgrade panel in code and wires its pieces into the handles of the components that
 * drive it. BuildDressSceneUpgradeUI lays a tap blocker, a sheet, one row per track and the back
 * button, in that order, and leaves the panel inactive. BuildRow creates every state a row can
 * show at once, with the optional ones switched off, so that the row's component later only has to
 * toggle objects.
 */
#include "meta/DressSceneUpgradeUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/DressSceneUpgradeUI.h"
#include "meta/GameCurrencyButton.h"
#include "meta/GameRvButton.h"
#include "meta/SceneUpgradeItem.h"
#include "framework/Widget/TemplateUi.h"

#include <array>

namespace {
constexpr Vector2 RowSize{660.f, 120.f};
// Rows go down from here by RowStep: their centres are at 370, 240 and 110. With a height of 120
// that leaves a gap of 10 between rows and 50 below the last.
constexpr float FirstRowY = 370.f;  // from the bottom edge
constexpr float RowStep = 130.f;
constexpr Vector2 ButtonSize{220.f, 84.f};
constexpr float ButtonX = 190.f;
constexpr Color RowFace{0.99f, 0.95f, 0.98f, 1.f};
constexpr Color SheetColor{0.62f, 0.42f, 0.86f, 1.f};
constexpr Color MaskColor{0.3f, 0.24f, 0.36f, 0.55f};
constexpr Color TipColor{0.93f, 0.16f, 0.22f, 1.f};
constexpr std::array<EDressSceneUpgradeType, 3> Tracks{EDressSceneUpgradeType::Floor, EDressSceneUpgradeType::Wall,
                                                       EDressSceneUpgradeType::Decorations};
// Indexed by the position in Tracks, so both arrays must keep the same order and length.
constexpr std::array<Color, 3> TrackColors{{{0.79f, 0.63f, 0.48f, 1.f}, {0.97f, 0.78f, 0.85f, 1.f}, {0.95f, 0.64f, 0.35f, 1.f}}};

// Switches the object off and returns its handle, so a part that starts hidden can be built and
// assigned in one statement.
Handle<GameObject> Hidden(GameObject& object)
{
    object.SetActive(false);
    return Handle<GameObject>(object);
}

GameCurrencyButton& BuildCoinButton(Transform& row)
{
    // The button's own face has alpha 0. What is seen is the gold or the grey box placed over it
    // at the same size.
    Button& button = TemplateUi::ColouredButton(row, "CurrencyButton", "", Color(1.f, 1.f, 1.f, 0.f), Vector2(ButtonX, 0.f), ButtonSize);
    auto& coins = button.GetGameObject().AddComponent<GameCurrencyButton>();
    Transform& b = button.GetTransform();
    coins.m_bg = Handle<Image>(TemplateUi::Box(b, "Bg", TemplateUi::Gold, Vector2(0.f), ButtonSize));
    coins.m_bgGrey = Handle<Image>(TemplateUi::Box(b, "BgGrey", TemplateUi::Grey, Vector2(0.f), ButtonSize));
    TemplateUi::Box(b, "Coin", Color(1.f, 0.93f, 0.55f, 1.f), Vector2(-62.f, 0.f), Vector2(40.f));
    coins.m_coinText = Handle<Text>(TemplateUi::Label(b, "Text", "0", 36, TemplateUi::Ink, Vector2(22.f, 0.f), Vector2(130.f, 70.f)));
    button.GetGameObject().SetActive(false);
    return coins;
}

void BuildRow(BuildContext& context, Transform& panel, EDressSceneUpgradeType type, int index)
{
    GameObject& row = context.CreateUI("Row" + ToString(type), &panel);
    TemplateUi::Place(row, Vector2(0.5f, 0.f), Vector2(0.f, FirstRowY - RowStep * static_cast<float>(index)), RowSize);
    row.AddComponent<Image>().SetColor(RowFace);
    auto& item = row.AddComponent<SceneUpgradeItem>();
    // DressSceneUpgradeUI::Fresh passes this to its lookup, so it decides whose data the row
    // receives.
    item.m_upgradeType = type;
    Transform& t = row.GetTransform();
    const Color colour = TrackColors[static_cast<std::size_t>(index)];
    item.m_icon1 = Handle<GameObject>(TemplateUi::Box(t, "Icon1", colour, Vector2(-270.f, 0.f), Vector2(84.f)).GetGameObject());
    // Lies exactly on Icon1 with a star added, as the alternative to it, and so starts hidden.
    Image& upgraded = TemplateUi::Box(t, "Icon2", colour, Vector2(-270.f, 0.f), Vector2(84.f));
    TemplateUi::Box(upgraded.GetTransform(), "Star", TemplateUi::Gold, Vector2(28.f, 28.f), Vector2(26.f));
    item.m_icon2 = Hidden(upgraded.GetGameObject());
    item.m_title = Handle<Text>(TemplateUi::Label(t, "Title", "", 34, TemplateUi::Purple, Vector2(-90.f, 22.f), Vector2(240.f, 48.f)));
    item.m_level = Handle<Text>(TemplateUi::Label(t, "Level", "", 28, TemplateUi::Ink, Vector2(-90.f, -24.f), Vector2(240.f, 40.f)));
    item.m_currencyButton = Handle<GameCurrencyButton>(BuildCoinButton(t));
    // Shares its place and size with the coin button, the lock and the MAX label. These are
    // alternatives, and all of them start switched off.
    GameRvButton& video = BuildGameRvButton(context, t, "RvButton", "FREE", SceneUpgradeItem::RV_LOCATION, Vector2(ButtonX, 0.f), ButtonSize);
    video.GetGameObject().SetActive(false);
    item.m_rvButton = Handle<GameRvButton>(video);
    // Created after the icons, texts and buttons but before the lock and the MAX label, so it
    // covers the former and leaves the latter readable.
    Image& mask = TemplateUi::Backdrop(t, "Mask", MaskColor);
    item.m_mask = Hidden(mask.GetGameObject());
    GameObject& lock = context.CreateUI("UnlockObj", &t);
    TemplateUi::Place(lock, Vector2(0.5f), Vector2(ButtonX, 0.f), ButtonSize);
    TemplateUi::Label(lock.GetTransform(), "Label", "FROM", 24, TemplateUi::White, Vector2(0.f, 20.f), Vector2(ButtonSize.x, 30.f));
    item.m_unlockLevel = Handle<Text>(TemplateUi::Label(lock.GetTransform(), "UnlockLevel", "", 30, TemplateUi::White, Vector2(0.f, -14.f),
                                                        Vector2(ButtonSize.x, 40.f)));
    item.m_unlockObj = Hidden(lock);
    Text& max = TemplateUi::Label(t, "Max", "MAX", 40, TemplateUi::Green, Vector2(ButtonX, 0.f), ButtonSize);
    item.m_max = Hidden(max.GetGameObject());
    // The centre is at 316, 46 from the row's middle. With a size of 26 the mark stays just inside
    // the row's top right corner.
    item.m_upgradeTip = Hidden(TemplateUi::Box(t, "UpgradeTip", TipColor, Vector2(RowSize.x * 0.5f - 14.f, RowSize.y * 0.5f - 14.f), Vector2(26.f)).GetGameObject());
}
}  // namespace

DressSceneUpgradeUI& BuildDressSceneUpgradeUI(BuildContext& context, Transform& canvas)
{
    GameObject& panel = context.CreateUI("DressSceneUpgradeUI", &canvas);
    UiFactory::Stretch(*panel.GetRectTransform());
    auto& ui = panel.AddComponent<DressSceneUpgradeUI>();
    // Taps on the room stop here, so none reaches the level's screens beneath the room.
    TemplateUi::Backdrop(panel.GetTransform(), "TapBlocker", Color(0.f, 0.f, 0.f, 0.f));
    // Reaches 10 above the top row: 370 + 60 + 10 = 440. The sheet is centred at half of that,
    // 220, so it starts at the screen's bottom edge.
    const float sheetHeight = FirstRowY + RowSize.y * 0.5f + 10.f;
    TemplateUi::Place(TemplateUi::Box(panel.GetTransform(), "Sheet", SheetColor, Vector2(0.f), Vector2(0.f)).GetGameObject(), Vector2(0.5f, 0.f),
                      Vector2(0.f, sheetHeight * 0.5f), Vector2(720.f, sheetHeight));
    for (std::size_t i = 0; i < Tracks.size(); ++i) {
        BuildRow(context, panel.GetTransform(), Tracks[i], static_cast<int>(i));
    }
    Button& back = TemplateUi::ColouredButton(panel.GetTransform(), "BackButton", "BACK", TemplateUi::Purple, Vector2(0.f), Vector2(170.f, 80.f));
    // Anchors the button to the top left corner instead of the middle where it was made, with its
    // centre 110 in and 70 down.
    TemplateUi::Place(back.GetGameObject(), Vector2(0.f, 1.f), Vector2(110.f, -70.f), Vector2(170.f, 80.f));
    ui.m_backButton = Handle<Button>(back);
    panel.SetActive(false);
    return ui;
}
