/*
 * Finds the popup that waits for an answer at a level's end and taps its button through the
 * pointer, as a player would. AnswerUntil repeats this frame by frame until the caller's condition
 * holds, asking for the level's screens anew each time because they can vanish on the way.
 * IsOnScreen decides whether a button may be tapped, so a popup that is present but not yet
 * tappable is left alone until a later frame.
 */
#include "support/game/LevelEndAnswers.h"

#include "engine/input/InputInjector.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "flow/GameMainUIManager.h"
#include "flow/RewardUI.h"
#include "meta/LeaderBoardPup.h"
#include "meta/ResultPanelCoins_multiplier.h"
#include "meta/StorylineUI.h"
#include "meta/UnlockUI.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {
template <class T>
T* FindPopup(Transform* levelScreens)
{
    // The menu is searched before the level's screens, so a popup of the same type on the menu
    // wins. Either place may be missing; with neither, the result is null.
    if (GameMainUIManager* menu = GameMainUIManager::Instance()) {
        if (T* onMenu = menu->GetGameObject().GetComponentInChildren<T>()) {
            return onMenu;
        }
    }
    return levelScreens != nullptr ? levelScreens->GetGameObject().GetComponentInChildren<T>() : nullptr;
}

// The button of the first popup that waits for one, or none.
const Button* NextAnswer(Transform* levelScreens)
{
    using LevelEndAnswers::IsOnScreen;
    // The order of these checks is the priority when several popups are up. A popup whose button
    // is not tappable does not block the ones checked after it.
    if (auto* panel = FindPopup<ResultPanelCoins_multiplier>(levelScreens); panel != nullptr && IsOnScreen(panel->m_noThanks.Get())) {
        return panel->m_noThanks.Get();
    }
    if (auto* story = FindPopup<StorylineUI>(levelScreens); story != nullptr && IsOnScreen(story->m_MaskBtn.Get())) {
        return story->m_MaskBtn.Get();
    }
    if (auto* board = FindPopup<LeaderBoardPup>(levelScreens); board != nullptr && IsOnScreen(board->m_Next.Get())) {
        return board->m_Next.Get();
    }
    if (auto* reward = FindPopup<RewardUI>(levelScreens); reward != nullptr && IsOnScreen(reward->m_noThanksBtn.Get())) {
        return reward->m_noThanksBtn.Get();
    }
    if (auto* unlock = FindPopup<UnlockUI>(levelScreens); unlock != nullptr && IsOnScreen(unlock->m_laterButton.Get())) {
        return unlock->m_laterButton.Get();
    }
    return nullptr;
}
}  // namespace

bool LevelEndAnswers::IsOnScreen(const Button* button)
{
    return button != nullptr && button->GetGameObject().IsActiveInHierarchy() && button->IsInteractable();
}

void LevelEndAnswers::TapOnScreen(TestWorld& world, const GameObject& object)
{
    const auto point = ScreenPointOf(object);
    if (!point) {
        ADD_FAILURE() << "LevelEndAnswers->TapOnScreen: " << object.GetName() << " is not on the screen";
        return;
    }
    world.Input().Tap(*point);
    // Waits until the injector has delivered the press and the release, so that a following tap
    // does not mix with this one.
    world.StepUntil([&world] { return world.Input().IsIdle(); }, 10);
}

bool LevelEndAnswers::AnswerUntil(TestWorld& world, const std::function<Transform*()>& levelScreens,
                                  const std::function<bool()>& done, int maxFrames)
{
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) {
            return true;
        }
        if (const Button* answer = NextAnswer(levelScreens())) {
            TapOnScreen(world, answer->GetGameObject());
        }
        // Steps even when nothing was tapped, so popups can open and animate. A tap steps the
        // world too, so a run can take more frames than maxFrames, which counts the passes of this
        // loop.
        world.Step();
    }
    // The last step may have been the one that fulfilled the condition, so it is asked once more.
    return done();
}

bool LevelEndAnswers::CloseMenuGuides(TestWorld& world)
{
    // Full scene paths, "(Clone)" included because that screen is instantiated from a prefab; a
    // renamed node would no longer be found and its screen would stay open.
    static constexpr const char* CloseButtons[] = {"MainCanvas/BaseUI/ChangeModelUI(Clone)/Window/ExitButton",
                                                   "MainCanvas/DressSceneUpgradeUI/BackButton"};
    bool closed = false;
    for (const char* path : CloseButtons) {
        if (GameObject* close = world.Find(path)) {
            TapOnScreen(world, *close);
            world.Step();
            closed = true;
        }
    }
    return closed;
}
