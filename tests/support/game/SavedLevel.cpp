/*
 * Writes the level and the current time of the world's clock to the preferences, then saves them
 * so that a relaunch finds both.
 */
#include "support/game/SavedLevel.h"

#include "support/TestWorld.h"

#include "engine/prefs/Prefs.h"
#include "engine/time/DateTicks.h"
#include "engine/time/Clock.h"
#include "flow/LevelManager.h"
#include "meta/DailyRewardUI.h"

void SaveStartLevel(TestWorld& world, int level)
{
    Prefs::SetInt(LevelManager::LEVEL_KEY, level);
    Prefs::SetString(DailyRewardUI::SHOWN_TIME_KEY, DateTicks::ToBinaryText(world.Clock().UtcNowTicks()));
    Prefs::Save();
}
