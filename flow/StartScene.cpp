#include "flow/StartScene.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/LoadingUI.h"
#include "flow/MainMenuCanvas.h"
#include "flow/SceneLoader.h"
#include "services/ads/BannerBackgroundController.h"
#include "services/debug/EFPS.h"

namespace {

// The fade overlay draws above every level canvas; the loading screen shows above the white
// start overlay until it removes itself.
constexpr int FadeOverlaySortingOrder = 1000;
constexpr int LoadingScreenSortingOrder = 1001;
// The banner strip lies over the level screens' bottom edge, below the fade overlay.
constexpr int BannerSortingOrder = 900;
constexpr Color BannerStripColor{0.98f, 0.86f, 0.9f, 1.f};
constexpr Color LoadingBackground{0.98f, 0.86f, 0.9f, 1.f};
constexpr Color LoadingBarColor{0.85f, 0.36f, 0.6f, 1.f};

GameManager& BuildGameManager(BuildContext& context)
{
    GameObject& root = context.Create("GameManager");
    GameManager& game = root.AddComponent<GameManager>();
    Canvas& canvas = context.Ui().Canvas("FadeCanvas", FadeOverlaySortingOrder, &root.GetTransform());
    Image& overlay = context.Ui().Panel(canvas.GetTransform(), "FadeOverlay");
    overlay.SetRaycastTarget(false);  // a clear overlay must not swallow the menu's taps
    game.m_ui = Handle<Image>(&overlay);
    return game;
}

// The strip behind a bottom banner and the spacer over the unsafe bottom edge; both stay hidden,
// as the game shows no banner.
void BuildBannerBackground(BuildContext& context, GameManager& game)
{
    Canvas& canvas = context.Ui().Canvas("BannerCanvas", BannerSortingOrder);
    Image& strip = context.Ui().Panel(canvas.GetTransform(), "BannerBackground", Vector2(0.f, 0.f), Vector2(1.f, 0.f));
    strip.SetColor(BannerStripColor);
    strip.SetRaycastTarget(false);
    Image& spacer = context.Ui().Panel(canvas.GetTransform(), "BottomSpace", Vector2(0.f, 0.f), Vector2(1.f, 0.f));
    spacer.SetColor(BannerStripColor);
    spacer.SetRaycastTarget(false);
    auto& controller = canvas.GetGameObject().AddComponent<BannerBackgroundController>();
    controller.backgroundImage = Handle<GameObject>(strip.GetGameObject());
    controller.bottomSpace = Handle<RectTransform>(spacer.GetGameObject().GetRectTransform());
    game.m_bannerBackgroundController = Handle<BannerBackgroundController>(&controller);
}

void BuildLoadingScreen(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas(LoadingUI::ObjectName, LoadingScreenSortingOrder);
    LoadingUI& loading = canvas.GetGameObject().AddComponent<LoadingUI>();
    context.Ui().Panel(canvas.GetTransform(), "Background").SetColor(LoadingBackground);
    Image& bar = context.Ui().Panel(canvas.GetTransform(), "ProgressFg", Vector2(0.15f, 0.2f), Vector2(0.85f, 0.23f));
    bar.SetColor(LoadingBarColor);
    // Filled with a horizontal method lets the bar be drawn in part along its width, which a
    // progress display needs.
    bar.SetType(EImageType::Filled);
    bar.SetFillMethod(EFillMethod::Horizontal);
    loading.m_progressFg = Handle<Image>(&bar);
}

}  // namespace

void BuildStartScene(BuildContext& context)
{
    context.Create("LevelManager").AddComponent<LevelManager>();
    BuildBannerBackground(context, BuildGameManager(context));
    context.Create("SceneLoader").AddComponent<SceneLoader>();
    BuildMainMenu(context);
    BuildLoadingScreen(context);
#ifdef GAME_DEBUG_TOOLS
    context.Create("EFPS").AddComponent<EFPS>();
#endif
}
