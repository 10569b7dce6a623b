#include "flow/StartScene.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "flow/GameBeginUI.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelManager.h"
#include "flow/LoadingUI.h"
#include "flow/SceneLoader.h"
#include "meta/CurrencyUI.h"

namespace {

void BuildGameManager(BuildContext& context)
{
    GameObject& root = context.Create("GameManager");
    GameManager& game = root.AddComponent<GameManager>();
    GameObject& canvas = context.Create("FadeCanvas", &root.GetTransform());
    GameObject& overlay = context.Create("FadeOverlay", &canvas.GetTransform());
    game.m_ui = Handle<Image>(&overlay.AddComponent<Image>());
}

void BuildMainMenu(BuildContext& context)
{
    GameObject& canvas = context.Create("MainCanvas");
    GameMainUIManager& menu = canvas.AddComponent<GameMainUIManager>();
    context.Create("BaseUI", &canvas.GetTransform());
    GameObject& begin = context.Create("GameBeginUI", &canvas.GetTransform());
    menu.m_beginUI = Handle<GameBeginUI>(&begin.AddComponent<GameBeginUI>());
    GameObject& coins = context.Create("CurrencyUI", &canvas.GetTransform());
    CurrencyUI& display = coins.AddComponent<CurrencyUI>();
    display.m_root = Handle<GameObject>(&context.Create("Root", &coins.GetTransform()));
}

void BuildLoadingScreen(BuildContext& context)
{
    GameObject& root = context.Create(LoadingUI::ObjectName);
    LoadingUI& loading = root.AddComponent<LoadingUI>();
    GameObject& bar = context.Create("ProgressFg", &root.GetTransform());
    loading.m_progressFg = Handle<Image>(&bar.AddComponent<Image>());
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
