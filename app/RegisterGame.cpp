/*
 * Fills the engine's registries with what the game provides: execution orders for components,
 * scene builders by name and prefab builders by template path, plus the readers and templates that
 * modules register through functions of their own. The entries written out here pair a key with
 * the address of a builder function, so this code hands the builders over without calling them.
 * main calls RegisterGame once the engine exists and before it loads the "Boot" scene, which needs
 * its entry by then.
 */
#include "app/RegisterGame.h"

#include "dancer/DancerTemplates.h"
#include "dancer/EnvironmentTemplates.h"
#include "dancer/PoseLevelCanvasTemplate.h"
#include "dancer/PoseLevelScene.h"
#include "dancer/UIManager.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "flow/GameBeginUI.h"
#include "flow/GameDebugOptions.h"
#include "flow/GameMainUIManager.h"
#include "flow/GameManager.h"
#include "flow/LevelDebugerUI.h"
#include "flow/LevelManager.h"
#include "flow/LoadingUI.h"
#include "flow/MenuItem.h"
#include "flow/PlaceholderLevel.h"
#include "flow/QuitConfirmUI.h"
#include "flow/RewardUI.h"
#include "flow/RewardUITemplate.h"
#include "flow/SceneLoader.h"
#include "flow/StarUI.h"
#include "flow/StartScene.h"
#include "flow/TextTip.h"
#include "meta/AuditionUI.h"
#include "meta/AuditionUITemplate.h"
#include "meta/CurrencyUI.h"
#include "meta/ChangeModelUITemplate.h"
#include "meta/DressSceneController.h"
#include "meta/FlyCoin.h"
#include "meta/LeaderBoardUITemplate.h"
#include "meta/StageSelectPopupTemplate.h"
#include "meta/StorylineUI.h"
#include "meta/UnlockUI.h"
#include "meta/UnlockUITemplate.h"
#include "minigames/bigshow/BigShowScene.h"
#include "minigames/dance/MiniDanceScene.h"
#include "minigames/makeshoe/MakeShoeTemplates.h"
#include "minigames/makeshoe/MiniMakeShoeScene.h"
#include "minigames/rotate/MiniRotateScene.h"
#include "sdk/ik/BipedIkModelReader.h"
#include "sdk/spline/SplinePathModelReader.h"
#include "sdk/springbone/SpringBoneModelReaders.h"
#include "services/ads/DebugAdsCanvasTemplates.h"
#include "services/debug/CommonDebugData.h"
#include "services/effects/FireworkEffect.h"
#include "services/effects/FireworkEffectTemplate.h"
#include "services/scrolllist/ScrollListAdapter.h"
#include "services/haptics/VibrationSwitch.h"

namespace {
// The first scene's components wake and start in this order: the game manager initialises the
// level manager through its recorded instance, and the coin display hides itself before the begin
// screen shows it.
void RegisterExecutionOrders()
{
    // Lower numbers come first. The gaps between them leave room to slot in another component
    // without renumbering the rest, but a new value must keep the relations described above, such
    // as CurrencyUI (-45) ahead of GameBeginUI (-40).
    ExecutionOrder::Set<LevelManager>(-200);
    ExecutionOrder::Set<GameManager>(-100);
    ExecutionOrder::Set<SceneLoader>(-90);
    ExecutionOrder::Set<GameMainUIManager>(-50);
    ExecutionOrder::Set<CurrencyUI>(-45);
    ExecutionOrder::Set<GameBeginUI>(-40);
    ExecutionOrder::Set<LoadingUI>(-30);
    // This value is the adapter's own constant, so its place in the order is changed in that
    // class, not here.
    ExecutionOrder::Set<UI::LoopScrollList::ScrollListAdapter>(UI::LoopScrollList::ScrollListAdapter::ExecutionOrder);
}
}  // namespace

void RegisterGame()
{
    RegisterExecutionOrders();
    // main loads the first scene by this exact name, so the two strings must change together.
    SceneRegistry::Register("Boot", &BuildStartScene);
    RegisterPlaceholderLevels();
    RegisterPoseLevelScene();
    RegisterMiniRotateScene();
    RegisterMiniDanceScene();
    RegisterMiniMakeShoeScene();
    RegisterBigShowScenes();
    RegisterMakeShoeTemplates();
    // Where the key is a constant of a class, as here, renaming the path in that class carries
    // over to the registration.
    PrefabRegistry::Register(DressSceneController::TemplatePath, &BuildDressSceneRoot);
    PrefabRegistry::Register(GameMainUIManager::CHANGE_MODEL_UI, &BuildChangeModelUI);
    PrefabRegistry::Register(ChangeModelRowTemplate, &BuildChangeModelRow);
    // These two keys are plain strings. Code that asks for the templates has to spell them
    // identically, and the compiler will not notice a mismatch.
    PrefabRegistry::Register("UI/LeaderBoardUI", &BuildLeaderBoardUI);
    PrefabRegistry::Register("UI/StorylineUI", &BuildStorylineUI);
    PrefabRegistry::Register(QuitConfirmUI::TEMPLATE_PATH, &BuildQuitConfirmUI);
    RegisterBipedIkModelReader();
    RegisterSpringBoneModelReaders();
    RegisterSplinePathModelReader();
    RegisterDancerTemplates();
    PrefabRegistry::Register(UIManager::TEMPLATE_PATH, &BuildPoseLevelCanvas);
    RegisterEnvironmentTemplates();
    PrefabRegistry::Register(TextTip::TEMPLATE_PATH, &BuildTextTip);
    PrefabRegistry::Register(Game::MenuItem::TEMPLATE_PATH, &Game::BuildMenuItem);
    PrefabRegistry::Register(FlyCoin::TEMPLATE_PATH, &BuildFlyCoins);
    PrefabRegistry::Register(StarUI::STAR_TEMPLATE, &BuildFlyStar);
    PrefabRegistry::Register(FireworkEffect::TEMPLATE_PATH, &BuildFireworkEffect);
    PrefabRegistry::Register(UnlockUI::TEMPLATE_PATH, &BuildUnlockUI);
    PrefabRegistry::Register(RewardUI::TEMPLATE_PATH, &BuildRewardUI);
    // RewardUI has two templates under separate keys: the screen itself and the icon group.
    PrefabRegistry::Register(RewardUI::ICON_GROUP_TEMPLATE, &BuildRewardIconGroup);
    RegisterDebugAdsCanvasTemplates();
    StageSelectPopupTemplate::Register();
    PrefabRegistry::Register(AuditionUI::TEMPLATE_PATH, &BuildAuditionUI);
    Nuvo::Game::CommonDebugData::Register();
#ifdef GAME_DEBUG_TOOLS
    // Compiled in only with GAME_DEBUG_TOOLS, the switch that also makes main install the debug
    // panel, so code outside it cannot count on these registrations.
    GameDebugOptions::Register();
    LevelDebugerUI::Register();
#endif
    // Outside the debug block, so it runs in every build.
    VibrationSwitch::BindHaptics();
}
