/*
 * Builds the pose level's canvas as a tree of widgets and wires it to the components that drive
 * it. BuildPoseLevelCanvas makes the root with its UIManager and runs one builder per screen; each
 * builder adds the screen's component, creates the widgets and stores handles to them in that
 * component's fields. The progress screen has to come before the heads-up display, which keeps a
 * handle to it. No game rules run here: several pieces that belong to a later moment, such as the
 * finish banners, are built inactive and wait for other code to show them.
 */
#include "dancer/PoseLevelCanvasTemplate.h"

#include "dancer/BackButton.h"
#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "dancer/UIManager.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "flow/LevelFunnelItemUI.h"
#include "meta/GameRvButton.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "meta/TemplateUi.h"

#include <array>
#include <string>

namespace {
// Under the main menu, as level scenes are: the menu's own buttons stay on top of the start tap.
constexpr int CanvasSortingOrder = -10;

// Fractions of the full bar, from 0 to 1. The same numbers place the star frames and fill
// m_starProgressValue, so a star sits on the bar where its value lies.
constexpr std::array<float, 3> StarThresholds{0.3f, 0.6f, 0.9f};
constexpr float BarWidth = 460.f;
constexpr float BarHeight = 32.f;
constexpr Vector2 BarPanelPosition{0.f, 470.f};
constexpr float PointsY = 380.f;
constexpr float StripWidth = 520.f;
// Must stay at 2 or more, because the gap between nodes divides by StripCells - 1.
constexpr int StripCells = 5;
// With PhotoSize the right edge is at 245 + 95 = 340, which leaves 20 units to the side of the
// 720-wide design.
constexpr Vector2 PhotoPosition{245.f, 300.f};
constexpr Vector2 PhotoSize{190.f, 190.f};
constexpr float PhotoBorder = 7.f;
constexpr Vector2 CenterAnchorPosition{0.f, 80.f};
constexpr Vector2 BannerPosition{0.f, -200.f};  // over the dancer's legs, leaving her face and arms in view
constexpr Vector2 BannerSize{520.f, 120.f};
const std::string SkipPlacement = "SkipLevel";
const std::string CoinsMultiplierPlacement = "CoinsMultiplier";

constexpr Color StarFrame{0.22f, 0.13f, 0.3f, 0.55f};
// Fully transparent, for boxes that only group their children and for the start screen's tap
// surface.
constexpr Color Clear{1.f, 1.f, 1.f, 0.f};

// A child stretched over its whole parent, so that widgets inside it are placed relative to the
// full canvas.
GameObject& Layer(BuildContext& context, Transform& parent, std::string name)
{
    GameObject& layer = context.CreateUI(std::move(name), &parent);
    UiFactory::Stretch(*layer.GetRectTransform());
    return layer;
}

// An empty object that only marks a spot, given as an offset from the parent's centre.
GameObject& Anchor(BuildContext& context, Transform& parent, std::string name, Vector2 position)
{
    GameObject& anchor = context.CreateUI(std::move(name), &parent);
    TemplateUi::Place(anchor, Vector2(0.5f), position, Vector2(10.f));
    return anchor;
}

// A banner of the finish: a coloured band with a word in it.
GameObject& Banner(Transform& parent, std::string name, std::string word, const Color& color, Vector2 position)
{
    Image& band = TemplateUi::Box(parent, std::move(name), color, position, BannerSize);
    TemplateUi::Label(band.GetTransform(), "Text", std::move(word), 64, TemplateUi::White, Vector2(0.f), BannerSize);
    // Starts hidden. Whatever is added below the banner, like the buttons of the one-star banner,
    // appears and disappears with it.
    band.GetGameObject().SetActive(false);
    return band.GetGameObject();
}

// Background and fill get the same size and position, so the fill covers the grey exactly when it
// is full.
void BuildStarBar(ProgressUI& progress, Transform& screen)
{
    Image& panel = TemplateUi::Box(screen, "ProgressBar", Clear, BarPanelPosition, Vector2(BarWidth + 60.f, 120.f));
    progress.m_progressUI = Handle<GameObject>(panel.GetGameObject());
    Transform& p = panel.GetTransform();
    progress.m_levelText =
        Handle<Text>(TemplateUi::Label(p, "LevelText", "Level 1", 36, TemplateUi::Ink, Vector2(0.f, 35.f), Vector2(400.f, 50.f)));
    TemplateUi::Box(p, "BarBg", TemplateUi::Grey, Vector2(0.f, -20.f), Vector2(BarWidth, BarHeight));
    Image& fill = TemplateUi::Box(p, "Fill", TemplateUi::Pink, Vector2(0.f, -20.f), Vector2(BarWidth, BarHeight));
    // The bar grows through its fill amount, 0 to 1, and not by being resized, so its rectangle
    // stays put under the stars.
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    fill.SetFillAmount(0.f);
    progress.m_progress = Handle<Image>(fill);
    for (std::size_t i = 0; i < StarThresholds.size(); ++i) {
        // Offset from the bar's centre: 0.3 gives 460 * (0.3 - 0.5) = -92, 0.6 gives 46 and 0.9
        // gives 184.
        const float x = BarWidth * (StarThresholds[i] - 0.5f);
        Image& frame = TemplateUi::Box(p, "StarFrame" + std::to_string(i + 1), StarFrame, Vector2(x, -20.f), Vector2(54.f));
        Image& star = TemplateUi::Box(frame.GetTransform(), "Star", TemplateUi::Gold, Vector2(0.f), Vector2(42.f));
        // The three lists are filled in step, so one index means the same star in each of them.
        // Keep them the same length when adding a threshold.
        progress.m_starObjs.emplace_back(frame.GetGameObject());
        progress.m_stars.emplace_back(star.GetGameObject());
        progress.m_starProgressValue.push_back(StarThresholds[i]);
    }
}

// Three slots in a row at x = -50, 0 and 50. Only the inner dots are stored in m_pointItems, so
// switching a dot off leaves its grey slot visible.
void BuildPoseDots(BuildContext& context, ProgressUI& progress, Transform& screen)
{
    GameObject& row = context.CreateUI("PointRoot", &screen);
    TemplateUi::Place(row, Vector2(0.5f), Vector2(0.f, PointsY), Vector2(160.f, 30.f));
    row.SetActive(false);  // the level shows it on level 1
    progress.m_pointRoot = Handle<GameObject>(row);
    for (int i = 0; i < 3; ++i) {
        Image& slot = TemplateUi::Box(row.GetTransform(), "PointBg" + std::to_string(i + 1), TemplateUi::Grey,
                                      Vector2(-50.f + 50.f * static_cast<float>(i), 0.f), Vector2(26.f));
        Image& dot = TemplateUi::Box(slot.GetTransform(), "Point", TemplateUi::Purple, Vector2(0.f), Vector2(20.f));
        progress.m_pointItems.emplace_back(dot.GetGameObject());
    }
}

// The level strip: a track, its fill growing from the left, and one node per level of the page.
void BuildLevelStrip(BuildContext& context, ProgressUI& progress, Transform& screen)
{
    GameObject& strip = context.CreateUI("LevelFunnel", &screen);
    TemplateUi::Place(strip, Vector2(0.5f), BarPanelPosition, Vector2(StripWidth + 80.f, 110.f));
    // The strip takes the same position as the star bar, so it starts hidden to keep the two from
    // overlapping.
    strip.SetActive(false);
    progress.m_levelFunnelUI = Handle<GameObject>(strip);
    Transform& t = strip.GetTransform();
    TemplateUi::Box(t, "Track", TemplateUi::Grey, Vector2(0.f), Vector2(StripWidth, 14.f));
    Image& fill = TemplateUi::Box(t, "Fill", TemplateUi::Green, Vector2(-StripWidth * 0.5f, 0.f), Vector2(0.f, 14.f));
    // The pivot is the middle of the left edge, so a growing width extends the fill to the right
    // only. With a centred pivot it would spread to both sides of the first node.
    fill.GetRectTransform()->SetPivot(Vector2(0.f, 0.5f));
    progress.m_levelFunnelFg = Handle<Image>(fill);
    // Five nodes leave four gaps: 520 / 4 = 130, which puts the nodes at -260, -130, 0, 130 and
    // 260.
    const float step = StripWidth / static_cast<float>(StripCells - 1);
    for (int i = 0; i < StripCells; ++i) {
        const float x = -StripWidth * 0.5f + step * static_cast<float>(i);
        GameObject& node = BuildLevelFunnelNode(t, "Node" + std::to_string(i + 1), Vector2(x, 0.f));
        progress.m_levelFunnelItems.push_back(LevelFunnelItemUI::FromNode(node));
        // The fill width that just reaches this node: 0, 130, 260, 390 and 520. It shares its
        // index with m_levelFunnelItems.
        progress.m_levelFunnelFgWidth.push_back(step * static_cast<float>(i));
    }
}

// Returns the component because two others need it: the UIManager and the heads-up display.
ProgressUI& BuildProgressScreen(BuildContext& context, Transform& canvas)
{
    GameObject& screen = Layer(context, canvas, "ProgressUI");
    auto& progress = screen.AddComponent<ProgressUI>();
    Transform& s = screen.GetTransform();
    BuildStarBar(progress, s);
    BuildPoseDots(context, progress, s);
    BuildLevelStrip(context, progress, s);
    GameObject& textAnchor = Anchor(context, s, "TextAnchor", Vector2(0.f, 150.f));
    // Anything parented to this anchor inherits the scale and shows 1.3 times as large.
    textAnchor.GetTransform().SetLocalScale(Vector3(1.3f));
    progress.m_textAnchor = Handle<GameObject>(textAnchor);
    progress.m_ctaText =
        Handle<Text>(TemplateUi::Label(s, "CtaText", "", 46, TemplateUi::Purple, Vector2(0.f, 250.f), Vector2(660.f, 120.f)));
    Image& praise = TemplateUi::Box(s, "ImageText", TemplateUi::Gold, Vector2(0.f, 160.f), Vector2(440.f, 110.f));
    TemplateUi::Label(praise.GetTransform(), "Text", "PERFECT!", 64, TemplateUi::White, Vector2(0.f), Vector2(440.f, 110.f));
    progress.m_imageText = Handle<Image>(praise);
    return progress;
}

// Builds the dimming mask, the centre anchor, the framed photo of the target pose and the hand
// that points at it. The frame itself is the button; the picture is a separate child, so its
// texture can be set without touching the frame.
void BuildPhotoFrame(BuildContext& context, GameUI& hud, Transform& screen)
{
    hud.m_maskGo = Handle<GameObject>(TemplateUi::Backdrop(screen, "Mask", TemplateUi::Dim).GetGameObject());
    hud.m_centerAnchor = Handle<GameObject>(Anchor(context, screen, "CenterAnchor", CenterAnchorPosition));
    Image& frame = TemplateUi::Box(screen, "PoseRoot", TemplateUi::White, PhotoPosition, PhotoSize);
    frame.SetRaycastTarget(true);
    hud.m_poseButton = Handle<Button>(frame.GetGameObject().AddComponent<Button>());
    hud.m_poseRoot = Handle<GameObject>(frame.GetGameObject());
    GameObject& target = context.CreateUI("TargetImage", &frame.GetTransform());
    // The border is taken off on both sides: 190 - 2 * 7 = 176, which leaves 7 units of white all
    // round.
    TemplateUi::Place(target, Vector2(0.5f), Vector2(0.f), PhotoSize - Vector2(2.f * PhotoBorder));
    RawImage& image = target.AddComponent<RawImage>();
    // The picture lies over the frame, so it must let touches through to the button beneath.
    image.SetRaycastTarget(false);
    hud.m_targetImage = Handle<RawImage>(image);

    // The hand's centre is at y = 300 - 140 = 160 and its top at 205, exactly the photo's lower
    // edge (300 - 95), so it sits just below the photo without covering it.
    Image& hand = TemplateUi::Box(screen, "HandTips", Clear, PhotoPosition + Vector2(-60.f, -140.f), Vector2(80.f, 90.f));
    TemplateUi::Label(hand.GetTransform(), "Hand", "\u261D", 72, TemplateUi::White, Vector2(0.f), Vector2(80.f, 90.f));
    hud.m_imageHandTips = Handle<GameObject>(hand.GetGameObject());
}

void BuildFinish(GameUI& hud, Transform& screen)
{
    // Low on the screen, below the dancer's feet and their handles.
    Button& finish = TemplateUi::ColouredButton(screen, "TapToFinish", "DANCE", TemplateUi::Pink, Vector2(0.f, -568.f),
                                                Vector2(340.f, 96.f));
    hud.m_tapToFinish = Handle<Button>(finish);
    // The caption is kept apart from the button so that its text can be changed; the search
    // includes inactive children.
    hud.m_finishButtonText = Handle<Text>(finish.GetGameObject().GetComponentInChildren<Text>(true));

    hud.m_threeStarFinish = Handle<GameObject>(Banner(screen, "ThreeStarFinish", "PERFECT!", TemplateUi::Gold, BannerPosition));
    // The second three-star banner is 130 units lower; with a height of 120 that leaves a gap of
    // 10 between the two.
    hud.m_threeStarFinish2 = Handle<GameObject>(
        Banner(screen, "ThreeStarFinish2", "\u2605 \u2605 \u2605", TemplateUi::Pink, BannerPosition - Vector2(0.f, 130.f)));
    hud.m_twoStarFinish = Handle<GameObject>(Banner(screen, "TwoStarFinish", "GREAT!", TemplateUi::Purple, BannerPosition));
    GameObject& oneStar = Banner(screen, "OneStarFinish", "GOOD", TemplateUi::Green, BannerPosition);
    hud.m_oneStarFinish = Handle<GameObject>(oneStar);
    // Next and Retry come with the one-star banner; offsets are from the banner's centre.
    const float bannerToBottom = -BannerPosition.y;
    // The button's parent is the banner at y = -200, so bannerToBottom is 200 and the local y is
    // 200 - 420 = -220, which lands at -420 on the screen. The literals here and for Retry are
    // therefore screen positions and hold even if the banner moves.
    hud.m_nextButton = Handle<Button>(TemplateUi::ColouredButton(oneStar.GetTransform(), "NextButton", "NEXT", TemplateUi::Pink,
                                                                 Vector2(0.f, bannerToBottom - 420.f), Vector2(320.f, 100.f)));
    hud.m_retryButton = Handle<Button>(TemplateUi::ColouredButton(oneStar.GetTransform(), "RetryButton", "RETRY", TemplateUi::Purple,
                                                                  Vector2(0.f, bannerToBottom - 540.f), Vector2(280.f, 90.f)));
}

// Takes the finished progress screen, since the heads-up display stores a handle to it.
GameUI& BuildHud(BuildContext& context, Transform& canvas, ProgressUI& progress)
{
    GameObject& screen = Layer(context, canvas, "GameUI");
    auto& hud = screen.AddComponent<GameUI>();
    hud.m_progressUI = Handle<ProgressUI>(progress);
    Transform& s = screen.GetTransform();

    Text& cta = TemplateUi::Label(s, "CtaText", "", 48, TemplateUi::White, Vector2(0.f, 120.f), Vector2(660.f, 120.f));
    cta.GetTransform().SetLocalScale(Vector3(0.6f));  // grows to full size as it appears
    hud.m_ctaText = Handle<Text>(cta);
    BuildFinish(hud, s);

    Button& back = TemplateUi::ColouredButton(s, "BackButton", "\u2190", TemplateUi::Purple, Vector2(-290.f, 570.f), Vector2(90.f));
    hud.m_BackBtn = Handle<BackButton>(back.GetGameObject().AddComponent<BackButton>());
    // Mirrors the photo on the other side of the screen: same height, same distance from the
    // centre and same width.
    GameRvButton& skip = BuildGameRvButton(context, s, "SkipButton", "SKIP", SkipPlacement, Vector2(-245.f, 300.f),
                                           Vector2(190.f, 80.f));
    skip.GetGameObject().SetActive(false);
    hud.m_skipButton = Handle<GameRvButton>(skip);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -160.f : 160.f;
        Text& emoji = TemplateUi::Label(s, "Emoji" + std::to_string(i + 1), "\u2665", 80, TemplateUi::Pink, Vector2(x, 0.f),
                                        Vector2(100.f));
        hud.m_emojiEffect.emplace_back(emoji.GetGameObject());
    }

    BuildPhotoFrame(context, hud, s);
    ResultPanelCoins_multiplier& coins = BuildResultPanelCoins(context, s, CoinsMultiplierPlacement);
    coins.GetGameObject().SetActive(false);
    return hud;
}

// The whole screen is one invisible button, so a tap anywhere starts the level and the text is
// only a prompt.
StartUI& BuildStartScreen(BuildContext& context, Transform& canvas)
{
    GameObject& screen = Layer(context, canvas, "StartUI");
    auto& start = screen.AddComponent<StartUI>();
    Image& tap = TemplateUi::Backdrop(screen.GetTransform(), "TapToStart", Clear);
    start.m_startButton = Handle<Button>(tap.GetGameObject().AddComponent<Button>());
    TemplateUi::Label(tap.GetTransform(), "Text", "TAP TO START", 56, TemplateUi::Purple, Vector2(0.f, -430.f),
                      Vector2(640.f, 100.f));
    return start;
}

// The component sits on the backdrop itself, so activating the object that holds LoseUI brings up
// the dimming, the texts and the button together.
LoseUI& BuildLoseScreen(Transform& canvas)
{
    Image& backdrop = TemplateUi::Backdrop(canvas, "LoseUI", TemplateUi::Dim);
    auto& lose = backdrop.GetGameObject().AddComponent<LoseUI>();
    Transform& s = backdrop.GetTransform();
    TemplateUi::Label(s, "Title", "FAILED", 80, TemplateUi::White, Vector2(0.f, 160.f), Vector2(640.f, 120.f));
    TemplateUi::Label(s, "Hint", "Match the pose to earn a star", 36, TemplateUi::White, Vector2(0.f, 50.f),
                      Vector2(640.f, 60.f));
    lose.m_startButton = Handle<Button>(
        TemplateUi::ColouredButton(s, "TryAgain", "TRY AGAIN", TemplateUi::Pink, Vector2(0.f, -200.f), Vector2(360.f, 110.f)));
    return lose;
}
}  // namespace

// The screens hang below the canvas object, not directly below the root; the root carries the
// UIManager, whose fields are the way to reach each of them.
GameObject& BuildPoseLevelCanvas(BuildContext& context)
{
    GameObject& root = context.CreateUI("PoseLevelCanvas");
    auto& manager = root.AddComponent<UIManager>();
    // The name comes from UIManager's own constant, so the two cannot get out of step.
    Canvas& canvas = context.Ui().Canvas(UIManager::POPUP_ROOT, CanvasSortingOrder, &root.GetTransform());
    Transform& c = canvas.GetTransform();

    manager.m_splash = Handle<GameObject>(TemplateUi::Backdrop(c, "Splash", TemplateUi::Window).GetGameObject());
    ProgressUI& progress = BuildProgressScreen(context, c);
    manager.m_progressUI = Handle<ProgressUI>(progress);
    manager.m_gameUI = Handle<GameUI>(BuildHud(context, c, progress));
    manager.m_startUI = Handle<StartUI>(BuildStartScreen(context, c));
    manager.m_loseUI = Handle<LoseUI>(BuildLoseScreen(c));
    return root;
}
