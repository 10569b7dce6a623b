/*
 * Boots the whole game on a chosen level and plays the shoe mini-game through injected input: taps
 * on menu tiles and a finger held on the workshop. StepUntilChoosing has to succeed before Game or
 * Screen is used, since both dereference the live instance. Choose picks and confirms a tile,
 * HoldNext waits for a hold step and fills it, and PlayUntilHoldOf and PlayToFinalShow chain these
 * in step order. The waits are bounded by a frame count and report a timeout through their result.
 */
#include "support/game/MakeShoeWorld.h"

#include "support/game/LevelEndAnswers.h"
#include "support/game/SavedLevel.h"

#include "engine/input/InputInjector.h"
#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "flow/HorizontalScroll.h"
#include "flow/LevelFunnelMgr.h"
#include "flow/MenuItem.h"
#include "minigames/makeshoe/MiniGame_MakeShoe.h"
#include "minigames/makeshoe/MiniMakeShoeUI.h"

#include <gtest/gtest.h>

namespace {
// Over the workshop between the tip and the progress bar: no button lies there.
const Vector2 HoldPoint{360.f, 760.f};
constexpr int TapFrames = 3;
constexpr int MenuSettleFrames = 20;  // the menu lays its tiles out after a short delay

bool IsShown(const GameObject* object) { return object != nullptr && object->IsActiveInHierarchy(); }
}  // namespace

MakeShoeWorld::MakeShoeWorld(int level, bool rendering)
{
    TestWorldOptions options = GameWorldOptions(GameContent(), rendering);
    options.firstScene = "Boot";
    options.filePrefs = true;
    m_world = std::make_unique<TestWorld>(std::move(options));
    SaveStartLevel(*m_world, level);
    // The first start knows nothing of the saved level; the relaunch starts the game again so that
    // it begins there.
    m_world->Relaunch();
}

MakeShoeWorld::~MakeShoeWorld() = default;

MiniGame_MakeShoe& MakeShoeWorld::Game() { return *MiniGame_MakeShoe::Instance(); }

MiniMakeShoeUI& MakeShoeWorld::Screen() { return *Game().ui; }

bool MakeShoeWorld::StepUntilChoosing(int maxFrames)
{
    const bool ready = m_world->StepUntil(
        [] {
            const MiniGame_MakeShoe* game = MiniGame_MakeShoe::Instance();
            const LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
            // The null tests come before the terms that dereference these pointers. A controller
            // waiting to be destroyed does not count, and neither does a menu that is shown but
            // has no tiles yet.
            return game != nullptr && !game->GetGameObject().IsPendingDestroy() && funnel != nullptr && !funnel->IsLevelLoading() &&
                   GameObject::Find("LoadingUI") == nullptr && game->ui && game->ui->menu && IsShown(&game->ui->menu->GetGameObject()) &&
                   !game->ui->menu->items.empty();
        },
        maxFrames);
    return ready;
}

bool MakeShoeWorld::Choose(int index)
{
    MiniMakeShoeUI& screen = Screen();
    // With four tiles, index 3 is the last one accepted and 4 fails here, before any frame is
    // stepped.
    if (!screen.menu || index >= static_cast<int>(screen.menu->items.size())) {
        ADD_FAILURE() << "MakeShoeWorld->Choose: the menu has no tile " << index;
        return false;
    }
    m_world->Step(MenuSettleFrames);
    LevelEndAnswers::TapOnScreen(*m_world, screen.menu->items[static_cast<std::size_t>(index)]->GetGameObject());
    if (!m_world->StepUntil([&screen] { return LevelEndAnswers::IsOnScreen(screen.btn_confirm.Get()); }, 30)) {
        ADD_FAILURE() << "MakeShoeWorld->Choose: no confirm button after tile " << index << " (chosen " << screen.menu->SelectedId()
                      << ", step " << Game().CurrentStep() << ")";
        return false;
    }
    LevelEndAnswers::TapOnScreen(*m_world, screen.btn_confirm->GetGameObject());
    // True means that the confirm button was tapped, not that the game has moved on; callers wait
    // for the next step themselves.
    return true;
}

bool MakeShoeWorld::StepUntilInputEnabled(int maxFrames)
{
    return m_world->StepUntil([] { return Game().m_enableInput(); }, maxFrames);
}

void MakeShoeWorld::Press()
{
    // The flag makes repeated calls harmless: a second Press without a Lift sends no second
    // pointer-down.
    if (!m_held) {
        m_world->Input().PointerDown(0, HoldPoint);
        m_held = true;
    }
}

void MakeShoeWorld::Lift()
{
    if (m_held) {
        m_world->Input().PointerUp(0, HoldPoint);
        m_held = false;
    }
}

int MakeShoeWorld::HoldUntilComplete(int maxFrames)
{
    Press();
    int adding = 0;
    for (int frame = 0; frame < maxFrames; ++frame) {
        const float before = Game().CurrentProgress();
        m_world->Step();
        // Only a rise counts, so frames in which progress stands still are left out. If it reads
        // 0, 0, 0.5, 1 across three frames, the result is 2.
        if (Game().CurrentProgress() > before) {
            ++adding;
        }
        // Progress is a float, so full is tested with a tolerance. The finger is lifted on success
        // and on timeout alike, which leaves the next hold free to press again.
        if (Math::Approximately(Game().CurrentProgress(), 1.f)) {
            Lift();
            return adding;
        }
    }
    Lift();
    return -1;
}

bool MakeShoeWorld::HoldNext(eShoeAnim step)
{
    // The step is compared only once input is enabled; input opened for a different step is a
    // failure too.
    if (!StepUntilInputEnabled(900) || Game().CurrentStep() != static_cast<int>(step)) {
        ADD_FAILURE() << "MakeShoeWorld->HoldNext: the hold of " << ToString(step) << " did not come";
        return false;
    }
    if (HoldUntilComplete() < 0) {
        ADD_FAILURE() << "MakeShoeWorld->HoldNext: the hold of " << ToString(step) << " did not complete";
        return false;
    }
    m_world->Step(TapFrames);  // the routine takes the input away again
    return true;
}

bool MakeShoeWorld::PlayUntilHoldOf(eShoeAnim last)
{
    if (!Choose(0)) {
        return false;
    }
    for (const eShoeAnim step : {eShoeAnim::press, eShoeAnim::break1, eShoeAnim::break2, eShoeAnim::cut, eShoeAnim::stitch}) {
        if (step == eShoeAnim::cut || step == eShoeAnim::stitch) {
            // These two holds follow another item menu: cut is chosen during transition2 and
            // stitch during transition3.
            const int choosingStep = static_cast<int>(step == eShoeAnim::cut ? eShoeAnim::transition2 : eShoeAnim::transition3);
            const bool menu = m_world->StepUntil(
                [choosingStep] { return Game().CurrentStep() == choosingStep && IsShown(&Screen().menu->GetGameObject()); }, 900);
            if (!menu || !Choose(0)) {
                ADD_FAILURE() << "MakeShoeWorld->PlayUntilHoldOf: no menu before " << ToString(step);
                return false;
            }
        }
        // Stops with the input open and the finger still up, so the hold of the last step is left
        // to the caller.
        if (step == last) {
            const bool came = StepUntilInputEnabled(900) && Game().CurrentStep() == static_cast<int>(step);
            EXPECT_TRUE(came) << "MakeShoeWorld->PlayUntilHoldOf: the hold of " << ToString(step) << " did not come";
            return came;
        }
        if (!HoldNext(step)) {
            return false;
        }
    }
    // Reached only when `last` is none of the five hold steps listed above, after all of them have
    // been played.
    return false;
}

bool MakeShoeWorld::PlayToFinalShow()
{
    // The stitch hold is already open at this point, so it is filled directly, without the wait in
    // HoldNext.
    if (!PlayUntilHoldOf(eShoeAnim::stitch) || HoldUntilComplete() < 0) {
        return false;
    }
    return m_world->StepUntil([] { return Game().HasWin(); }, 300);
}

bool MakeShoeWorld::AnswerLevelEndUntil(const std::function<bool()>& done, int maxFrames)
{
    // Looked up through a function because the mini-game can disappear while its popups are being
    // answered; the result is then null.
    const auto screens = []() -> Transform* {
        MiniGame_MakeShoe* game = MiniGame_MakeShoe::Instance();
        return game != nullptr && game->ui ? game->ui->GetTransform().GetParent() : nullptr;
    };
    return LevelEndAnswers::AnswerUntil(*m_world, screens, done, maxFrames);
}
