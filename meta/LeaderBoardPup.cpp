/*
 * Plays the leaderboard popup as a chain of coroutines. Rows wait in m_RankingData, worst rank
 * first on a generated board; the scroll's events pull them from the front onto the bars and into
 * m_RankingRecycleData, and when the scroll ends the newest of those are merged with the player's
 * row and dealt out again. A gift that is due then opens before the close buttons appear. A stored
 * board skips the animation and is laid out directly. Init has to run before rows are shown, since
 * it connects the scroll's events and finds the player's bar.
 */
#include "meta/LeaderBoardPup.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/LevelManager.h"
#include "flow/StarUI.h"
#include "meta/CurrencyUI.h"
#include "meta/LeaboardBarItem.h"
#include "meta/LeadBoardManager.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace {
constexpr float FirstScrollDelay = 0.5f;
constexpr float LiftDelay = 0.3f;
constexpr float CloseButtonDelay = 1.f;
constexpr float GiftFadeSeconds = 0.5f;
constexpr float GiftOpenDelay = 1.f;
constexpr float TitleUnlockDelay = 4.f;
constexpr float PlayerTitleDelay = 4.2f;
// Has to outlast PlayerTitleDelay. The last title change starts at 4.2 s and takes 0.2 + 0.5 +
// 0.35 + 0.15 = 1.2 s, so it ends at 5.4 s, before the close buttons come at 5 + 1 = 6 s.
constexpr float GiftSequenceSeconds = 5.f;
// One above the order the template gives the title group, so the labels stay on top once that
// group is raised too.
constexpr int RaisedTitleOrder = 5;

// None gives an empty title, which clears the label.
std::string TitleOf(PosterType type)
{
    if (type == PosterType::None) {
        return {};
    }
    if (type == PosterType::Romeo_Juliette) {
        return "R & J";
    }
    std::string title = ToString(type);
    // The lambda takes an unsigned char because std::toupper is undefined for the negative values
    // a plain char can hold.
    std::transform(title.begin(), title.end(), title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return title;
}

// Best rank first. Rows of equal rank keep the order in which they were added.
void SortByRank(std::vector<LeaderBoardPup::Entry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(),
                     [](const LeaderBoardPup::Entry& a, const LeaderBoardPup::Entry& b) { return a->Rank < b->Rank; });
}

// A label lifted above the dimmed board on a canvas of its own.
void RaiseLabel(const Handle<Text>& label)
{
    if (!label) {
        return;
    }
    // The canvas is added on the first raise and reused afterwards, so a label carries just one.
    Canvas* canvas = label->GetGameObject().GetComponent<Canvas>();
    if (canvas == nullptr) {
        canvas = &label->GetGameObject().AddComponent<Canvas>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(RaisedTitleOrder);
}
}  // namespace

void LeaderBoardPup::OnEnable() { SetStarAndCoinUIEnable(true); }

void LeaderBoardPup::OnDisable()
{
    // Each showing is a fresh popup from the template.
    if (!GetGameObject().IsPendingDestroy()) {
        Object::Destroy(GetGameObject());
    }
}

Routine LeaderBoardPup::GetUpdateLeaderBoard()
{
    const int level = LevelManager::CurLevelOr(0);
    Init();
    ShowLevelTitle(level);
    LeadBoardManager& board = *LeadBoardManager::Instance();
    InitRankingDatas(board.GetRankUserInfos(level));
    *m_PlayerRanking = board.GetPlayerRankInfos(level);
    co_await AnimateBoard(level);
}

Routine LeaderBoardPup::GetShowTempLeaderBoard()
{
    LeadBoardManager& board = *LeadBoardManager::Instance();
    // The board of the level before; there is none before level 1, which shows its own.
    int level = std::max(LevelManager::CurLevelOr(0) - 1, 1);
    *m_PlayerRanking = board.GetPlayerRankInfos(level);
    // Rank 0 counts as no rank, and the title steps back one more level: at current level 10 the
    // board is that of level 9, or of level 8 when level 9 gives rank 0. It never goes below level
    // 1.
    if (m_PlayerRanking->Rank == 0) {
        level = std::max(level - 1, 1);
    }
    Init();
    ShowLevelTitle(level);
    // A copy, so that sorting it leaves the stored board as it was.
    std::vector<RankUserInfo> stored = LeadBoardManager::TempRecordUserInfos();
    if (stored.empty()) {
        *m_PlayerRanking = board.GetPlayerRankInfos(level);
        InitRankingDatas(board.GetRankUserInfos(level));
        co_await AnimateBoard(level);
        co_return;
    }
    // SaveTempUserList keeps rows in the order they were collected, with the player's among the
    // last, so they are sorted before ShowDefaultInfo(count) hands them out from the front.
    std::stable_sort(stored.begin(), stored.end(), [](const RankUserInfo& a, const RankUserInfo& b) { return a.Rank < b.Rank; });
    m_level = level;
    InitRankingDatas(stored);
    ShowDefaultInfo(static_cast<int>(stored.size()));
    ShowCloseButtons();
}

Routine LeaderBoardPup::AnimateBoard(int level)
{
    m_level = level;
    // Settled before rows are dealt, because PlayScrollEffect and setRemainUserInfos read the flag
    // instead of asking again.
    unlockReward = IsShowReward(level);
    ShowDefaultInfo();
    co_await WaitSeconds(FirstScrollDelay);
    co_await PlayScrollEffect();
    co_await RewardBarFadeShowEffect();
    co_await ShowRewardBaritem(level);
    co_await WaitSeconds(CloseButtonDelay);
    ShowCloseButtons();
}

void LeaderBoardPup::Init()
{
    if (m_Scroll) {
        m_Scroll->Init();
        // The scroll calls back for each row it needs and for each step of the player's bar; it
        // holds no ranking data of its own for these, the popup answers from its queue.
        m_Scroll->OutOfViewEvent = [this](RectTransform& bar) { OnScrollBarEvent(bar); };
        m_Scroll->PlayerBarViewEvent = [this] { OnPlayerBarView(); };
        if (m_Scroll->m_PlayerInfo) {
            m_PlayerBar = Handle<LeaboardBarItem>(m_Scroll->m_PlayerInfo->GetGameObject().GetComponent<LeaboardBarItem>());
        }
    }
    for (const Handle<Button>& button : {m_Exit, m_Bg, m_Next}) {
        if (button) {
            button->OnClick().AddListener(*this, [this] { OnExitButton(); });
        }
    }
    HandleWidgets::SetShown(m_Reward, false);
    HandleWidgets::SetShown(m_Exit, false);
    HandleWidgets::SetShown(m_Next, false);
    HandleWidgets::SetShown(m_blackBg, false);
    // The background stays visible during the animation, so it is made deaf to clicks instead of
    // hidden; otherwise a tap could close the board before the gift has been given.
    if (m_Bg) {
        m_Bg->SetInteractable(false);
    }
}

void LeaderBoardPup::ShowCloseButtons()
{
    HandleWidgets::SetShown(m_Exit, true);
    HandleWidgets::SetShown(m_Next, true);
    if (m_Bg) {
        m_Bg->SetInteractable(true);
    }
}

// At most one icon is shown, and none for PosterType::None, where the title is empty as well.
void LeaderBoardPup::ShowLevelTitle(int level)
{
    const PosterType type = getCurrentPosterType(level);
    if (m_levelTitle) {
        m_levelTitle->SetText(TitleOf(type));
    }
    HandleWidgets::SetShown(icon_giselle, type == PosterType::Giselle);
    HandleWidgets::SetShown(icon_swan_lake, type == PosterType::SwanLake);
    HandleWidgets::SetShown(icon_Remo, type == PosterType::Romeo_Juliette);
    HandleWidgets::SetShown(icon_nutcracker, type == PosterType::Nutcracker);
    HandleWidgets::SetShown(icon_cinderella, type == PosterType::Cinderella);
}

// Every row gets a new shared entry, so the later rank shifts in setRemainUserInfos do not reach
// the caller's list.
void LeaderBoardPup::InitRankingDatas(const std::vector<RankUserInfo>& list)
{
    m_RankingData.clear();
    m_RankingRecycleData.clear();
    for (const RankUserInfo& entry : list) {
        m_RankingData.push_back(std::make_shared<RankUserInfo>(entry));
    }
}

// Deals one row to each bar before the scroll starts. With 24 rows and six bars, 18 are left in
// the queue for PlayScrollEffect.
void LeaderBoardPup::ShowDefaultInfo()
{
    if (!m_Scroll) {
        return;
    }
    for (const Handle<RectTransform>& bar : m_Scroll->m_Scroll) {
        if (bar) {
            OnScrollBarEvent(*bar);
        }
    }
}

void LeaderBoardPup::ShowDefaultInfo(int count)
{
    if (!m_Scroll) {
        return;
    }
    bool playerShown = false;
    int index = 0;
    for (const Handle<RectTransform>& bar : m_Scroll->m_Scroll) {
        if (!bar) {
            continue;
        }
        // Only live bars are counted. With four stored rows and six bars the last two are switched
        // off rather than left with template text.
        const bool used = index++ < count && !m_RankingData.empty();
        bar->GetGameObject().SetActive(used);
        LeaboardBarItem* item = bar->GetGameObject().GetComponent<LeaboardBarItem>();
        if (!used || item == nullptr) {
            continue;
        }
        const Entry entry = m_RankingData.front();
        m_RankingData.pop_front();
        m_RankingRecycleData.push_back(entry);
        item->RefresRankUi(entry->Rank, entry->Name, std::to_string(entry->Stars));
        // The player's bar is a separate object laid over the row that holds the player, so it
        // takes both the row's text and its position.
        if (entry->Name == LeadBoardManager::PLAYER_NAME && m_PlayerBar && m_Scroll->m_PlayerInfo) {
            m_PlayerBar->RefresRankUi(entry->Rank, entry->Name, std::to_string(entry->Stars));
            m_Scroll->m_PlayerInfo->SetAnchoredPosition(bar->GetAnchoredPosition());
            playerShown = true;
        }
    }
    // A player's bar left where the template put it would cover a rival's row.
    HandleWidgets::SetShown(m_Scroll->m_PlayerInfo, playerShown);
}

void LeaderBoardPup::OnScrollBarEvent(RectTransform& bar)
{
    LeaboardBarItem* item = bar.GetGameObject().GetComponent<LeaboardBarItem>();
    if (item == nullptr || m_RankingData.empty()) {
        return;
    }
    // Holding the shared pointer keeps the row alive after pop_front, until it has joined the
    // recycle list.
    const Entry entry = m_RankingData.front();
    // A gift row that is no longer due falls through and is drawn as an ordinary rival.
    if (entry->Gift && IsShowReward(m_level)) {
        item->RefresRewardUi(entry->Rank, LeadBoardManager::GIFT_NAME);
        m_crossToUnlock = Handle<LeaboardBarItem>(item);
    } else {
        item->RefresRankUi(entry->Rank, entry->Name, std::to_string(entry->Stars));
    }
    // The player's bar trails the newest row by three ranks while the board scrolls.
    m_rankTemp = entry->Rank + 3;
    if (m_PlayerBar) {
        m_PlayerBar->RefresRankUi(m_rankTemp, LeadBoardManager::PLAYER_NAME, std::to_string(m_PlayerRanking->Stars));
    }
    m_RankingData.pop_front();
    m_RankingRecycleData.push_back(entry);
}

void LeaderBoardPup::OnPlayerBarView()
{
    // Takes one rank off between two new rows; the next row sets the number afresh from its own
    // rank.
    --m_rankTemp;
    if (m_PlayerBar) {
        m_PlayerBar->RefresRankUi(m_rankTemp, LeadBoardManager::PLAYER_NAME, std::to_string(m_PlayerRanking->Stars));
    }
}

Routine LeaderBoardPup::PlayScrollEffect()
{
    if (m_PlayerBar) {
        m_PlayerBar->SetPlayerBarEffect(true);
    }
    co_await WaitSeconds(LiftDelay);
    const int rank = m_PlayerRanking->Rank;
    // The rows already dealt to the bars have left the queue, so this is what still has to scroll
    // in.
    const int left = static_cast<int>(m_RankingData.size());
    ScrollEffect effect = ScrollEffect::TowardUpMove;
    int scrollCout = left;
    int endCout = 0;
    if (rank <= 3) {
        // Rank 3 gives 1 step, rank 2 gives 2 and rank 1 gives 3; rank 0 is treated as rank 1.
        // Ranks 4 and 5 keep the upward effect with an end count of 0.
        endCout = 4 - std::max(rank, 1);  // the player climbs into the top three
    } else if (rank > 5) {
        effect = ScrollEffect::KeepMove;
        // The last rows are held back for the end of the move: with 18 left and no gift, 15 scroll
        // first and 3 follow; with a gift due it is 16 and 2.
        endCout = unlockReward ? 2 : 3;
        scrollCout = left - endCout;
    }
    if (m_Scroll) {
        co_await m_Scroll->PlayScrollEffect(effect, std::max(scrollCout, 0), endCout);
    }
    RefresLeadBoardInfo(effect);
    // Saved after the rebuild, because dealing the settled board is what puts the player's row
    // into the recycle list.
    SaveTempUserList(m_RankingRecycleData);
    if (m_PlayerBar) {
        m_PlayerBar->SetPlayerBarEffect(false);
    }
}

void LeaderBoardPup::RefresLeadBoardInfo(ScrollEffect effect)
{
    // Rows that never scrolled in are dropped, since OnScrollBarEvent reads this queue and must
    // now find only the settled board.
    m_RankingData.clear();
    std::vector<Entry> list = setRemainUserInfos(RebuildCount);
    list.push_back(m_PlayerRanking);
    SortByRank(list);
    // Back to worst rank first, the order in which OnScrollBarEvent expects rows.
    std::reverse(list.begin(), list.end());
    m_RankingData.assign(list.begin(), list.end());
    if (m_Scroll) {
        for (RectTransform* bar : m_Scroll->GetSortBar()) {
            OnScrollBarEvent(*bar);
        }
    }
    // Dealing the rows left the player's bar at the last rank plus three. That is right when the
    // best row is three above the player, as 7 + 3 = 10, but a player of rank 2 under a best row
    // of 1 would read 4.
    if (effect == ScrollEffect::TowardUpMove && m_PlayerBar) {
        m_PlayerBar->RefresRankUi(m_PlayerRanking->Rank, LeadBoardManager::PLAYER_NAME, std::to_string(m_PlayerRanking->Stars));
    }
    SoundManagerPlayer::PlayEffect("Audio/1.18");
}

std::vector<LeaderBoardPup::Entry> LeaderBoardPup::setRemainUserInfos(int count)
{
    // Turns the list newest first, so the rows taken below are the last ones that scrolled in.
    std::reverse(m_RankingRecycleData.begin(), m_RankingRecycleData.end());
    // A negative count becomes 0 before the cast, which would otherwise make it huge, and a short
    // list gives what it has.
    const auto taken = static_cast<std::ptrdiff_t>(std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)),
                                                                        m_RankingRecycleData.size()));
    std::vector<Entry> list(m_RankingRecycleData.begin(), m_RankingRecycleData.begin() + taken);
    const auto isGift = [](const Entry& e) { return e->Mark_Gift; };
    const auto gift = std::find_if(m_RankingRecycleData.begin(), m_RankingRecycleData.end(), isGift);
    if (!unlockReward || gift == m_RankingRecycleData.end()) {
        // The player takes a rank among these: the rivals from there on move down one.
        for (const Entry& entry : list) {
            // With the player at 10 and rivals 7 to 11, the rivals at 10 and 11 become 11 and 12
            // while 7 to 9 stay. The entries are shared, so the recycle list sees the new ranks
            // too.
            if (entry->Rank >= m_PlayerRanking->Rank) {
                ++entry->Rank;
            }
        }
        return list;
    }
    const Entry giftEntry = *gift;
    // The gift row is taken out first and put back after the loop; otherwise it would appear twice
    // and its own rank would be shifted along with the rivals.
    list.erase(std::remove_if(list.begin(), list.end(), isGift), list.end());
    for (const Entry& entry : list) {
        if (entry->Rank >= giftEntry->Rank) {
            ++entry->Rank;
        }
    }
    list.push_back(giftEntry);
    HandleWidgets::SetShown(m_Reward, true);
    if (LeaboardBarItem* reward = RewardBar()) {
        reward->RefresRewardUi(giftEntry->Rank, LeadBoardManager::GIFT_NAME);
    }
    return list;
}

Routine LeaderBoardPup::RewardBarFadeShowEffect()
{
    // Only a board that drew a gift row has a bar to fade; without one this costs a single frame.
    if (m_crossToUnlock) {
        m_crossToUnlock->PlayFadeHide();
        co_await WaitSeconds(GiftFadeSeconds);
    }
    co_await WaitFrame();
}

Routine LeaderBoardPup::ShowRewardBaritem(int level)
{
    if (!IsShowReward(level)) {
        HandleWidgets::SetShown(m_Reward, false);
        co_return;
    }
    if (LeaboardBarItem* reward = RewardBar()) {
        reward->PlayFadeShow();
    }
    Tween::DelayedCall(*this, GiftOpenDelay, [this, level] {
        HandleWidgets::SetShown(m_blackBg, true);
        SoundManagerPlayer::PlayEffect("Audio/box");
        HandleWidgets::SetShown(m_Reward, true);
        if (LeaboardBarItem* reward = RewardBar()) {
            reward->RefresRewardUi(m_PlayerRanking->Rank, m_PlayerRanking->TxtDesc);
        }
        // Recorded once the gift is on screen. From here on the gift of this row no longer counts
        // as due.
        LeadBoardManager::SaveCrossToUnlockGift(level);
    });
    Tween::DelayedCall(*this, TitleUnlockDelay, [this] {
        HandleWidgets::SetShown(m_titleLightRay, true);
        // The reward bar gives up its own sorting and sinks under the black cover, leaving the
        // title as the bright part of the screen.
        if (Canvas* own = m_Reward ? m_Reward->GetGameObject().GetComponent<Canvas>() : nullptr) {
            own->SetOverrideSorting(false);
        }
        SetCanvasUp(true);
        RaiseLabel(m_levelTitle);
        RaiseLabel(m_textTitle);
        StartRoutine(UpdateText(m_levelTitle, UNLOCKED_TEXT));
    });
    Tween::DelayedCall(*this, PlayerTitleDelay, [this] {
        SoundManagerPlayer::PlayEffect("Audio/1.21");
        StartRoutine(UpdateText(m_textTitle, m_PlayerRanking->Title));
    });
    co_await WaitSeconds(GiftSequenceSeconds);
}

bool LeaderBoardPup::IsShowReward(int level)
{
    LevelManager* levels = LevelManager::Instance();
    const bool replay = levels != nullptr && levels->IsReplay();
    const auto row = LeadBoardManager::Instance()->GetRankingDataByLevel(level);
    // Besides answering, this refreshes unlockReward. The row is tested before its Gift flag
    // because a level of 0 or below has none.
    unlockReward = !replay && LeadBoardManager::IsCrossToUnlockGift(level) && row && row->Gift;
    return unlockReward;
}

void LeaderBoardPup::SaveTempUserList(const std::vector<Entry>& list)
{
    std::vector<RankUserInfo> kept;
    std::set<int> ranks;
    for (const Entry& entry : list) {
        // The rank shift can leave two rows with one rank, such as a rival moved from 11 to 12 and
        // the older 12. The first one met is kept, and the newest rows come first. Gift rows are
        // not stored.
        if (!entry->Gift && ranks.insert(entry->Rank).second) {
            kept.push_back(*entry);
        }
    }
    LeadBoardManager::SaveTempUserInfos(std::move(kept));
}

// A pop, a shrink to nothing, the new text, a pop and back to size.
Routine LeaderBoardPup::UpdateText(Handle<Text> label, std::string text)
{
    struct Step {
        float scale;
        float seconds;
        Ease ease;
    };
    static constexpr Step Out[] = {{1.1f, 0.2f, Ease::InOutQuad}, {0.f, 0.5f, Ease::InOutQuad}};
    static constexpr Step In[] = {{1.1f, 0.35f, Ease::InQuad}, {1.f, 0.15f, Ease::InQuad}};
    for (const Step& step : Out) {
        // The label is checked again after each wait, because it may have been destroyed in the
        // meantime.
        if (!label) {
            co_return;
        }
        Tween::Scale(label->GetTransform(), step.scale, step.seconds).SetEase(step.ease);
        co_await WaitSeconds(step.seconds);
    }
    if (!label) {
        co_return;
    }
    // The text is swapped while the label is scaled to nothing, so the change itself is not seen.
    // It was passed by value and so outlives the waits.
    label->SetText(text);
    Tween::Scale(label->GetTransform(), In[0].scale, In[0].seconds).SetEase(In[0].ease);
    co_await WaitSeconds(In[0].seconds);
    if (label) {
        Tween::Scale(label->GetTransform(), In[1].scale, In[1].seconds).SetEase(In[1].ease);
    }
}

// Stars and coins take turns: true shows the stars and hides the coins, false does the reverse.
void LeaderBoardPup::SetStarAndCoinUIEnable(bool enable)
{
    if (StarUI* stars = StarUI::Instance()) {
        if (enable) {
            stars->Show();
        } else {
            stars->Hide();
        }
    }
    if (CurrencyUI* coins = CurrencyUI::Instance()) {
        if (enable) {
            coins->Hide();
        } else {
            coins->Show();
        }
    }
}

void LeaderBoardPup::SetCanvasUp(bool up)
{
    for (const Handle<Canvas>& canvas : m_canvas) {
        if (canvas) {
            canvas->SetOverrideSorting(up);
        }
    }
}

void LeaderBoardPup::OnExitButton()
{
    // The counters are swapped back first, as deactivating the object runs OnDisable, which
    // destroys the popup.
    SetStarAndCoinUIEnable(false);
    GetGameObject().SetActive(false);
}

PosterType LeaderBoardPup::getCurrentPosterType(int level)
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    // Without a funnel or a stage for the level the result is None, which ShowLevelTitle turns
    // into an empty title.
    const std::optional<LevelFunnelStage> stage = funnel != nullptr ? funnel->GetLevelStageByLevel(level) : std::nullopt;
    return stage ? stage->m_posterType : PosterType::None;
}

LeaboardBarItem* LeaderBoardPup::RewardBar() const
{
    return m_Reward ? m_Reward->GetGameObject().GetComponent<LeaboardBarItem>() : nullptr;
}
