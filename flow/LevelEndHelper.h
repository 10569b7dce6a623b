#pragma once
#include "engine/routine/Routine.h"

// The timed steps that every level runs at its end, each awaited by the level's own sequence.
class LevelEndHelper {
public:
    // Waits `waitTime` seconds, then runs the leaderboard's level-end board to its end.
    static Routine ShowLeaderBoardPopup(float waitTime);
    // When the current level's row names a storyline not yet seen, shows its card, marks it seen
    // once closed and waits for that; then one more frame in every case.
    static Routine ShowStoryLine();
};
