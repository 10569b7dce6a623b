#include "flow/LevelEndHelper.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "flow/GameMainUIManager.h"
#include "flow/GuideUI.h"
#include "flow/LevelFunnelMgr.h"
#include "meta/LeadBoardManager.h"

#include <memory>

Routine LevelEndHelper::ShowLeaderBoardPopup(float waitTime)
{
    co_await WaitSeconds(waitTime);
    co_await LeadBoardManager::Instance()->LeadBoardUIPop();
}

Routine LevelEndHelper::ShowStoryLine()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    if (row && row->storyline != StoryLineType::None && Prefs::GetInt(ToString(row->storyline), 0) != 1) {
        GameMainUIManager* menu = GameMainUIManager::Instance();
        GuideUI* guide = menu != nullptr ? menu->GuideUI() : nullptr;
        if (guide == nullptr) {
            Log::Error("LevelEndHelper->ShowStoryLine: there is no tutorial layer to show " + ToString(row->storyline));
        } else {
            // Shared with the card, which may outlive this sequence.
            const auto closed = std::make_shared<bool>(false);
            const std::string seenKey = ToString(row->storyline);
            guide->ShowStoryUI(row->storyline, [closed, seenKey] {
                Prefs::SetInt(seenKey, 1);
                *closed = true;
            });
            const auto isClosed = [closed] { return *closed; };
            co_await WaitUntil(isClosed);
        }
    }
    co_await WaitFrame();
}
