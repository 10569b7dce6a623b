/*
 * Starts the game, saves the level and relaunches so that play begins on it, then offers a wait
 * that joins the caller's own check with the state of level loading.
 */
#include "support/game/MiniGameLaunch.h"

#include "support/game/SavedLevel.h"

#include "engine/scene/GameObject.h"
#include "flow/LevelFunnelMgr.h"

std::unique_ptr<TestWorld> LaunchGameOnLevel(int level, bool rendering, const std::filesystem::path& content)
{
    TestWorldOptions options = GameWorldOptions(content, rendering);
    options.firstScene = "Boot";
    options.filePrefs = true;
    auto world = std::make_unique<TestWorld>(std::move(options));
    SaveStartLevel(*world, level);
    world->Relaunch();
    return world;
}

bool StepUntilLevelReady(TestWorld& world, const std::function<bool()>& controllerReady, int maxFrames)
{
    return world.StepUntil(
        [&controllerReady] {
            const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
            // The caller's check runs first, so it must cope with a controller that does not exist
            // yet.
            return controllerReady() && funnel != nullptr && !funnel->IsLevelLoading() && GameObject::Find("LoadingUI") == nullptr;
        },
        maxFrames);
}
