/*
 * Boots the game on the photoshoot level and walks through its panels by tapping cells and buttons
 * found in the live interface. StepUntilReady comes first, because Game and the cell lookups
 * dereference the mini-game's instance. DressAll goes from shoes through outfit and hair to the
 * pose step, KeepPhoto takes over after a shot, and RefuseOfferUntilNextLevel carries on into the
 * next level. The current game step decides which dress list an index refers to, so the same index
 * means another item after each Next.
 */
#include "support/game/PhotoshootWorld.h"

#include "support/game/LevelEndAnswers.h"
#include "support/game/MiniGameLaunch.h"
#include "support/game/SavedLevel.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "flow/GameMainUIManager.h"
#include "flow/LevelManager.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootDecorateItem.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "minigames/photoshoot/PhotoshootPoseItem.h"
#include "minigames/photoshoot/PhotoshootPoseUI.h"
#include "minigames/photoshoot/PhotoshootPosterUI.h"
#include "minigames/photoshoot/PhotoshootRewardUI.h"
#include "services/scrolllist/LoopScrollView.h"

#include <gtest/gtest.h>

namespace {
using Step = MiniGame_Photoshoot::Step;
// Given to a panel's list after a step change, before its cells are tapped.
constexpr int ListSettleFrames = 3;

const MiniGame_Photoshoot::DressList& ShownList()
{
    switch (PhotoshootWorld::Game().GameStep()) {
    case Step::SelectOutfit: return PhotoshootWorld::Game().ClothList();
    case Step::SelectOutHair: return PhotoshootWorld::Game().HairList();
    // Every step other than outfit and hair ends up here, so the result describes the panel only
    // while a dress step is in play.
    default: return PhotoshootWorld::Game().ShoesList();
    }
}
}  // namespace

PhotoshootWorld::PhotoshootWorld(bool rendering, const std::function<void()>& beforeLaunch)
{
    TestWorldOptions options = GameWorldOptions(GameContent(), rendering);
    options.firstScene = "Boot";
    options.filePrefs = true;
    m_world = std::make_unique<TestWorld>(std::move(options));
    SaveStartLevel(*m_world, Level);
    // The level's storyline card and the dressing room's guide, which open once here, were seen.
    Prefs::SetInt(ToString(StoryLineType::PreshowGiselle), 1);
    Prefs::SetInt(GameMainUIManager::DRESS_UPGRADE_GUIDE_END, 1);
    // Runs after the level and the seen flags are set but before the save, so a test can override
    // them or add preferences that the relaunched game will read.
    if (beforeLaunch) {
        beforeLaunch();
    }
    Prefs::Save();
    m_world->Relaunch();
}

PhotoshootWorld::~PhotoshootWorld() = default;

MiniGame_Photoshoot& PhotoshootWorld::Game() { return *MiniGame_Photoshoot::Instance(); }

MiniPhotoshootUI& PhotoshootWorld::Screen() { return *Game().m_UI; }

bool PhotoshootWorld::StepUntilReady(int maxFrames)
{
    const auto ready = [] {
        const MiniGame_Photoshoot* game = MiniGame_Photoshoot::Instance();
        // DressCell dereferences the instance, so it has to stay behind the null test.
        return game != nullptr && !game->GetGameObject().IsPendingDestroy() && game->GameStep() == Step::SelectShoe &&
               DressCell(0) != nullptr;
    };
    if (!StepUntilLevelReady(*m_world, ready, maxFrames)) {
        return false;
    }
    m_world->Step(ListSettleFrames);
    return true;
}

bool PhotoshootWorld::StepUntilStep(Step step, int maxFrames)
{
    return m_world->StepUntil([step] { return Game().GameStep() == step; }, maxFrames);
}

PhotoshootDecorateItem* PhotoshootWorld::DressCell(int index)
{
    const MiniGame_Photoshoot::DressList& list = ShownList();
    const PhotoshootDecorateUI* panel = Game().m_UI ? Game().m_UI->m_Decorate.Get() : nullptr;
    if (panel == nullptr || index < 0 || index >= static_cast<int>(list.size()) || !panel->_scrollView) {
        return nullptr;
    }
    // An entry is recognised by its first dress info, so that list must not be empty.
    const auto& entry = list[static_cast<std::size_t>(index)]->DressInfos.front();
    // Cells are matched by their data and not by their order in the view. An entry within the list
    // that has no cell at the moment gives null.
    for (PhotoshootDecorateItem* cell : panel->_scrollView->GetGameObject().GetComponentsInChildren<PhotoshootDecorateItem>(false)) {
        if (cell->DressInfo() == entry) {
            return cell;
        }
    }
    return nullptr;
}

PhotoshootPoseItem* PhotoshootWorld::PoseCell(int index)
{
    const PhotoshootPoseUI* panel = Game().m_UI ? Game().m_UI->mPose.Get() : nullptr;
    if (panel == nullptr || !panel->_scrollView) {
        return nullptr;
    }
    const auto cells = panel->_scrollView->GetGameObject().GetComponentsInChildren<PhotoshootPoseItem>(false);
    // Unlike in DressCell, the index here is the position among the cells found, not an entry of a
    // data list.
    return index >= 0 && index < static_cast<int>(cells.size()) ? cells[static_cast<std::size_t>(index)] : nullptr;
}

bool PhotoshootWorld::TapDressCell(int index)
{
    const PhotoshootDecorateItem* cell = DressCell(index);
    // A missing cell is passed on as a null button, so the failure is reported in one place with
    // the panel's name and the index.
    return TapCell(cell != nullptr ? cell->m_ClickButton.Get() : nullptr, "dress", index);
}

bool PhotoshootWorld::TapPoseCell(int index)
{
    const PhotoshootPoseItem* cell = PoseCell(index);
    return TapCell(cell != nullptr ? cell->m_ClickButton.Get() : nullptr, "pose", index);
}

bool PhotoshootWorld::TapCell(const Button* button, const char* panel, int index)
{
    if (button == nullptr) {
        ADD_FAILURE() << "PhotoshootWorld->TapCell: no cell " << index << " on the " << panel << " panel";
        return false;
    }
    LevelEndAnswers::TapOnScreen(*m_world, button->GetGameObject());
    return true;
}

bool PhotoshootWorld::Tap(const Button* button)
{
    if (!LevelEndAnswers::IsOnScreen(button)) {
        ADD_FAILURE() << "PhotoshootWorld->Tap: the button is not on the screen";
        return false;
    }
    LevelEndAnswers::TapOnScreen(*m_world, button->GetGameObject());
    return true;
}

bool PhotoshootWorld::Next(Step next)
{
    if (!Tap(Screen().m_Decorate->m_Next.Get()) || !StepUntilStep(next)) {
        return false;
    }
    // The step changes before the new list has settled; without these frames a following
    // TapDressCell could miss its cell.
    m_world->Step(ListSettleFrames);
    return true;
}

bool PhotoshootWorld::DressAll(int index)
{
    // One index serves all three lists and must exist in each: 1 taps the second shoe, the second
    // outfit and the second hair. The chain stops at the first failure, leaving the game on that
    // step.
    return TapDressCell(index) && Next(Step::SelectOutfit) && TapDressCell(index) && Next(Step::SelectOutHair) &&
           TapDressCell(index) && Next(Step::SelectPose);
}

bool PhotoshootWorld::KeepPhoto(int maxFrames)
{
    const auto keepShown = [] {
        const PhotoshootPosterUI* poster = Screen().mPoster.Get();
        return poster != nullptr && LevelEndAnswers::IsOnScreen(poster->m_NextBtn.Get());
    };
    // The long wait is for the button to appear; once it is tapped, the step has to change within
    // 10 frames.
    return m_world->StepUntil(keepShown, maxFrames) && Tap(Screen().mPoster->m_NextBtn.Get()) && StepUntilStep(Step::TakePoster, 10);
}

bool PhotoshootWorld::RefuseOfferUntilNextLevel(int maxFrames)
{
    // Noted before any waiting, since success is measured against it: from level 9 the goal is
    // level 10.
    const int level = LevelManager::CurLevelOr(0);
    const auto nextLevel = [level] { return LevelManager::CurLevelOr(0) == level + 1; };
    const auto offered = [] {
        // The mini-game may already be gone when the level advances, and Screen would dereference
        // it.
        const PhotoshootRewardUI* reward = MiniGame_Photoshoot::Instance() != nullptr ? Screen().mReward.Get() : nullptr;
        return reward != nullptr && LevelEndAnswers::IsOnScreen(reward->m_thanks.Get());
    };
    // The offer does not have to come, so the wait ends on either outcome and the refusal is
    // tapped only if the level has not moved on.
    if (!m_world->StepUntil([&] { return nextLevel() || offered(); }, maxFrames)) {
        return false;
    }
    if (!nextLevel() && !Tap(Screen().mReward->m_thanks.Get())) {
        return false;
    }
    // The frame limit applies to each wait separately, so with 900 the two together may take up to
    // 1800 frames.
    return m_world->StepUntil(nextLevel, maxFrames);
}
