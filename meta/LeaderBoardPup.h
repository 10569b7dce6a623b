#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "meta/LeadBoardFixedScroll.h"
#include "services/config/ConfigEnums.h"
#include "services/player/RankUserInfo.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

class Button;
class Canvas;
class GameObject;
class LeaboardBarItem;
class RectTransform;
class Text;

// The leaderboard popup: the bars scroll through the rivals while the player's bar counts its rank
// down; the player then climbs into the top three or settles mid-board, and a gift row due at this
// level opens with the player's new title. Made from "UI/LeaderBoardUI" for each showing and
// destroyed when closed.
class LeaderBoardPup : public Component {
public:
    using ScrollEffect = Leadboard::ScrollEffect::ScrollEffect;
    using Entry = std::shared_ptr<RankUserInfo>;  // the queue, the recycle list and the rebuild share entries

    static inline const std::string TEMPLATE_PATH = "UI/LeaderBoardUI";
    static inline const std::string UNLOCKED_TEXT = "UNLOCKED";
    static constexpr int RebuildCount = 5;  // rivals kept around the player when the board settles

    void OnEnable() override;
    void OnDisable() override;

    // After a level: the animated board of the current level.
    Routine GetUpdateLeaderBoard();
    // From the menu: the stored board at once, or an animated one when none is stored.
    Routine GetShowTempLeaderBoard();

    void Init();
    void ShowLevelTitle(int level);
    void InitRankingDatas(const std::vector<RankUserInfo>& list);
    void ShowDefaultInfo();
    void ShowDefaultInfo(int count);
    void OnScrollBarEvent(RectTransform& bar);
    void OnPlayerBarView();
    Routine PlayScrollEffect();
    void RefresLeadBoardInfo(ScrollEffect effect);
    [[nodiscard]] std::vector<Entry> setRemainUserInfos(int count);
    Routine RewardBarFadeShowEffect();
    Routine ShowRewardBaritem(int level);
    bool IsShowReward(int level);
    static void SaveTempUserList(const std::vector<Entry>& list);
    Routine UpdateText(Handle<Text> label, std::string text);
    static void SetStarAndCoinUIEnable(bool enable);
    void SetCanvasUp(bool up);
    void OnExitButton();
    [[nodiscard]] static PosterType getCurrentPosterType(int level);

    Handle<Button> m_Exit;
    Handle<Button> m_Bg;
    Handle<Button> m_Next;
    Handle<Leadboard::ScrollEffect::LeadBoardFixedScroll> m_Scroll;
    Handle<RectTransform> m_Reward;
    Handle<GameObject> icon_giselle;
    Handle<GameObject> icon_swan_lake;
    Handle<GameObject> icon_Remo;
    Handle<GameObject> icon_nutcracker;
    Handle<GameObject> icon_cinderella;
    Handle<Text> m_levelTitle;
    Handle<Text> m_textTitle;
    Handle<GameObject> m_titleLightRay;
    std::vector<Handle<Canvas>> m_canvas;
    Handle<GameObject> m_blackBg;

private:
    Routine AnimateBoard(int level);
    void ShowCloseButtons();
    [[nodiscard]] LeaboardBarItem* RewardBar() const;

    std::deque<Entry> m_RankingData;
    std::vector<Entry> m_RankingRecycleData;
    Entry m_PlayerRanking = std::make_shared<RankUserInfo>();
    Handle<LeaboardBarItem> m_PlayerBar;
    Handle<LeaboardBarItem> m_crossToUnlock;
    int m_rankTemp = 0;
    int m_level = 0;  // the level whose board is shown
    bool unlockReward = false;
};
