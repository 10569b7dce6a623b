/*
 * Steps the test world until the dance screen's circle has closed to a chosen size, then taps the
 * screen's down button through the pointer. The wait has two stages, first for an active circle
 * and then for its value to fall far enough; a timeout in either fails the test and returns before
 * the tap.
 */
#include "support/game/DanceTaps.h"

#include "support/game/LevelEndAnswers.h"
#include "support/TestWorld.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "minigames/dance/DanceScreen.h"
#include "minigames/dance/MiniDanceDownButton.h"
#include "services/config/MiniDanceConfigData.h"

#include <gtest/gtest.h>

namespace {
constexpr int MaxClosingFrames = 240;
}  // namespace

bool DanceTaps::StepUntilCircle(TestWorld& world, const DanceScreen& screen, int maxFrames)
{
    return world.StepUntil([&screen] { return screen.m_circle->GetGameObject().IsActiveSelf(); }, maxFrames);
}

float DanceTaps::ShrinkPerFrame(const MiniDanceConfigData& config)
{
    // The circle closes from 1 to m_radiusScale in m_radiusCloseTime seconds, at 60 frames a
    // second: 0.4 in 2 seconds gives 0.6 / 2 / 60 = 0.005 a frame.
    return (1.f - config.m_radiusScale) / config.m_radiusCloseTime / 60.f;
}

bool DanceTaps::TapCircleAt(TestWorld& world, const DanceScreen& screen, float scale)
{
    if (!StepUntilCircle(world, screen)) {
        ADD_FAILURE() << "DanceTaps->TapCircleAt: no circle came";
        return false;
    }
    const bool reached = world.StepUntil([&screen, scale] { return screen.CurrentValue() <= scale; }, MaxClosingFrames);
    if (!reached || !screen.m_downButton->GetGameObject().IsActiveInHierarchy()) {
        ADD_FAILURE() << "DanceTaps->TapCircleAt: the circle never closed to " << scale << " with the button shown";
        return false;
    }
    LevelEndAnswers::TapOnScreen(world, screen.m_downButton->GetGameObject());
    return true;
}
