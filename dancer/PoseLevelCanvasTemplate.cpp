#include "dancer/PoseLevelCanvasTemplate.h"

#include "dancer/BackButton.h"
#include "dancer/GameUI.h"
#include "dancer/LoseUI.h"
#include "dancer/ProgressUI.h"
#include "dancer/StartUI.h"
#include "dancer/UIManager.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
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
#include "flow/LevelFunnelStage.h"
#include "meta/GameRvButton.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "framework/Widget/TemplateUi.h"

#include <array>
#include <string>

namespace {
// Under the main menu, as level scenes are: the menu's own buttons stay on top of the start tap.
constexpr int CanvasSortingOrder = -10;

constexpr std::array<float, LevelFunnelStage::MaxStars> StarThresholds{0.3f, 0.6f, 0.9f};

// The screen is a top bar (the level, its stars and the target thumbnail), the dancer's space, and
// a bottom bar (the call to action, the finish and its result); nothing shows over the dancer while
// her pose is judged. Both bars are dark, so their white texts read on every stage. Positions are
// from the screen's centre on the 720 x 1280 design screen.
constexpr float ScreenWidth = 720.f;
constexpr float ScreenHalfHeight = 640.f;
constexpr float TopBarHeight = 220.f;
constexpr float BottomBarHeight = 170.f;
constexpr Vector2 TopBarPosition{0.f, ScreenHalfHeight - TopBarHeight * 0.5f};
constexpr Vector2 BottomBarPosition{0.f, -ScreenHalfHeight + BottomBarHeight * 0.5f};
constexpr Color BarColor{0.1f, 0.06f, 0.14f, 0.6f};

// Top bar: the bar of stars left of the thumbnail, the level above it and the pose dots below it.
constexpr float BarWidth = 380.f;
constexpr float BarHeight = 28.f;
constexpr float BarCentreX = -40.f;
constexpr Vector2 LevelTextOffset{BarCentreX, 70.f};  // from the top bar's centre
constexpr Vector2 LevelTextSize{BarWidth, 50.f};
constexpr int LevelFontSize = 34;
constexpr Vector2 StarBarOffset{BarCentreX, 18.f};
constexpr Vector2 StarFrameSize{50.f, 50.f};
constexpr Vector2 StarSize{StarFrameSize.x - 12.f, StarFrameSize.y - 12.f};
// One dot per pose of the level, under the bar.
constexpr int PoseDots = 3;
constexpr float PointsY = TopBarPosition.y - 60.f;
constexpr float PoseDotSpacing = 50.f;
constexpr Vector2 PoseDotSlotSize{26.f, 26.f};
constexpr Vector2 PoseDotSize{PoseDotSlotSize.x - 6.f, PoseDotSlotSize.y - 6.f};
constexpr Vector2 PoseDotsSize{PoseDotSpacing * (PoseDots - 1) + 60.f, 30.f};
constexpr Vector2 PhotoSize{180.f, 180.f};
constexpr Vector2 PhotoPosition{ScreenWidth * 0.5f - PhotoSize.x * 0.5f - 15.f, TopBarPosition.y - 20.f};
constexpr float PhotoBorder = 7.f;
constexpr Vector2 BackPosition{-300.f, TopBarPosition.y + 55.f};
constexpr Vector2 BackSize{76.f, 76.f};
constexpr float StripWidth = 520.f;
constexpr float StripTrackHeight = 14.f;
constexpr Vector2 StripSize{StripWidth + 80.f, 110.f};
constexpr int StripCells = 5;
constexpr Vector2 CenterAnchorPosition{0.f, 80.f};
// Below the thumbnail, pointing up at it.
constexpr Vector2 HandTipsPosition{PhotoPosition.x, PhotoPosition.y - PhotoSize.y * 0.5f - 55.f};

// Bottom bar: one line of text (the call to action, or the finish's praise) over one row of buttons.
constexpr Vector2 CtaPosition{0.f, BottomBarPosition.y + 50.f};
constexpr Vector2 CtaSize{680.f, 96.f};
constexpr int CtaFontSize = 40;
constexpr Vector2 ButtonRowPosition{0.f, BottomBarPosition.y - 40.f};
constexpr Vector2 FinishSize{300.f, 80.f};
constexpr Vector2 RowButtonSize{280.f, 76.f};
constexpr float RowButtonX = 160.f;
constexpr Vector2 SkipSize{180.f, 76.f};
constexpr Vector2 SkipPosition{-ScreenWidth * 0.5f + SkipSize.x * 0.5f + 15.f, ButtonRowPosition.y};
constexpr Vector2 BannerPosition = CtaPosition;
constexpr Vector2 BannerSize{440.f, 76.f};
constexpr int BannerFontSize = 52;
// The praise under the three-star banner, in the row the buttons leave.
constexpr Vector2 PraiseSize{FinishSize.x, 70.f};
constexpr int PraiseFontSize = BannerFontSize;
// The hearts that burst beside the dancer, level with the row buttons' centres.
constexpr float EmojiX = RowButtonX;
constexpr Vector2 EmojiSize{100.f, 100.f};
constexpr int EmojiFontSize = 80;
constexpr float CtaShownScale = 1.3f;  // the anchor the call to action grows to
constexpr float CtaHiddenScale = 0.6f;  // the call to action before it appears

// The start screen's line sits in the bottom bar's button row.
constexpr Vector2 StartTextSize{640.f, 80.f};
constexpr int StartFontSize = BannerFontSize;

// The lose screen: a title, a hint under it and the retry button well below.
constexpr Vector2 LoseTitlePosition{0.f, 160.f};
constexpr Vector2 LoseTitleSize{640.f, 120.f};
constexpr int LoseTitleFontSize = 80;
constexpr Vector2 LoseHintPosition{0.f, 50.f};
constexpr Vector2 LoseHintSize{LoseTitleSize.x, 60.f};
constexpr int LoseHintFontSize = 36;
constexpr Vector2 TryAgainPosition{0.f, -200.f};
constexpr Vector2 TryAgainSize{360.f, 110.f};
constexpr Vector2 AnchorSize{10.f, 10.f};
const std::string SkipPlacement = "SkipLevel";
const char* const HandSprite = "UI/PoseLevel/hand";
constexpr Vector2 HandSize{72.f, 90.f};
const std::string CoinsMultiplierPlacement = "CoinsMultiplier";

constexpr Color StarFrame{0.22f, 0.13f, 0.3f, 0.55f};
// Fully transparent, for boxes that only group their children and for the start screen's tap
// surface.
constexpr Color Clear{1.f, 1.f, 1.f, 0.f};

// "★ ★ ★": one star for each the level can earn.
std::string FullStarsText()
{
    std::string text;
    for (int i = 0; i < LevelFunnelStage::MaxStars; ++i) {
        text += i == 0 ? "\u2605" : " \u2605";
    }
    return text;
}

// A child stretched over its whole parent, so that widgets inside it are placed relative to the
// full canvas.
GameObject& Layer(BuildContext& context, Transform& parent, std::string name)
{
    GameObject& layer = context.CreateUI(std::move(name), &parent);
    UiFactory::Stretch(*layer.GetRectTransform());
    return layer;
}

GameObject& Anchor(BuildContext& context, Transform& parent, std::string name, Vector2 position)
{
    GameObject& anchor = context.CreateUI(std::move(name), &parent);
    TemplateUi::Place(anchor, Vector2(0.5f), position, AnchorSize);
    return anchor;
}

// A banner of the finish: a coloured band with a word in it.
GameObject& Banner(Transform& parent, std::string name, std::string word, const Color& color, Vector2 position)
{
    Image& band = TemplateUi::Box(parent, std::move(name), color, position, BannerSize);
    TemplateUi::Label(band.GetTransform(), "Text", std::move(word), BannerFontSize, TemplateUi::White, Vector2(0.f), BannerSize);
    band.GetGameObject().SetActive(false);
    return band.GetGameObject();
}

// A dark band across the screen that the texts over it read against.
Image& ScreenBar(Transform& parent, std::string name, Vector2 position, float height)
{
    Image& bar = TemplateUi::Box(parent, std::move(name), BarColor, position, Vector2(ScreenWidth, height));
    bar.SetRaycastTarget(false);
    return bar;
}

void BuildStarBar(ProgressUI& progress, Transform& screen)
{
    Image& panel = ScreenBar(screen, "ProgressBar", TopBarPosition, TopBarHeight);
    progress.m_progressUI = Handle<GameObject>(panel.GetGameObject());
    Transform& p = panel.GetTransform();
    progress.m_levelText =
        Handle<Text>(TemplateUi::Label(p, "LevelText", "Level 1", LevelFontSize, TemplateUi::White, LevelTextOffset, LevelTextSize));
    TemplateUi::Box(p, "BarBg", TemplateUi::Grey, StarBarOffset, Vector2(BarWidth, BarHeight));
    Image& fill = TemplateUi::Box(p, "Fill", TemplateUi::Pink, StarBarOffset, Vector2(BarWidth, BarHeight));
    fill.SetType(EImageType::Filled);
    fill.SetFillMethod(EFillMethod::Horizontal);
    fill.SetFillAmount(0.f);
    progress.m_progress = Handle<Image>(fill);
    for (std::size_t i = 0; i < StarThresholds.size(); ++i) {
        const Vector2 at{StarBarOffset.x + BarWidth * (StarThresholds[i] - 0.5f), StarBarOffset.y};
        Image& frame = TemplateUi::Box(p, "StarFrame" + std::to_string(i + 1), StarFrame, at, StarFrameSize);
        Image& star = TemplateUi::Box(frame.GetTransform(), "Star", TemplateUi::Gold, Vector2(0.f), StarSize);
        progress.m_starObjs.emplace_back(frame.GetGameObject());
        progress.m_stars.emplace_back(star.GetGameObject());
        progress.m_starProgressValue.push_back(StarThresholds[i]);
    }
}

void BuildPoseDots(BuildContext& context, ProgressUI& progress, Transform& screen)
{
    GameObject& row = context.CreateUI("PointRoot", &screen);
    TemplateUi::Place(row, Vector2(0.5f), Vector2(BarCentreX, PointsY), PoseDotsSize);
    row.SetActive(false);  // the level shows it on level 1
    progress.m_pointRoot = Handle<GameObject>(row);
    const float firstX = -PoseDotSpacing * static_cast<float>(PoseDots - 1) * 0.5f;
    for (int i = 0; i < PoseDots; ++i) {
        Image& slot = TemplateUi::Box(row.GetTransform(), "PointBg" + std::to_string(i + 1), TemplateUi::Grey,
                                      Vector2(firstX + PoseDotSpacing * static_cast<float>(i), 0.f), PoseDotSlotSize);
        Image& dot = TemplateUi::Box(slot.GetTransform(), "Point", TemplateUi::Purple, Vector2(0.f), PoseDotSize);
        progress.m_pointItems.emplace_back(dot.GetGameObject());
    }
}

// The level strip: a track, its fill growing from the left, and one node per level of the page.
void BuildLevelStrip(BuildContext& context, ProgressUI& progress, Transform& screen)
{
    GameObject& strip = context.CreateUI("LevelFunnel", &screen);
    TemplateUi::Place(strip, Vector2(0.5f), TopBarPosition, StripSize);
    strip.SetActive(false);
    progress.m_levelFunnelUI = Handle<GameObject>(strip);
    Transform& t = strip.GetTransform();
    TemplateUi::Box(t, "Track", TemplateUi::Grey, Vector2(0.f), Vector2(StripWidth, StripTrackHeight));
    Image& fill = TemplateUi::Box(t, "Fill", TemplateUi::Green, Vector2(-StripWidth * 0.5f, 0.f), Vector2(0.f, StripTrackHeight));
    fill.GetRectTransform()->SetPivot(Vector2(0.f, 0.5f));
    progress.m_levelFunnelFg = Handle<Image>(fill);
    const float step = StripWidth / static_cast<float>(StripCells - 1);
    for (int i = 0; i < StripCells; ++i) {
        const float x = -StripWidth * 0.5f + step * static_cast<float>(i);
        GameObject& node = BuildLevelFunnelNode(t, "Node" + std::to_string(i + 1), Vector2(x, 0.f));
        progress.m_levelFunnelItems.push_back(LevelFunnelItemUI::FromNode(node));
        progress.m_levelFunnelFgWidth.push_back(step * static_cast<float>(i));
    }
}

ProgressUI& BuildProgressScreen(BuildContext& context, Transform& canvas)
{
    GameObject& screen = Layer(context, canvas, "ProgressUI");
    auto& progress = screen.AddComponent<ProgressUI>();
    Transform& s = screen.GetTransform();
    BuildStarBar(progress, s);
    BuildPoseDots(context, progress, s);
    BuildLevelStrip(context, progress, s);
    ScreenBar(s, "BottomBar", BottomBarPosition, BottomBarHeight).GetTransform().SetAsFirstSibling();
    // The call to action appears where it stays: it never crosses the dancer.
    GameObject& textAnchor = Anchor(context, s, "TextAnchor", CtaPosition);
    textAnchor.GetTransform().SetLocalScale(Vector3(CtaShownScale));
    progress.m_textAnchor = Handle<GameObject>(textAnchor);
    progress.m_ctaText =
        Handle<Text>(TemplateUi::Label(s, "CtaText", "", CtaFontSize, TemplateUi::White, CtaPosition, CtaSize));
    // The praise of a three-star finish sits under the finish banner, in the row the buttons leave.
    Image& praise = TemplateUi::Box(s, "ImageText", TemplateUi::Pink, ButtonRowPosition, PraiseSize);
    TemplateUi::Label(praise.GetTransform(), "Text", FullStarsText(), PraiseFontSize, TemplateUi::Gold, Vector2(0.f), PraiseSize);
    progress.m_imageText = Handle<Image>(praise);
    return progress;
}

void BuildPhotoFrame(BuildContext& context, GameUI& hud, Transform& screen)
{
    hud.m_maskGo = Handle<GameObject>(TemplateUi::Backdrop(screen, "Mask", TemplateUi::Dim).GetGameObject());
    hud.m_centerAnchor = Handle<GameObject>(Anchor(context, screen, "CenterAnchor", CenterAnchorPosition));
    Image& frame = TemplateUi::Box(screen, "PoseRoot", TemplateUi::White, PhotoPosition, PhotoSize);
    frame.SetRaycastTarget(true);
    hud.m_poseButton = Handle<Button>(frame.GetGameObject().AddComponent<Button>());
    hud.m_poseRoot = Handle<GameObject>(frame.GetGameObject());
    GameObject& target = context.CreateUI("TargetImage", &frame.GetTransform());
    TemplateUi::Place(target, Vector2(0.5f), Vector2(0.f), PhotoSize - Vector2(2.f * PhotoBorder));
    RawImage& image = target.AddComponent<RawImage>();
    image.SetRaycastTarget(false);
    hud.m_targetImage = Handle<RawImage>(image);

    Image& hand = TemplateUi::Box(screen, "HandTips", TemplateUi::White, HandTipsPosition, HandSize);
    hand.SetSprite(Resources::Load<Sprite>(HandSprite));
    hand.SetRaycastTarget(false);
    hud.m_imageHandTips = Handle<GameObject>(hand.GetGameObject());
}

void BuildFinish(GameUI& hud, Transform& screen)
{
    Button& finish = TemplateUi::ColouredButton(screen, "TapToFinish", "DANCE", TemplateUi::Pink, ButtonRowPosition, FinishSize);
    hud.m_tapToFinish = Handle<Button>(finish);
    hud.m_finishButtonText = Handle<Text>(finish.GetGameObject().GetComponentInChildren<Text>(true));

    // One praise word per finish; the three-star finish adds its stars under it (the praise image).
    hud.m_threeStarFinish = Handle<GameObject>(Banner(screen, "ThreeStarFinish", "PERFECT!", TemplateUi::Gold, BannerPosition));
    hud.m_twoStarFinish = Handle<GameObject>(Banner(screen, "TwoStarFinish", "GREAT!", TemplateUi::Purple, BannerPosition));
    GameObject& oneStar = Banner(screen, "OneStarFinish", "GOOD", TemplateUi::Green, BannerPosition);
    hud.m_oneStarFinish = Handle<GameObject>(oneStar);
    // Next and Retry come with the one-star banner, side by side in the row under it.
    const Vector2 row = ButtonRowPosition - BannerPosition;
    hud.m_nextButton = Handle<Button>(TemplateUi::ColouredButton(oneStar.GetTransform(), "NextButton", "NEXT", TemplateUi::Pink,
                                                                 row + Vector2(RowButtonX, 0.f), RowButtonSize));
    hud.m_retryButton = Handle<Button>(TemplateUi::ColouredButton(oneStar.GetTransform(), "RetryButton", "RETRY", TemplateUi::Purple,
                                                                  row - Vector2(RowButtonX, 0.f), RowButtonSize));
}

GameUI& BuildHud(BuildContext& context, Transform& canvas, ProgressUI& progress)
{
    GameObject& screen = Layer(context, canvas, "GameUI");
    auto& hud = screen.AddComponent<GameUI>();
    hud.m_progressUI = Handle<ProgressUI>(progress);
    Transform& s = screen.GetTransform();

    Text& cta = TemplateUi::Label(s, "CtaText", "", CtaFontSize, TemplateUi::White, CtaPosition, CtaSize);
    cta.GetTransform().SetLocalScale(Vector3(CtaHiddenScale));  // grows to full size as it appears
    hud.m_ctaText = Handle<Text>(cta);
    BuildFinish(hud, s);

    Button& back = TemplateUi::ColouredButton(s, "BackButton", "\u2190", TemplateUi::Purple, BackPosition, BackSize);
    hud.m_BackBtn = Handle<BackButton>(back.GetGameObject().AddComponent<BackButton>());
    GameRvButton& skip = BuildGameRvButton(context, s, "SkipButton", "SKIP", SkipPlacement, SkipPosition, SkipSize);
    skip.GetGameObject().SetActive(false);
    hud.m_skipButton = Handle<GameRvButton>(skip);
    for (int i = 0; i < 2; ++i) {
        const float x = i == 0 ? -EmojiX : EmojiX;
        Text& emoji = TemplateUi::Label(s, "Emoji" + std::to_string(i + 1), "\u2665", EmojiFontSize, TemplateUi::Pink, Vector2(x, 0.f),
                                        EmojiSize);
        hud.m_emojiEffect.emplace_back(emoji.GetGameObject());
    }

    BuildPhotoFrame(context, hud, s);
    ResultPanelCoins_multiplier& coins = BuildResultPanelCoins(context, s, CoinsMultiplierPlacement);
    coins.GetGameObject().SetActive(false);
    return hud;
}

StartUI& BuildStartScreen(BuildContext& context, Transform& canvas)
{
    GameObject& screen = Layer(context, canvas, "StartUI");
    auto& start = screen.AddComponent<StartUI>();
    Image& tap = TemplateUi::Backdrop(screen.GetTransform(), "TapToStart", Clear);
    start.m_startButton = Handle<Button>(tap.GetGameObject().AddComponent<Button>());
    TemplateUi::Label(tap.GetTransform(), "Text", "TAP TO START", StartFontSize, TemplateUi::White, ButtonRowPosition, StartTextSize);
    return start;
}

LoseUI& BuildLoseScreen(Transform& canvas)
{
    Image& backdrop = TemplateUi::Backdrop(canvas, "LoseUI", TemplateUi::Dim);
    auto& lose = backdrop.GetGameObject().AddComponent<LoseUI>();
    Transform& s = backdrop.GetTransform();
    TemplateUi::Label(s, "Title", "FAILED", LoseTitleFontSize, TemplateUi::White, LoseTitlePosition, LoseTitleSize);
    TemplateUi::Label(s, "Hint", "Match the pose to earn a star", LoseHintFontSize, TemplateUi::White, LoseHintPosition,
                      LoseHintSize);
    lose.m_startButton =
        Handle<Button>(TemplateUi::ColouredButton(s, "TryAgain", "TRY AGAIN", TemplateUi::Pink, TryAgainPosition, TryAgainSize));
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
