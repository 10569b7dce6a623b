/*
 * Lists funnel stages as button groups on the debug panel, in builds that define GAME_DEBUG_TOOLS.
 * Register ties one picker to the panel's open handler; each opening removes the groups remembered
 * in m_groups and adds fresh ones from LevelFunnelMgr. A stage's title is both its heading and the
 * key by which its group is later removed.
 */
#include "flow/LevelDebugerUI.h"
#ifdef GAME_DEBUG_TOOLS

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "flow/LevelFunnelMgr.h"
#include "sdk/debugpanel/DebugPanel.h"

#include <memory>
#include <optional>

void LevelDebugerUI::Register()
{
    // The handler's copy of the pointer keeps the picker alive, and with it the m_groups list that
    // the next opening must clear.
    const auto picker = std::make_shared<LevelDebugerUI>();
    DebugPanel::AddOpenHandler(OpenHandlerName, [picker] { picker->OnEnable(); });
}

void LevelDebugerUI::OnEnable()
{
    DestroyChild();
    LevelFunnelMgr& funnel = *LevelFunnelMgr::Instance();
    // Asking for the last stage first lets an open stage before it take its final rows.
    if (!funnel.GetLevelStage(m_maxIndex)) {
        Log::Warning(Format("LevelDebugerUI->OnEnable: the level table cannot build stage {0}", m_maxIndex));
    }
    for (int index = 0; index <= m_maxIndex; ++index) {
        if (const std::optional<LevelFunnelStage> stage = funnel.GetLevelStage(index)) {
            InitStage(*stage);
        }
    }
}

void LevelDebugerUI::DestroyChild()
{
    for (const std::string& group : m_groups) {
        DebugPanel::RemoveGroup(group);
    }
    m_groups.clear();
}

std::string LevelDebugerUI::StageTitle(const LevelFunnelStage& stage)
{
    return Format("Level:{0}-{1} | {2}", stage.m_start, stage.m_end, ToString(stage.m_posterType));
}

void LevelDebugerUI::InitStage(const LevelFunnelStage& stage)
{
    const std::string title = StageTitle(stage);
    m_groups.push_back(title);
    for (std::size_t k = 0; k < stage.m_stageLevelFunnels.size(); ++k) {
        const int level = stage.GetLevelByIndex(static_cast<int>(k));
        const int rowLevel = stage.m_stageLevelFunnels[k].level;
        // Captures plain numbers, because the stage is a local of OnEnable and is gone when the
        // button is pressed. The replay uses the level from the stage; the row's own level is only
        // logged.
        DebugPanel::AddAction(title, LevelOptionName(level), [level, rowLevel] {
            Log::Error(Format("Replay Level : {0} - {1}", level, rowLevel));
            LevelFunnelMgr::Instance()->ReplayLevel(level);
        });
    }
}

#endif
