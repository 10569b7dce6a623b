/*
 * Builds the menu canvas in code: the screen builders create their objects, add the component that
 * runs them and store widget handles in that component or in the GameMainUIManager. BuildMainMenu
 * fixes the order, which matters twice: siblings created later cover earlier ones, and the menu
 * takes its upgrade button from the begin screen, which must exist by then. Offsets grow upward,
 * so distances down from a top edge are negative. Several widgets are built inactive and wait for
 * other code to show them.
 */
#include "flow/MainMenuCanvas.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GuideUI.h"
#include "flow/LevelFunnelItemUI.h"
#include "flow/MainGamingUI.h"
#include "flow/NoInternetUI.h"
#include "flow/StarUI.h"
#include "meta/AlbumUI.h"
#include "meta/AlbumUITemplate.h"
#include "meta/CurrencyUI.h"
#include "meta/DressSceneUpgradeUI.h"
#include "meta/GameRvButton.h"
#include "meta/DailyRewardUI.h"
#include "meta/DailyRewardUITemplate.h"
#include "meta/DressSceneUpgradeUITemplate.h"
#include "meta/GameSettingUI.h"
#include "meta/GameSettingUITemplate.h"
#include "meta/StorylineUI.h"
#include "framework/Widget/TemplateUi.h"

#include <string>

namespace {

constexpr int StripNodes = 5;
constexpr float StripSpacing = 120.f;
constexpr float StripY = -190.f;  // from the top edge
// Five nodes leave four gaps, so the bar is 120 * 4 = 480 wide and 14 high.
constexpr Vector2 StripBarSize{StripSpacing * (StripNodes - 1), 14.f};
constexpr Color StripTrackColor{0.12f, 0.08f, 0.16f, 0.55f};
constexpr Color StripFillColor{0.05f, 0.87f, 0.53f, 1.f};

constexpr Vector2 SideButtonSize{190.f, 84.f};
// Kept positive for both columns; SideButton turns the sign for the right one. A button 190 wide
// centred at 115 leaves 115 - 95 = 20 free at the screen's edge.
constexpr float SideButtonX = 115.f;         // from the side edge to the button's middle
constexpr float SideButtonTop = -330.f;      // the first button's middle, from the top edge
// Buttons 84 high at this step have 110 - 84 = 26 between them.
constexpr float SideButtonStep = -110.f;
constexpr int SideButtonFontSize = 26;
constexpr Vector2 BadgeSize{28.f, 28.f};
constexpr Color BadgeColor{0.93f, 0.16f, 0.22f, 1.f};

GameObject& StretchedChild(BuildContext& context, const std::string& name, Transform& parent)
{
    GameObject& child = context.CreateUI(name, &parent);
    UiFactory::Stretch(*child.GetRectTransform());
    return child;
}

// A button of a side column (`side` 0 left, 1 right), `row` buttons down from the first.
Button& SideButton(Transform& parent, const std::string& name, const std::string& label, const Color& color, float side, int row)
{
    Button& button = TemplateUi::ColouredButton(parent, name, label, color, Vector2(0.f), SideButtonSize);
    // `side` doubles as the horizontal anchor, so the offset has to point inward from that edge:
    // 115 on the left, -115 on the right. Callers pass exactly 0 or 1, which makes the exact
    // comparison sound.
    const float x = side == 0.f ? SideButtonX : -SideButtonX;
    // Replaces the provisional centre position given above. Row 2, for example, lands at -330 -
    // 110 * 2 = -550 from the top edge.
    TemplateUi::Place(button.GetGameObject(), Vector2(side, 1.f), Vector2(x, SideButtonTop + SideButtonStep * static_cast<float>(row)),
                      SideButtonSize);
    // Relies on ColouredButton having put a Text below the button, since the size is set on it
    // directly.
    button.GetGameObject().GetComponentInChildren<Text>(true)->SetFontSize(SideButtonFontSize);
    return button;
}

// A red dot at the button's top right (or `left`) corner, hidden until shown.
Handle<GameObject> Badge(Button& button, const std::string& name, bool left = false)
{
    // Gives 95 - 8 = 87 across and 42 - 8 = 34 up from the button's middle. A dot 28 wide
    // therefore sticks out 14 - 8 = 6 past both edges of the corner.
    const float x = SideButtonSize.x * 0.5f - 8.f;
    Image& badge = TemplateUi::Box(button.GetTransform(), name, BadgeColor, Vector2(left ? -x : x, SideButtonSize.y * 0.5f - 8.f), BadgeSize);
    badge.GetGameObject().SetActive(false);
    return Handle<GameObject>(badge.GetGameObject());
}

// A hint line under a button, hidden until shown.
Handle<GameObject> Hint(Button& button, const std::string& name, const std::string& text)
{
    // The line's middle is 42 + 18 = 60 below the button's middle; being 30 high, it starts 3
    // below the button's lower edge. It is 40 wider than the button to leave room for longer text.
    Text& hint = TemplateUi::Label(button.GetTransform(), name, text, 22, TemplateUi::Ink, Vector2(0.f, -SideButtonSize.y * 0.5f - 18.f),
                                   Vector2(SideButtonSize.x + 40.f, 30.f));
    hint.GetGameObject().SetActive(false);
    return Handle<GameObject>(hint.GetGameObject());
}

// Fills handles on two components. Most belong to the begin screen, but the daily button is
// shared: `begin` holds it as a Button, and `menu` holds the same object as a GameObject along
// with a second badge. A change to that button therefore affects both.
void BuildBeginButtons(GameMainUIManager& menu, GameBeginUI& begin, Transform& screen)
{
    Button& settings = SideButton(screen, "SettingBtn", "SETTINGS", TemplateUi::Grey, 0.f, 0);
    begin.m_SeetingBtn = Handle<Button>(settings);
    begin.m_LeadboardButtom = Handle<Button>(SideButton(screen, "LeadboardButton", "RANKING", TemplateUi::Purple, 0.f, 1));
    begin.m_stageButton = Handle<Button>(SideButton(screen, "StageButton", "STAGES", TemplateUi::Purple, 0.f, 2));
    Button& daily = SideButton(screen, "DailyButton", "DAILY", TemplateUi::Gold, 0.f, 3);
    daily.GetGameObject().SetActive(false);  // the daily reward shows it from its opening level
    begin.m_dailyButton = Handle<Button>(daily);
    begin.m_dailyTips = Badge(daily, "DailyTips");
    menu.m_dailyRewardButton = Handle<GameObject>(daily.GetGameObject());
    // Placed in the left corner because DailyTips already takes the right one, so both marks can
    // show at once.
    menu.m_dailyCanClaimAnchor = Badge(daily, "CanClaim", true);

    Button& skin = SideButton(screen, "SkinBtn", "WARDROBE", TemplateUi::Pink, 1.f, 0);
    begin.m_skinBtn = Handle<Button>(skin);
    begin.m_skinPoint = Badge(skin, "RedPoint");
    begin.m_skinGuideTips = Hint(skin, "GuideTips", "New outfits!");
    begin.m_shopCtaText = Hint(skin, "CtaText", "Try them on");
    Button& album = SideButton(screen, "AlbumButton", "ALBUM", TemplateUi::Pink, 1.f, 1);
    begin.m_albumButton = Handle<Button>(album);
    begin.m_albumTips = Badge(album, "AlbumTips");
    Button& upgrade = SideButton(screen, "UpgradeBtn", "ROOM", TemplateUi::Green, 1.f, 2);
    begin.m_upgradeBtn = Handle<Button>(upgrade);
    begin.m_upgradeTips = Badge(upgrade, "UpgradeTips");

    Button& start = TemplateUi::ColouredButton(screen, "StartButton", "START", TemplateUi::Pink, Vector2(0.f));
    // Anchored to the bottom centre, with the button's position 200 above the screen's lower edge.
    TemplateUi::Place(start.GetGameObject(), Vector2(0.5f, 0.f), Vector2(0.f, 200.f), Vector2(300.f, 96.f));
    start.GetGameObject().SetActive(false);
    begin.m_startButton = Handle<Button>(start);
}

GameBeginUI& BuildBeginScreen(BuildContext& context, GameMainUIManager& menu, Transform& root)
{
    GameObject& screen = StretchedChild(context, "GameBeginUI", root);
    auto& begin = screen.AddComponent<GameBeginUI>();
    // The strip comes before the buttons, so a button that overlaps it would be drawn on top.
    BuildLevelStrip(begin, screen.GetTransform(), StripNodes, StripSpacing);
    BuildBeginButtons(menu, begin, screen.GetTransform());
    return begin;
}

void BuildGamingScreen(BuildContext& context, GameMainUIManager& menu, Transform& root)
{
    GameObject& screen = StretchedChild(context, "MainGamingUI", root);
    auto& gaming = screen.AddComponent<MainGamingUI>();
    // MainGamingUI::Start hides the button through this handle, so the handle must be set before
    // Start runs.
    gaming.m_switchButton = Handle<GameRvButton>(
        BuildGameRvButton(context, screen.GetTransform(), "SwitchButton", "SWITCH", "SwitchLevel", Vector2(0.f, -420.f), Vector2(260.f, 90.f)));
    menu.m_gamingUI = Handle<MainGamingUI>(gaming);
}

void BuildNoInternetNotice(BuildContext& context, GameMainUIManager& menu, Transform& root)
{
    GameObject& notice = StretchedChild(context, "NoInternetUI", root);
    auto& ui = notice.AddComponent<NoInternetUI>();
    // Created before the window, so it lies behind it: a tap beside the window reaches this button
    // and closes the notice. Stretching it replaces the default button size.
    Button& background = TemplateUi::ColouredButton(notice.GetTransform(), "Bg", "", TemplateUi::Dim, Vector2(0.f));
    UiFactory::Stretch(*background.GetGameObject().GetRectTransform());
    Transform& window = TemplateUi::Box(notice.GetTransform(), "Window", TemplateUi::Window, Vector2(0.f), Vector2(560.f, 360.f)).GetTransform();
    TemplateUi::Label(window, "Message", "No internet connection", 34, TemplateUi::Ink, Vector2(0.f, 60.f), Vector2(500.f, 80.f));
    ui.m_okButton = Handle<Button>(TemplateUi::ColouredButton(window, "OkButton", "OK", TemplateUi::Purple, Vector2(0.f, -90.f)));
    ui.m_bgButton = Handle<Button>(background);
    // Built hidden; closing the notice returns it to this same inactive state, so one instance can
    // be shown repeatedly.
    notice.SetActive(false);
    menu.m_noInternetUI = Handle<NoInternetUI>(ui);
}


void BuildGuideLayer(BuildContext& context, GameMainUIManager& menu, Transform& root)
{
    GameObject& guide = StretchedChild(context, "GuideUI", root);
    GuideUI& layer = guide.AddComponent<GuideUI>();
    // If the template cannot be instantiated, the layer is still created and handed to the menu,
    // only with m_storyUIs left empty.
    if (GameObject* card = context.Instantiate(StorylineUI::TEMPLATE_PATH, &guide.GetTransform())) {
        layer.m_storyUIs = Handle<StorylineUI>(card->GetComponent<StorylineUI>());
    }
    menu.m_guideUI = Handle<GuideUI>(&layer);
}

}  // namespace

void BuildLevelStrip(GameBeginUI& begin, Transform& parent, int nodes, float spacing)
{
    GameObject& strip = GameObject::CreateUI("LevelFunnelUI", &parent);
    // The bar runs between the middles of the first and last node. Five nodes 120 apart give 480,
    // with nodes at -240, -120, 0, 120 and 240; a single node gives a bar of length 0.
    const float length = spacing * static_cast<float>(nodes - 1);
    // The extra CurrentSize leaves half a node of that size at each end, so the outer nodes stay
    // inside the strip's rectangle.
    TemplateUi::Place(strip, Vector2(0.5f, 1.f), Vector2(0.f, StripY), Vector2(length + LevelFunnelItemUI::CurrentSize, 100.f));
    TemplateUi::Box(strip.GetTransform(), "Track", StripTrackColor, Vector2(0.f), Vector2(length, StripBarSize.y));
    Image& fill = TemplateUi::Box(strip.GetTransform(), "LevelFunnelFg", StripFillColor, Vector2(-length * 0.5f, 0.f), Vector2(0.f, StripBarSize.y));
    // With the pivot on the left edge, a growing width extends only to the right and the bar's
    // start stays on the first node.
    fill.GetRectTransform()->SetPivot(Vector2(0.f, 0.5f));
    // Created after the track and fill so the nodes cover the bar. The row holds nothing but
    // nodes, so a node's child index is also its index in m_levelFunnelFgWidth.
    GameObject& row = GameObject::CreateUI("LevelNodes", &strip.GetTransform());
    UiFactory::Stretch(*row.GetRectTransform());
    // Without this, a second build for the same screen would append its widths behind the old
    // ones, and the indices would no longer match the new nodes.
    begin.m_levelFunnelFgWidth.clear();
    for (int i = 0; i < nodes; ++i) {
        BuildLevelFunnelNode(row.GetTransform(), "Node" + std::to_string(i + 1), Vector2(-length * 0.5f + spacing * static_cast<float>(i), 0.f));
        // The fill width that reaches node i from the first one: 0, 120, 240, 360 and 480 at a
        // spacing of 120.
        begin.m_levelFunnelFgWidth.push_back(spacing * static_cast<float>(i));
    }
    begin.m_levelFunnelUI = Handle<GameObject>(strip);
    begin.m_levelFunnelFg = Handle<Image>(fill);
    begin.m_levelNodes = Handle<GameObject>(row);
}

GameMainUIManager& BuildMainMenu(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("MainCanvas");
    Transform& root = canvas.GetTransform();
    GameMainUIManager& menu = canvas.GetGameObject().AddComponent<GameMainUIManager>();
    menu.m_cnavas = Handle<Transform>(root);
    BuildGamingScreen(context, menu, root);
    // The menu is passed along because the daily button's handles are stored in it while the begin
    // screen is built.
    menu.m_beginUI = Handle<GameBeginUI>(BuildBeginScreen(context, menu, root));
    // The ROOM button shows the dressing room and its upgrade panel in place of the begin screen.
    menu.m_sceneUpgradeUI = Handle<GameObject>(BuildDressSceneUpgradeUI(context, root).GetGameObject());
    // Copies the handle that BuildBeginButtons stored, so this cannot move above the begin
    // screen's build.
    menu.m_upgradeButton = menu.m_beginUI->m_upgradeBtn;
    // Popups cover the screens; the counters stay visible above them.
    StretchedChild(context, GameMainUIManager::POPUP_ROOT, root);
    BuildStarUI(context, root);
    BuildCurrencyUI(context, root);
    // The notice and the panels after it are created later than the counters, so an open one
    // covers them where they overlap.
    BuildNoInternetNotice(context, menu, root);
    menu.m_dailyRewaradUI = Handle<DailyRewardUI>(BuildDailyRewardUI(context, root));
    menu.m_settingUI = Handle<GameSettingUI>(BuildGameSettingUI(context, root));
    menu.m_albumUI = Handle<AlbumUI>(BuildAlbumUI(context, root));
    // Last, so its storyline cards cover the other screens.
    BuildGuideLayer(context, menu, root);
    return menu;
}
