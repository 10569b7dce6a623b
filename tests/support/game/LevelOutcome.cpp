/*
 * Reads a finished level's results from the recorded SDK calls, the stored preferences and the
 * level managers, without changing them.
 */
#include "support/game/LevelOutcome.h"

#include "dancer/PoseLevel.h"
#include "engine/core/Format.h"
#include "engine/prefs/Prefs.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "sdk/publisher/PublisherSdk.h"
#include "support/TestWorld.h"

#include <algorithm>

int LevelOutcome::SdkCallCount(TestWorld& world, const std::string& name)
{
    const auto& calls = world.Sdk().Calls();
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&name](const SdkCall& c) { return c.name == name; }));
}

// The level number is formatted into the key; a level with nothing stored reads as 0 stars.
int LevelOutcome::BestStars(int level) { return Prefs::GetInt(Format(PoseLevel::POSE_LEVEL_KEY, level), 0); }

bool LevelOutcome::NextLevelLoaded(int level)
{
    // The number alone is not enough, as it can already have moved on while loading runs: after
    // level 4 this needs level 5 and no load in progress.
    return LevelManager::Instance()->CurLevel() == level + 1 && !LevelFunnelMgr::Instance()->IsLevelLoading();
}
