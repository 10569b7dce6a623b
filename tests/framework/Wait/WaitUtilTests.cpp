/*
 * Runs each WaitUtil routine on a host component and records the frame in which its action is
 * called. A table pairs each wait with a time scale and an expected frame, and every row steps a
 * new world for the same number of frames. A second test passes no action and watches the
 * routine's handle instead.
 */
#include "TestWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "framework/Wait/WaitUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

using namespace Nuvo::Core;

namespace {

class Host : public Component {};

// A routine that itself waits, used to show that WaitForYield resumes after an inner routine has
// ended.
Routine NestedFrames(int frames) { co_await WaitFrames(frames); }

TEST(WaitUtil, EachRoutineRunsItsActionOnceAfterItsWait)
{
    using Make = std::function<Routine(WaitUtil::Action)>;
    // Time waits convert at 60 frames a second: 0.5 s is 30 frames. At scale 0 game time stands
    // still and the action never runs, while real time still reaches frame 30.
    struct Case {
        const char* name;
        Make make;
        float timeScale;
        std::int64_t expectedFrame;  // frame in which the action runs; 0 is within the start call; -1 never
    };
    // Started before the first frame; frames advance 1/60 s.
    const std::vector<Case> cases{
        {"no frames: at once", [](auto a) { return WaitUtil::WaitForFrame(0, std::move(a)); }, 1.f, 0},
        {"two ends of frame", [](auto a) { return WaitUtil::WaitForFrame(2, std::move(a)); }, 1.f, 2},
        {"half a game second", [](auto a) { return WaitUtil::WaitForTime(0.5f, std::move(a)); }, 1.f, 30},
        {"game time frozen at scale 0", [](auto a) { return WaitUtil::WaitForTime(0.5f, std::move(a)); }, 0.f, -1},
        {"real time ignores scale 0", [](auto a) { return WaitUtil::WaitForRealTime(0.5f, std::move(a)); }, 0.f, 30},
        {"until frame 5", [](auto a) { return WaitUtil::WaitUntil([] { return Time::FrameCount() >= 5; }, std::move(a)); }, 1.f, 5},
        {"while before frame 4", [](auto a) { return WaitUtil::WaitWhile([] { return Time::FrameCount() < 4; }, std::move(a)); }, 1.f, 4},
        {"a nested routine", [](auto a) { return WaitUtil::WaitForYield(NestedFrames(3), std::move(a)); }, 1.f, 3},
        {"an engine wait", [](auto a) { return WaitUtil::WaitForYield(WaitFrames(2), std::move(a)); }, 1.f, 2},
    };
    for (const Case& c : cases) {
        // Expected frames are counted from the start of the world, so each row needs its own.
        TestWorld world;
        Time::SetTimeScale(c.timeScale);
        auto& host = GameObject::Create("Host").AddComponent<Host>();
        // Holds one entry per call, so a second run fails the comparison just as a wrong frame
        // does.
        std::vector<std::int64_t> runs;
        host.StartRoutine(c.make([&runs] { runs.push_back(Time::FrameCount()); }));
        // 90 frames are 1.5 s, three times the longest wait, so a late or repeated call would
        // still be seen.
        world.Step(90);
        const std::vector<std::int64_t> expected = c.expectedFrame < 0 ? std::vector<std::int64_t>{}
                                                                       : std::vector<std::int64_t>{c.expectedFrame};
        EXPECT_EQ(runs, expected) << c.name;
    }
}

TEST(WaitUtil, WithoutAnActionTheRoutineOnlyWaits)
{
    TestWorld world;
    auto& host = GameObject::Create("Host").AddComponent<Host>();
    const RoutineHandle handle = host.StartRoutine(WaitUtil::WaitForFrame(2, nullptr));
    world.Step();
    // One of the two frames has passed, so the routine must still be waiting.
    EXPECT_TRUE(handle.IsRunning());
    world.Step();
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace
