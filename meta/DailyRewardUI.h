#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "services/config/DailyRewardData.h"
#include "services/config/RewardPoolData.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Button;
class DailyRewardItemUI;
class GameObject;
class GameRvButton;
class RewardUI;
class Text;
class Transform;

// The daily-reward popup of the main menu: one cell per claim of a week. From level 12 on the
// player may claim one reward once a whole day (24 hours, UTC) has passed since the last claim, or
// the next one at once for a rewarded video; the popup opens by itself at most once a day.
//
// A claim is one commit: the reward (coins handed to the coin display, or an item recorded as owed
// until its reward popup closes), the type's key, the claim time and the advanced day counter are
// written in one frame and flushed, so a kill afterwards neither loses the reward nor repeats it.
class DailyRewardUI : public Component {
public:
    static constexpr int DAILY_REWARD_OPEN_DAY = 12;
    static constexpr int DaysPerWeek = 7;
    static constexpr float TickPeriod = 1.f;
    static constexpr float RewardPopupDelay = 0.1f;
    static constexpr float NoNeedRvDelay = 3.f;  // the video's "no thanks" waits this long after the video button
    static inline bool Daily_Reward_Open = true;
    static inline const std::string TABLE_NAME = "DailyRewardData";
    static inline const std::string DAY_KEY = "DailyReward_Day";
    static inline const std::string CLAIMED_DAY_KEY = "DailyReward_ClaimedDay";
    static inline const std::string CLAIM_TIME_KEY = "DailyRewardClaimTime";
    static inline const std::string SHOWN_TIME_KEY = "DailyRewardShownTime";
    // An item reward claimed but not yet unlocked: its reward popup is still to close.
    static inline const std::string OWED_ITEM_KEY = "DailyReward_OwedItem";
    static inline const std::string RV_PLACEMENT = "DailyReward";
    static inline const std::string TICK_TIME = "TickTime";

    // Run after each claim with the day in the week (1..7), true when no video paid for it, and the
    // coins of a coin row (else 0).
    static inline OwnedCallback<void(int, bool, int)> OnDailyRewardClaimed{"DailyRewardUI->OnDailyRewardClaimed"};

    // Shows the popup or the menu's daily button as due; also unlocks an item reward a kill left owed.
    static void CheckShowDailyRewardPop();
    // 0: open the popup, 1: show the button, 2: nothing yet.
    [[nodiscard]] static int GetShownState();
    // At least one whole day has passed since the last claim.
    [[nodiscard]] static bool NeedShowTips();
    // The number of rewards claimed so far.
    [[nodiscard]] static int CurrentDay();
    [[nodiscard]] static bool TodayIsClaimed();
    static void SetTodayIsClaimed(bool claimed);
    // The last claim and the last refresh; absent or unreadable: five days ago; later than now: now.
    [[nodiscard]] static std::int64_t ClaimTime();
    [[nodiscard]] static std::int64_t ShownTime();

    // The week's rows in table order: those of week currentDay / 7, else the repeating ones.
    [[nodiscard]] static std::vector<DailyRewardData_Data> SelectWeek(const DailyRewardData* table, int currentDay);
    // The wait until the next free claim as "hours:minutes:seconds", hours counted whole.
    [[nodiscard]] static std::string CountdownText(std::int64_t remainingTicks);

    void OnEnable() override;
    void OnDisable() override;

    void Init();
    void FreshUI();
    void TickTime();
    [[nodiscard]] std::vector<DailyRewardData_Data> GetDailyRewardDatas() const;

    void OnTapClaim(bool noRvButton);
    void OnClaimReward() { OnTapClaim(true); }
    void OnClaimRvRewardSuccess() { OnTapClaim(false); }
    void OnClaimRvRewardFailed() {}
    void HandleClaimDailyReward(bool isCurrentDay);
    void NoNeedButton();
    void HandleBackAction() { NoNeedButton(); }
    void OnApplicationPause(bool pause) override;

    // A claim's reward is being handed out: taps, the back key and the close buttons wait.
    [[nodiscard]] bool IsClaiming() const { return m_claiming; }

    std::shared_ptr<const DailyRewardData> m_dailyRewardData;
    Handle<Button> m_claimButton;
    Handle<GameRvButton> m_claimRvButton;
    Handle<Button> m_noNeedButton;
    Handle<Button> m_noNeedRvButton;
    Handle<Button> m_backButton;
    Handle<Text> m_time;
    Handle<GameObject> m_discountTime;
    std::vector<Handle<DailyRewardItemUI>> m_dailyRewardItems;
    std::optional<DailyRewardData_Data> m_data;
    std::optional<RewardPoolData_Data> m_rewardPoolData;
    Handle<Transform> m_MarkCoinPos;
    Handle<RewardUI> m_rewardUI;
    bool m_NeedReloadScene = false;

private:
    [[nodiscard]] static std::int64_t ReadTime(const std::string& key);
    [[nodiscard]] static bool WholeDaySince(std::int64_t ticks);
    static void GrantOwedItem();
    // A surprise box or a named item; true when a reward popup follows (the item is then owed).
    bool OpenGift(EDailyRewaradType type);
    bool OpenGift(EDailyRewaradType type, int itemId);
    // Pays coins from the current cell through the coin display; returns the amount.
    int PayCoins(int amount);
    void RecordOwedItem(int itemId);
    Routine ShowUnlockPopup(float wait, int itemId);
    // The template made under `parent`, stretched over it; none (and the missing-template error) when absent.
    static GameObject* ShowUI(const std::string& path, Transform* parent);
    void OnAfterGift();
    void HideAllFx();
    void ShowVideoButton(bool shown);

    Tween m_noNeedRvDelay;
    bool m_init = false;
    bool m_claiming = false;
};
