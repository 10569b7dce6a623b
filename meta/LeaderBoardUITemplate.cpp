/*
 * Builds the object tree of the leaderboard popup in code and fills the handles that
 * LeaderBoardPup drives. BuildLeaderBoardUI creates the root, the popup component and the window,
 * then lets one builder each add the title, the board and the buttons, with the black cover made
 * before the buttons. Rows, the player's bar and the gift bar all come from the same Bar function.
 * Creation order matters, since later siblings are drawn over earlier ones, and parts that must
 * rise above the cover carry a canvas with a sorting order.
 */
#include "meta/LeaderBoardUITemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystemGraphic.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/LeaboardBarItem.h"
#include "meta/LeadBoardFixedScroll.h"
#include "meta/LeaderBoardPup.h"
#include "meta/PopupTemplate.h"

#include <string>

namespace {
using Leadboard::ScrollEffect::LeadBoardFixedScroll;

// Matches the settled board: RebuildCount, which is 5 rivals, plus the player's row. Changing one
// calls for changing the other.
constexpr int BarCount = 6;
constexpr float BarWidth = 600.f;
constexpr float BarHeight = 90.f;
constexpr float PlayerStartY = -400.f;  // three rows below the newest one, whose rank it trails by three
constexpr float GiftBarY = -540.f;      // on the window, under the board
constexpr Vector2 WindowSize{660.f, 1080.f};
constexpr float BackgroundDim = 0.6f;
constexpr float RaiseDim = 0.7f;  // the black cover while the player's bar rises

// A bar: its medal at the left end, the rank, name and star count across it, the star icon and
// the reward at the right end.
constexpr Vector2 MedalPosition{60.f, 0.f};  // from the bar's left end
constexpr Vector2 MedalAreaSize{70.f, 70.f};
constexpr Vector2 MedalSize{64.f, 64.f};
constexpr int RankFontSize = 34;
constexpr int NameFontSize = 32;
constexpr int StarFontSize = NameFontSize;
constexpr float StarIconInset = 32.f;  // from the bar's right end to the icon's middle
constexpr Vector2 StarIconSize{30.f, 30.f};
constexpr float RewardInset = 60.f;
constexpr Vector2 RewardSize = MedalSize;

// The title group over the board: the ballet's icon left of the level and the word "LEADERBOARD".
constexpr Vector2 TitlePosition{0.f, -20.f};  // from the window's top
// The group covers 20 to 220 below the window's top, which leaves 20 before the viewport starts at
// 240.
constexpr Vector2 TitleSize{640.f, 200.f};
constexpr Vector2 TitleIconPosition{-250.f, 0.f};
constexpr Vector2 TitleIconSize{100.f, 100.f};
constexpr int LevelTitleFontSize = 60;
constexpr int TextTitleFontSize = 36;

// The board under the title: a viewport over a column that scrolls the rows.
constexpr Vector2 ViewportPosition{0.f, -240.f};  // from the window's top
// Ten wider than a bar on each side, and six rows of 100 high.
constexpr Vector2 ViewportSize{BarWidth + 20.f, 600.f};
// Lifts the column's top 50 above the view. Row 1, centred 100 below that top, then sits 50 inside
// the view and spans 5 to 95; row 6 spans 505 to 595 of the 600.
constexpr Vector2 ColumnPosition{0.f, 50.f};
constexpr Vector2 ColumnSize{ViewportSize.x, 700.f};

constexpr Vector2 ExitPosition{-40.f, -40.f};  // from the window's top right corner
constexpr Vector2 ExitSize{72.f, 72.f};
constexpr Vector2 NextPosition{0.f, 90.f};  // from the window's bottom
constexpr Vector2 NextSize{320.f, 100.f};
constexpr int RaisedOrder = 4;          // above the menu and the dimming, below the raised titles
constexpr const char* CelebrateTemplate = "Particle/LeaderboardCelebrate";
constexpr const char* TitleLightRayTemplate = "Particle/TitleLightRay";

const Color White(1.f, 1.f, 1.f, 1.f);
const Color RivalBar(0.62f, 0.42f, 0.86f, 1.f);
const Color PlayerBar(1.f, 0.45f, 0.7f, 1.f);
const Color GiftBar(1.f, 0.72f, 0.2f, 1.f);
const Color Gold(1.f, 0.84f, 0.2f, 1.f);

// Both anchors are the same point, so the size delta is the real size and does not depend on the
// parent's.
RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 pivot, Vector2 position, Vector2 size)
{
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Image& Box(UiFactory& ui, Transform& parent, std::string name, const Color& color, Vector2 position, Vector2 size)
{
    Image& image = ui.Image(parent, std::move(name), nullptr, size);
    image.GetRectTransform()->SetAnchoredPosition(position);
    image.SetColor(color);
    // Decoration must not catch clicks that are meant for the buttons or the background.
    image.SetRaycastTarget(false);
    return image;
}

// The anchors are fractions of the parent: on a bar of 600, 0.22 to 0.72 is the stretch from 132
// to 432.
Text& Label(UiFactory& ui, Transform& parent, std::string name, std::string text, int size, Vector2 anchorMin,
            Vector2 anchorMax, ETextAnchor alignment = ETextAnchor::MiddleCenter)
{
    Text& label = ui.Text(parent, std::move(name), std::move(text), size);
    label.GetRectTransform()->SetAnchors(anchorMin, anchorMax);
    label.SetAlignment(alignment);
    label.SetColor(White);
    return label;
}

Image& Stretched(UiFactory& ui, Transform& parent, std::string name, const Color& color)
{
    Image& image = ui.Panel(parent, std::move(name));
    image.SetColor(color);
    // This matters most for the black cover, which spans the whole popup and would otherwise
    // swallow the clicks.
    image.SetRaycastTarget(false);
    return image;
}

// A particle effect at the centre of the parent's rectangle (not its pivot), hidden until the
// popup shows it.
GameObject* HiddenEffect(BuildContext& context, const char* path, GameObject& parent)
{
    GameObject* effect = context.Instantiate(path, &parent.GetTransform());
    // A template that yields no object gives null, which is handed on, so the popup is still built
    // without the effect.
    if (effect != nullptr) {
        // The title group has its pivot at the top and is 200 high, so its centre lies at (0,
        // -100); for a bar, pivoted in the middle, it is (0, 0).
        effect->GetTransform().SetLocalPosition(Vector3(parent.GetRectTransform()->GetRect().Center(), 0.f));
        effect->SetActive(false);
    }
    return effect;
}

// Makes one complete bar with its middle at y below the parent's top. Rank, name and star texts
// start empty and are filled by LeaderBoardPup. The children are added from back to front.
LeaboardBarItem& Bar(BuildContext& context, Transform& parent, std::string name, float y, const Color& color)
{
    UiFactory& ui = context.Ui();
    GameObject& root = context.CreateUI(std::move(name), &parent);
    auto& bar = root.AddComponent<LeaboardBarItem>();
    bar.m_rect = Handle<RectTransform>(Place(root, Vector2(0.5f, 1.f), Vector2(0.5f), Vector2(0.f, y), Vector2(BarWidth, BarHeight)));
    Transform& t = root.GetTransform();

    bar.m_defaultBg = Handle<Image>(Stretched(ui, t, "DefaultBg", color));
    // Lies over the default background and starts off, so a bar begins with the look of an
    // ordinary row.
    Image& rewardBg = Stretched(ui, t, "RewardBg", GiftBar);
    rewardBg.GetGameObject().SetActive(false);
    bar.m_rewardBg = Handle<Image>(rewardBg);
    // Over the bar's colour and under its medal and labels, so the names stay readable.
    bar.m_celebrate = Handle<GameObject>(HiddenEffect(context, CelebrateTemplate, root));

    GameObject& medal = context.CreateUI("Medal", &t);
    // The middle of the medal, 60 from the left, is also the middle of the rank label, which
    // covers 0 to 120.
    Place(medal, Vector2(0.f, 0.5f), Vector2(0.5f), MedalPosition, MedalAreaSize);
    // The three medals share one spot and all start hidden.
    const auto medalImage = [&](std::string medalName, const Color& medalColor) {
        Image& image = Box(ui, medal.GetTransform(), std::move(medalName), medalColor, Vector2(0.f), MedalSize);
        image.GetGameObject().SetActive(false);
        return Handle<Image>(image);
    };
    bar.m_fristImages = medalImage("First", Gold);
    bar.m_secordImages = medalImage("Second", Color(0.82f, 0.84f, 0.88f, 1.f));
    bar.m_thirdImages = medalImage("Third", Color(0.8f, 0.5f, 0.25f, 1.f));
    bar.m_medal = Handle<GameObject>(medal);

    bar.m_rank = Handle<Text>(Label(ui, t, "Rank", "", RankFontSize, Vector2(0.f), Vector2(0.2f, 1.f)));
    bar.m_name = Handle<Text>(Label(ui, t, "Name", "", NameFontSize, Vector2(0.22f, 0.f), Vector2(0.72f, 1.f), ETextAnchor::MiddleLeft));
    bar.m_star = Handle<Text>(Label(ui, t, "Star", "", StarFontSize, Vector2(0.74f, 0.f), Vector2(0.9f, 1.f), ETextAnchor::MiddleRight));
    // The icon covers 553 to 583 of the bar's 600, just right of the star count, which ends at
    // 540.
    Box(ui, t, "StarIcon", Gold, Vector2(BarWidth * 0.5f - StarIconInset, 0.f), StarIconSize);

    Image& reward = Box(ui, t, "Reward", Color(0.95f, 0.3f, 0.35f, 1.f), Vector2(BarWidth * 0.5f - RewardInset, 0.f), RewardSize);
    reward.GetGameObject().SetActive(false);
    bar.m_reward = Handle<Image>(reward);
    return bar;
}

void BuildTitle(BuildContext& context, LeaderBoardPup& popup, Transform& window)
{
    UiFactory& ui = context.Ui();
    GameObject& group = context.CreateUI("TitleGroup", &window);
    Place(group, Vector2(0.5f, 1.f), Vector2(0.5f, 1.f), TitlePosition, TitleSize);
    auto& canvas = group.AddComponent<Canvas>();
    // Only the order is set here. It takes effect when SetCanvasUp turns the override on, so until
    // then the title is dimmed along with the window.
    canvas.SetSortingOrder(RaisedOrder);
    popup.m_canvas.push_back(Handle<Canvas>(canvas));
    Transform& t = group.GetTransform();

    // First, so the rays shine behind the title.
    popup.m_titleLightRay = Handle<GameObject>(HiddenEffect(context, TitleLightRayTemplate, group));

    // All icons lie on the same spot and are built visible; ShowLevelTitle leaves at most one on.
    // Each ends 200 left of the centre, clear of the labels, which start 192 left of it.
    const auto icon = [&](std::string name, const Color& color) {
        return Handle<GameObject>(Box(ui, t, std::move(name), color, TitleIconPosition, TitleIconSize).GetGameObject());
    };
    popup.icon_giselle = icon("icon_giselle", Color(0.93f, 0.93f, 1.f, 1.f));
    popup.icon_swan_lake = icon("icon_swan_lake", Color(0.4f, 0.62f, 0.95f, 1.f));
    popup.icon_Remo = icon("icon_Remo", Color(0.85f, 0.15f, 0.3f, 1.f));
    popup.icon_nutcracker = icon("icon_nutcracker", Color(0.25f, 0.6f, 0.3f, 1.f));
    popup.icon_cinderella = icon("icon_cinderella", Color(0.45f, 0.85f, 0.95f, 1.f));

    Text& level = Label(ui, t, "LevelTitle", "", LevelTitleFontSize, Vector2(0.2f, 0.45f), Vector2(1.f, 1.f));
    level.SetColor(Color(0.45f, 0.15f, 0.55f, 1.f));
    popup.m_levelTitle = Handle<Text>(level);
    Text& title = Label(ui, t, "TextTitle", "LEADERBOARD", TextTitleFontSize, Vector2(0.2f, 0.f), Vector2(1.f, 0.45f));
    title.SetColor(Color(0.85f, 0.36f, 1.f, 1.f));
    // Kept as a handle because the popup later replaces the word with the player's new title.
    popup.m_textTitle = Handle<Text>(title);
}

void BuildBoard(BuildContext& context, LeaderBoardPup& popup, Transform& window)
{
    // The view shows the six rows 100 apart below the column's top; a row put back on top slides in
    // from above it.
    GameObject& viewport = context.CreateUI("Viewport", &window);
    Place(viewport, Vector2(0.5f, 1.f), Vector2(0.5f, 1.f), ViewportPosition, ViewportSize);
    // Clips the column, so a row waiting above the view stays out of sight until it slides in.
    viewport.AddComponent<RectMask2D>();
    GameObject& column = context.CreateUI("Scroll", &viewport.GetTransform());
    Place(column, Vector2(0.5f, 1.f), Vector2(0.5f, 1.f), ColumnPosition, ColumnSize);
    auto& scroll = column.AddComponent<LeadBoardFixedScroll>();
    // Counts from 1 because the first row lies one row height below the column's top.
    for (int i = 1; i <= BarCount; ++i) {
        LeaboardBarItem& bar = Bar(context, column.GetTransform(), "Bar" + std::to_string(i),
                                   -static_cast<float>(scroll.scrollItemHeight * i), RivalBar);
        // Only the rivals' rows join this list; the player's bar is handed over separately below.
        scroll.m_Scroll.push_back(bar.m_rect);
    }
    // Created after the rows, so it is drawn over them. It shares their parent and anchors, which
    // lets ShowDefaultInfo(count) copy a row's anchored position straight onto it.
    LeaboardBarItem& player = Bar(context, column.GetTransform(), "PlayerBar", PlayerStartY, PlayerBar);
    // A translucent sheet over the finished bar, labels included. Of all the bars only the
    // player's gets one.
    Image& ray = Box(context.Ui(), player.GetTransform(), "LightRay", Color(1.f, 1.f, 1.f, 0.35f), Vector2(0.f), Vector2(BarWidth, BarHeight));
    ray.GetGameObject().SetActive(false);
    player.m_LightRayImage = Handle<Image>(ray);
    scroll.m_PlayerInfo = player.m_rect;
    popup.m_Scroll = Handle<LeadBoardFixedScroll>(scroll);

    // A child of the window rather than of the column, so the viewport does not clip it. Its
    // middle is 540 below the top of the 1080 high window, halfway down.
    LeaboardBarItem& gift = Bar(context, window, "Reward", GiftBarY, GiftBar);
    auto& giftCanvas = gift.GetGameObject().AddComponent<Canvas>();
    // Unlike the title and the buttons, this canvas is raised from the start, because the gift
    // opens on top of the black cover well before those are lifted.
    giftCanvas.SetOverrideSorting(true);
    giftCanvas.SetSortingOrder(RaisedOrder);
    popup.m_Reward = gift.m_rect;
}

void BuildButtons(BuildContext& context, LeaderBoardPup& popup, Transform& window)
{
    UiFactory& ui = context.Ui();
    GameObject& group = context.CreateUI("Buttons", &window);
    // Filling the window lets the buttons be placed from its corners and edges.
    UiFactory::Stretch(*group.GetRectTransform());
    auto& canvas = group.AddComponent<Canvas>();
    // As with the title, the override stays off until SetCanvasUp, so the buttons lie under the
    // black cover at first.
    canvas.SetSortingOrder(RaisedOrder);
    popup.m_canvas.push_back(Handle<Canvas>(canvas));

    Button& exit = ui.Button(group.GetTransform(), "Exit", "X");
    Place(exit.GetGameObject(), Vector2(1.f, 1.f), Vector2(0.5f), ExitPosition, ExitSize);
    popup.m_Exit = Handle<Button>(exit);
    Button& next = ui.Button(group.GetTransform(), "Next", "NEXT");
    // The button reaches from 40 to 140 above the window's bottom, while the viewport ends 240
    // above it.
    Place(next.GetGameObject(), Vector2(0.5f, 0.f), Vector2(0.5f), NextPosition, NextSize);
    popup.m_Next = Handle<Button>(next);
}
}  // namespace

GameObject& BuildLeaderBoardUI(BuildContext& context)
{
    UiFactory& ui = context.Ui();
    GameObject& root = PopupTemplate::Root(context, "LeaderBoardUI");
    auto& popup = root.AddComponent<LeaderBoardPup>();
    // Made before the window, so it is drawn behind it; it also serves as a close button once the
    // animation is over.
    popup.m_Bg = Handle<Button>(PopupTemplate::DimmedBackground(context, root.GetTransform(), "Bg", BackgroundDim));

    Image& window = ui.Image(root.GetTransform(), "Window", nullptr, WindowSize);
    window.SetColor(Color(0.99f, 0.93f, 0.97f, 1.f));
    BuildTitle(context, popup, window.GetTransform());
    BuildBoard(context, popup, window.GetTransform());

    // Added to the root after the window, so it covers everything in it that has no raised canvas,
    // the buttons included, although they are built later.
    Image& dim = Stretched(ui, root.GetTransform(), "BlackBg", Color(0.f, 0.f, 0.f, RaiseDim));
    dim.GetGameObject().SetActive(false);
    popup.m_blackBg = Handle<GameObject>(dim.GetGameObject());
    BuildButtons(context, popup, window.GetTransform());
    ParticleSystemGraphic::AddTo(root);
    return root;
}
