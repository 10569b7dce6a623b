/*
 * Launches the game on a dance level and passes its live screen and configuration on to DanceTaps
 * for the circle, and its popups to LevelEndAnswers. Game and Screen look the dance up through its
 * singleton on each call and need it to exist, so StepUntilReady comes before the calls that use
 * them.
 */
#include "support/game/DanceWorld.h"

#include "support/game/DanceTaps.h"
#include "support/game/LevelEndAnswers.h"
#include "support/game/MiniGameLaunch.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "minigames/dance/MiniDanceUI.h"
#include "minigames/dance/MiniGame_Dance.h"

#include <gtest/gtest.h>

DanceWorld::DanceWorld(int level, bool rendering) : m_world(LaunchGameOnLevel(level, rendering)) {}

DanceWorld::~DanceWorld() = default;

MiniGame_Dance& DanceWorld::Game() { return *MiniGame_Dance::Instance(); }

MiniDanceUI& DanceWorld::Screen() { return *Game().m_ui; }

bool DanceWorld::StepUntilReady(int maxFrames)
{
    return StepUntilLevelReady(
        *m_world,
        [] {
            // A dance without its dancer is still setting up, and one pending destruction is on
            // its way out; neither counts as ready.
            const MiniGame_Dance* game = MiniGame_Dance::Instance();
            return game != nullptr && game->Dancer() != nullptr && !game->GetGameObject().IsPendingDestroy();
        },
        maxFrames);
}

bool DanceWorld::PressStart()
{
    const Button* start = Screen().m_startButton.Get();
    if (!LevelEndAnswers::IsOnScreen(start)) {
        ADD_FAILURE() << "DanceWorld->PressStart: the start button is not on the screen";
        return false;
    }
    LevelEndAnswers::TapOnScreen(*m_world, start->GetGameObject());
    return true;
}

bool DanceWorld::StepUntilCircle(int maxFrames) { return DanceTaps::StepUntilCircle(*m_world, Screen(), maxFrames); }

float DanceWorld::ShrinkPerFrame() { return DanceTaps::ShrinkPerFrame(Game().Config()); }

bool DanceWorld::TapCircleAt(float scale) { return DanceTaps::TapCircleAt(*m_world, Screen(), scale); }

bool DanceWorld::AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames)
{
    // Looked up afresh on each call, because the dance can be gone before `done` holds; null then
    // leaves the menu as the place to search. The parent of m_ui is the root, so popups placed
    // beside the dance screen are found too.
    const auto screens = []() -> Transform* {
        MiniGame_Dance* game = MiniGame_Dance::Instance();
        return game != nullptr && game->m_ui ? game->m_ui->GetTransform().GetParent() : nullptr;
    };
    return LevelEndAnswers::AnswerUntil(*m_world, screens, done, maxFrames);
}
