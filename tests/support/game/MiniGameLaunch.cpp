#include "support/game/MiniGameLaunch.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"

std::unique_ptr<TestWorld> LaunchGameOnLevel(int level, bool rendering)
{
    TestWorldOptions options = GameWorldOptions(GameContent(), rendering);
    options.firstScene = "Boot";
    options.filePrefs = true;
    auto world = std::make_unique<TestWorld>(std::move(options));
    Prefs::SetInt(LevelManager::LEVEL_KEY, level);
    Prefs::Save();
    world->Relaunch();
    return world;
}

bool StepUntilLevelReady(TestWorld& world, const std::function<bool()>& controllerReady, int maxFrames)
{
    return world.StepUntil(
        [&controllerReady] {
            const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
            return controllerReady() && funnel != nullptr && !funnel->IsLevelLoading() && GameObject::Find("LoadingUI") == nullptr;
        },
        maxFrames);
}
