/*
 * Calls the mission events directly and compares what reaches the SDK, and what is stored in
 * prefs, with the expected type, id and outcome. The fixture loads a level and counts the SDK
 * calls made so far, so start-up traffic is left out; after that each expectation consumes the
 * calls made since the previous one. Order matters within a test, because a start leaves its
 * started type behind and the later ends report it again.
 */
#include "flow/FlowWorld.h"
#include "engine/prefs/Prefs.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/QuorvEventManager.h"

#include <gtest/gtest.h>

namespace {

class QuorvEventManagerTest : public ::testing::Test {
protected:
    QuorvEventManagerTest() : m_world(StartSceneOptions())
    {
        EXPECT_TRUE(StepUntilLevelLoaded(m_world));
        m_seen = m_world.Sdk().Calls().size();
    }

    // The mission calls made since the last look.
    std::vector<SdkCall> NewMissionCalls()
    {
        std::vector<SdkCall> calls;
        const auto& all = m_world.Sdk().Calls();
        for (; m_seen < all.size(); ++m_seen) {
            // With position 0, rfind is a plain prefix test. Calls with other names are skipped
            // but still move m_seen on, so no call is looked at twice.
            if (all[m_seen].name.rfind("Mission", 0) == 0) {
                calls.push_back(all[m_seen]);
            }
        }
        return calls;
    }

    // A start carries its id in the separate missionId field, while an end puts it in the params
    // as "missionID", so the default here is no id. The size assertion leaves the helper before
    // calls[0] could be read from an empty list.
    void ExpectOneCall(const std::string& name, const AnalyticsParams& params, std::optional<int> missionId = {})
    {
        const auto calls = NewMissionCalls();
        ASSERT_EQ(calls.size(), 1u) << name;
        EXPECT_EQ(calls[0].name, name);
        EXPECT_EQ(calls[0].params, params) << name;
        EXPECT_EQ(calls[0].missionId, missionId) << name;
    }

    TestWorld m_world;
    std::size_t m_seen = 0;
};

}  // namespace

TEST_F(QuorvEventManagerTest, AnEndBeforeAnyStartReportsAPoseMissionOfTheStoredLevel)
{
    // With no start made, the started type is reported as an empty string, and the id 3 comes
    // straight from this pref.
    Prefs::SetInt("LEVEL", 3);
    QuorvEventManager::OnMissionComplete(false);
    ExpectOneCall("MissionCompleted", {{"missionType", "Pose"}, {"missionID", 3}, {"missionStartedType", ""},
                                       {"CompletedType", "Win"}});
    EXPECT_EQ(QuorvEventManager::RvLastMissionId(), 3);
}

TEST_F(QuorvEventManagerTest, MissionsReportTheirTypeStartAndEndInOrder)
{
    ASSERT_EQ(QuorvEventManager::MissionID(), 1) << "a fresh install";
    ASSERT_EQ(QuorvEventManager::PreviousMissionID(), 0);
    QuorvEventManager::OnMissionStart();
    ExpectOneCall("MissionStarted", {{"missionType", "Pose"}, {"missionStartedType", "new"}}, 1);
    EXPECT_EQ(Prefs::GetString(QuorvEventManager::MISSION_STARTED_TYPE), "new");

    // A replay of level 4 reports that level's type under the stored level's id.
    Levels().ReplayLevel(4);
    Levels().SetPreviousLevel();
    // The stored level is still 1, so the id stays 1 while the type changes from Pose to Giselle
    // and the started type from "new" to "retry".
    QuorvEventManager::OnMissionStart();
    ExpectOneCall("MissionStarted", {{"missionType", "Giselle"}, {"missionStartedType", "retry"}}, 1);
    EXPECT_EQ(Prefs::GetString(QuorvEventManager::MISSION_STARTED_TYPE), "retry");

    struct Case {
        std::function<void()> end;
        std::string name, completedType;
    };
    for (const Case& c : std::vector<Case>{{[] { QuorvEventManager::OnMissionComplete(false); }, "MissionCompleted", "Win"},
                                           {[] { QuorvEventManager::OnMissionComplete(true); }, "MissionCompleted", "Skip"},
                                           {[] { QuorvEventManager::OnMissionFail(); }, "MissionFailed", "Fail"}}) {
        // Reset every round, so the 1 found afterwards was written by this end and not left by the
        // one before.
        Prefs::SetInt(QuorvEventManager::RV_LAST_MISSION_ID, 0);
        c.end();
        ExpectOneCall(c.name, {{"missionType", "Giselle"}, {"missionID", 1}, {"missionStartedType", "retry"},
                               {"CompletedType", c.completedType}});
        EXPECT_EQ(QuorvEventManager::RvLastMissionId(), 1) << c.completedType;
    }
}

TEST_F(QuorvEventManagerTest, ASkippedFunnelReportsASkippedCompletion)
{
    QuorvEventManager::MissionStarted();
    // Drops the calls made by the start, so that the expectation below sees just the completion
    // caused by the event.
    NewMissionCalls();
    GlobalEvent::DispatchEvent("SkipFunnel");
    ExpectOneCall("MissionCompleted", {{"missionType", "Pose"}, {"missionID", 1}, {"missionStartedType", "new"},
                                       {"CompletedType", "Skip"}});
}
