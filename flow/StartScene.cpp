#include "flow/StartScene.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/GuideUI.h"
#include "flow/LevelManager.h"
#include "flow/LoadingUI.h"
#include "flow/SceneLoader.h"
#include "flow/StarUI.h"
#include "meta/CurrencyUI.h"
#include "meta/StorylineUI.h"

namespace {

// The fade overlay draws above every level canvas; the loading screen shows above the white
// start overlay until it removes itself.
constexpr int FadeOverlaySortingOrder = 1000;
constexpr int LoadingScreenSortingOrder = 1001;
constexpr Color LoadingBackground{0.98f, 0.86f, 0.9f, 1.f};
constexpr Color LoadingBarColor{0.85f, 0.36f, 0.6f, 1.f};

GameObject& StretchedChild(BuildContext& context, const std::string& name, Transform& parent)
{
    GameObject& child = context.CreateUI(name, &parent);
    UiFactory::Stretch(*child.GetRectTransform());
    return child;
}

void BuildGameManager(BuildContext& context)
{
    GameObject& root = context.Create("GameManager");
    GameManager& game = root.AddComponent<GameManager>();
    Canvas& canvas = context.Ui().Canvas("FadeCanvas", FadeOverlaySortingOrder, &root.GetTransform());
    Image& overlay = context.Ui().Panel(canvas.GetTransform(), "FadeOverlay");
    overlay.SetRaycastTarget(false);  // a clear overlay must not swallow the menu's taps
    game.m_ui = Handle<Image>(&overlay);
}

void BuildMainMenu(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas("MainCanvas");
    Transform& root = canvas.GetTransform();
    GameMainUIManager& menu = canvas.GetGameObject().AddComponent<GameMainUIManager>();
    StretchedChild(context, "BaseUI", root);
    GameObject& begin = StretchedChild(context, "GameBeginUI", root);
    menu.m_beginUI = Handle<GameBeginUI>(&begin.AddComponent<GameBeginUI>());
    BuildStarUI(context, root);
    BuildCurrencyUI(context, root);
    // Last, so its storyline cards cover the other screens.
    GameObject& guide = StretchedChild(context, "GuideUI", root);
    GuideUI& layer = guide.AddComponent<GuideUI>();
    if (GameObject* card = context.Instantiate(StorylineUI::TEMPLATE_PATH, &guide.GetTransform())) {
        layer.m_storyUIs = Handle<StorylineUI>(card->GetComponent<StorylineUI>());
    }
    menu.m_guideUI = Handle<GuideUI>(&layer);
}

void BuildLoadingScreen(BuildContext& context)
{
    Canvas& canvas = context.Ui().Canvas(LoadingUI::ObjectName, LoadingScreenSortingOrder);
    LoadingUI& loading = canvas.GetGameObject().AddComponent<LoadingUI>();
    context.Ui().Panel(canvas.GetTransform(), "Background").SetColor(LoadingBackground);
    Image& bar = context.Ui().Panel(canvas.GetTransform(), "ProgressFg", Vector2(0.15f, 0.2f), Vector2(0.85f, 0.23f));
    bar.SetColor(LoadingBarColor);
    bar.SetType(EImageType::Filled);
    bar.SetFillMethod(EFillMethod::Horizontal);
    loading.m_progressFg = Handle<Image>(&bar);
}

}  // namespace

void BuildStartScene(BuildContext& context)
{
    context.Create("LevelManager").AddComponent<LevelManager>();
    BuildGameManager(context);
    context.Create("SceneLoader").AddComponent<SceneLoader>();
    BuildMainMenu(context);
    BuildLoadingScreen(context);
}
