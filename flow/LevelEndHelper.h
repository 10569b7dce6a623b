#pragma once
#include "engine/routine/Routine.h"
#include "services/config/ConfigEnums.h"

#include <functional>
#include <string>

class Transform;
struct LevelFunnels_Data;

// The timed steps that every level runs at its end, each awaited by the level's own sequence.
class LevelEndHelper {
public:
    static inline const std::string MISSING_TEMPLATE = "未加载到对应资源：";

    // Waits `waitTime` seconds, then runs the leaderboard's level-end board to its end.
    static Routine ShowLeaderBoardPopup(float waitTime);
    // When the current level's row names a storyline not yet seen, shows its card, marks it seen
    // once closed and waits for that; then one more frame in every case.
    static Routine ShowStoryLine();
    // Shows the card of the row's storyline when it is not yet seen; closing it marks it seen, then
    // runs `onClosed`. False when nothing was shown (no storyline, already seen, no tutorial layer).
    static bool ShowUnseenStoryline(const LevelFunnels_Data& row, std::function<void()> onClosed);

    // Nothing during a replay; else the end popup of that kind.
    static Routine ShowEndPopup(EUnlockUIType unlockUIType, float waitTime, Transform* parent);
    // On the first pass through the table, when the current row lists items: the unlock popup,
    // until it has finished.
    static Routine ShowUnlockPopup(float waitTime, Transform* parent);
    // The same test: the reward popup for the row's first item and its placement, until the player
    // has chosen. The popup stays for the level's scene to remove.
    static Routine ShowRewardPopup(float waitTime, Transform* parent);
    // The reward popup for one item, until the player has chosen; it is removed a frame later.
    static Routine ShowRewardPopupById(int id, float waitTime, Transform* parent);

    // Keeps the level's best stars: a better result is stored and its new stars fly to the star
    // counter, and `onLanded` runs once they have landed; otherwise `onLanded` runs at once.
    static void StoreBestStars(int level, int stars, std::function<void()> onLanded = {});
    // The last step of a won level: its interstitial point, a quick fade into the next level unless
    // a video was just watched, then "NextFunnel".
    static void FinishLevel(const std::string& interstitialPoint);

    // A popup from its template, stretched over `parent`. A missing template throws, ending the
    // routine that asked for it.
    static Transform& ShowUI(const std::string& path, Transform* parent);
};
