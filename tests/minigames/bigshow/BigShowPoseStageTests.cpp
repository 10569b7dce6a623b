/*
 * Plays a show up to its first pose and checks the pose stage from there: when its buttons appear,
 * how one finish leads to the next walk, where the camera glides and what the dancers wear. The
 * fixture goes through start screen, tap and walk in that order; the tests then reach the running
 * state through Pose() and its screen through Screen(). Tests that need another configuration or
 * stored outfit build their own BigShowWorld. BigShowPoseState::m_originPos is static and outlives
 * a show, so it is zeroed before each one.
 */
#include "dancer/Character.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/DescendantSearch.h"
#include "dancer/RigidBodyFlag.h"
#include "engine/math/Quat.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "meta/GameRvButton.h"
#include "minigames/bigshow/BigShowCamera.h"
#include "minigames/bigshow/BigShowLevel.h"
#include "minigames/bigshow/BigShowModel.h"
#include "minigames/bigshow/BigShowPose.h"
#include "minigames/bigshow/BigShowPoseState.h"
#include "minigames/bigshow/BigShowPoseUI.h"
#include "services/helpers/LoadTool.h"
#include "services/player/PlayerDataMgr.h"
#include "support/MathAssertions.h"
#include "support/game/BigShowWorld.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {
constexpr int Giselle = 10;

// Looked up again on each call, so it follows the level that is running now. The cast is unchecked
// and the pointer is dereferenced at once: call it only while a level with a pose state exists.
BigShowPoseState& Pose() { return *static_cast<BigShowPoseState*>(BigShowWorld::Level().GetState(EBigShowType::Pose).get()); }
BigShowPoseUI& Screen() { return *Pose().GetUI(); }
// A null object counts as hidden, so a missing button and an inactive one read the same.
bool Shown(const GameObject* object) { return object != nullptr && object->IsActiveSelf(); }

// Giselle's shipped configuration with every pose entry changed by `edit`.
std::string GiselleWithPoses(const std::function<void(nlohmann::ordered_json&)>& edit)
{
    std::ifstream file(GameContent() / "resources/GLD/BigShows/BigShowConfigData_1.json");
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(file);
    // The entries are taken by reference, so `edit` changes the parsed configuration itself and
    // the dump below carries the change.
    for (auto& entry : config["m_showAnimData"]) {
        if (entry["m_bigShowType"] == static_cast<int>(EBigShowType::Pose)) {
            edit(entry);
        }
    }
    return config.dump();
}

// A show at the start of its first pose, after the first walk. The pose camera's offset is kept
// for the whole process, so each test starts it afresh.
class BigShowPoseStage : public ::testing::Test {
protected:
    // A failed ASSERT only returns from this function, so nothing that relies on the show may
    // follow the call in SetUp. GoogleTest then skips the test body.
    void Launch(std::unique_ptr<BigShowWorld> show)
    {
        // Must come before the walk: the pose begins as the walk ends, and that is when the offset
        // is taken.
        BigShowPoseState::m_originPos = Vector3(0.f);
        m_show = std::move(show);
        ASSERT_TRUE(m_show->StepUntilStartScreen());
        ASSERT_TRUE(m_show->TapStart());
        ASSERT_TRUE(m_show->WalkToMark());
        ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Pose);
    }
    void SetUp() override { Launch(std::make_unique<BigShowWorld>(Giselle)); }

    // Each test gets a new fixture, so the show is built and destroyed once per test.
    std::unique_ptr<BigShowWorld> m_show;
};
}  // namespace

TEST_F(BigShowPoseStage, TheConfirmButtonComesAtAMatchOfSixTenthsAndStays)
{
    ASSERT_TRUE(m_show->StepUntilHandlesShown());
    BigShowPoseUI& screen = Screen();
    struct Case {
        float match;
        bool shown;
    };
    // The rows run in order on one screen. 0.59 still hides the button, 0.6 brings it, and the
    // last row falls back to 0.2 to prove that a shown button is not taken away again.
    for (const Case& c : std::vector<Case>{{0.3f, false}, {0.59f, false}, {0.6f, true}, {0.2f, true}}) {
        screen.UpdateProgress(c.match);
        EXPECT_EQ(Shown(screen.m_confirmButton ? &screen.m_confirmButton->GetGameObject() : nullptr), c.shown) << c.match;
    }
    // Runs the click listeners directly, with no pointer input, so the button's place on the
    // screen plays no part.
    screen.m_confirmButton->OnClick().Invoke();
    EXPECT_TRUE(Pose().IsEnd()) << "the confirm button finishes the pose";
    EXPECT_FALSE(Shown(&screen.m_confirmButton->GetGameObject()));
}

TEST_F(BigShowPoseStage, OffersTheSkipAfterThirtySecondsUntilTheScreenGoes)
{
    BigShowPoseUI& screen = Screen();
    GameRvButton& skip = *screen.m_skipButton;
    // The two waits add up to 29 and then 30.5 seconds, one on each side of the limit.
    m_show->World().StepSeconds(29.f);
    EXPECT_FALSE(skip.GetGameObject().IsActiveSelf());
    m_show->World().StepSeconds(1.5f);
    EXPECT_TRUE(skip.GetGameObject().IsActiveSelf());
    // The callbacks are called by hand in place of a video's outcome. Failure comes first, because
    // success ends the pose and would hide a wrong end by the failure.
    skip.OnRewardAdsFailed();
    EXPECT_FALSE(Pose().IsEnd()) << "a failed video changes nothing";
    skip.OnRewardAdsSuccess();
    EXPECT_TRUE(Pose().IsEnd());

    // Hiding the screen must cancel the pending timer and drop both callbacks, or a later video
    // result could still reach a pose that is over.
    screen.GetGameObject().SetActive(false);
    EXPECT_FALSE(screen.IsInvoking(BigShowPoseUI::SHOW_SKIP_BUTTON));
    EXPECT_EQ(skip.OnRewardAdsSuccess, nullptr);
    EXPECT_EQ(skip.OnRewardAdsFailed, nullptr);
}

// The automatic finish, the confirm button and the skip all end the pose once.
TEST_F(BigShowPoseStage, FinishesOnceAndCleansUpForTheNextWalk)
{
    ASSERT_TRUE(m_show->StepUntilHandlesShown());
    BigShowModel& model = BigShowWorld::Performer();
    ASSERT_NE(model.BasePose(), nullptr);
    ASSERT_NE(Pose().PoseGirl(), nullptr);
    EXPECT_EQ(Pose().PoseGirl()->GetTransform().GetParent()->GetGameObject().GetName(), "PoseRoot");
    // Three finishes in a row, two on the state and one through the screen's button handler; only
    // the first may count.
    Pose().PlayNextState();
    Pose().PlayNextState();
    Screen().OnNextButton();
    ASSERT_TRUE(m_show->StepUntilStage(EBigShowType::Move, 900));
    // A second of further frames, so that a repeated finish has time to show up as another stage
    // change.
    m_show->World().Step(60);
    // The log also holds the walk from the set-up, so one finish gives 2 and a doubled one would
    // give more.
    EXPECT_EQ(m_show->World().Log().CountContaining("State Enter ： Move"), 2) << "one walk after one finish";
    EXPECT_EQ(BigShowWorld::Level().GoalIndex(), 1);
    EXPECT_EQ(model.BasePose(), nullptr);
    EXPECT_EQ(model.OriginPose(), nullptr);
    EXPECT_EQ(model.TargetPose(), nullptr);
    EXPECT_EQ(Pose().PoseGirl(), nullptr);
    EXPECT_EQ(Pose().Thumbnail(), nullptr);
    EXPECT_TRUE(SameRotation(BigShowWorld::Level().GetBigShowPose()->GetTransform().GetLocalRotation(), Quat::Identity));
}

// The first pose that starts from the walk's camera takes the pose camera's offset from her; every
// later pose keeps it.
TEST_F(BigShowPoseStage, TakesTheCameraOffsetOnceAndGlidesFromTheWalksCamera)
{
    Transform& camera = BigShowCamera::FindStageCamera(BigShowWorld::Level().GetRootByShowType(EBigShowType::Pose))->GetTransform();
    // Kept as a copy, since the static itself is overwritten further down.
    const Vector3 offset = BigShowPoseState::m_originPos;
    EXPECT_GT(offset.z, 1.f) << "taken from the pose camera's place in the scene";
    EXPECT_TRUE(Tween::IsTweening(camera));
    // The extra tenth of a second lets the glide finish before the position is compared.
    m_show->World().StepSeconds(BigShowCamera::StageGlideSeconds + 0.1f);
    EXPECT_TRUE(VectorsNear(camera.GetPosition(), BigShowWorld::Performer().GetTransform().GetPosition() + offset, 1e-3f));

    // A made-up offset marks the static: if the second pose took its offset from the scene again,
    // this value would be lost and both checks at the end would fail.
    BigShowPoseState::m_originPos = Vector3(0.f, 1.f, 5.f);
    ASSERT_TRUE(m_show->PoseByDrags());
    ASSERT_TRUE(m_show->WalkToMark());
    m_show->World().StepSeconds(BigShowCamera::StageGlideSeconds + 0.1f);
    EXPECT_TRUE(VectorsNear(BigShowPoseState::m_originPos, Vector3(0.f, 1.f, 5.f), 1e-6f));
    EXPECT_TRUE(VectorsNear(camera.GetPosition(), BigShowWorld::Performer().GetTransform().GetPosition() + Vector3(0.f, 1.f, 5.f), 1e-3f));
}

// A pose whose entry asks for the closing animation waits its time after her ending.
TEST(BigShowPoseEnding, WaitsTheEntrysAnimTimeOnlyWhenAsked)
{
    std::vector<int> framesToTheWalk;
    // Both runs carry the same two-second time and differ only in the flag, so the difference in
    // frames is the wait alone.
    for (const bool needFinalAnim : {false, true}) {
        BigShowPoseState::m_originPos = Vector3(0.f);
        BigShowWorld show(Giselle, 1, GiselleWithPoses([needFinalAnim](nlohmann::ordered_json& entry) {
                              entry["m_needFinalAnim"] = needFinalAnim;
                              entry["m_animTime"] = 2.0;
                          }));
        ASSERT_TRUE(show.StepUntilStartScreen());
        ASSERT_TRUE(show.TapStart());
        ASSERT_TRUE(show.WalkToMark());
        ASSERT_TRUE(show.StepUntilHandlesShown());
        Pose().PlayNextState();
        int frames = 0;
        // The cap of 900 frames ends the loop if the pose never gives way to the walk.
        while (BigShowWorld::Stage() == EBigShowType::Pose && frames < 900) {
            show.World().Step();
            ++frames;
        }
        framesToTheWalk.push_back(frames);
    }
    // Two seconds at 60 frames each make 120, with three frames of slack.
    EXPECT_NEAR(framesToTheWalk[1] - framesToTheWalk[0], 120, 3) << "two seconds more";
}

// A pose before any walk has no camera to start from: its camera stays where the scene put it.
TEST(BigShowPoseCamera, APoseBeforeAnyWalkKeepsItsCamera)
{
    BigShowPoseState::m_originPos = Vector3(0.f);
    std::ifstream file(GameContent() / "resources/GLD/BigShows/BigShowConfigData_1.json");
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(file);
    auto& stages = config["m_showAnimData"];
    // `stages` refers into `config`, so the dump below lacks the entry too, and the start tap
    // leads straight to a pose.
    stages.erase(1);  // the first walk
    BigShowWorld show(Giselle, 1, config.dump());
    ASSERT_TRUE(show.StepUntilStartScreen());
    Transform& camera = BigShowCamera::FindStageCamera(BigShowWorld::Level().GetRootByShowType(EBigShowType::Pose))->GetTransform();
    // Read before the tap, while no stage has had a reason to move the camera.
    const Vector3 placed = camera.GetPosition();
    ASSERT_TRUE(show.TapStart());
    ASSERT_EQ(BigShowWorld::Stage(), EBigShowType::Pose);
    show.World().Step(30);
    EXPECT_FALSE(Tween::IsTweening(camera));
    EXPECT_TRUE(VectorsNear(camera.GetPosition(), placed, 1e-6f));
    EXPECT_TRUE(VectorsNear(BigShowPoseState::m_originPos, Vector3(0.f), 0.f)) << "nothing to take the offset from";
}

// The performer's rig is set up when she is built and again when her first pose enables it: each
// body part keeps one flag.
TEST_F(BigShowPoseStage, TheRigKeepsOneFlagPerBodyPart)
{
    ASSERT_TRUE(m_show->StepUntilHandlesShown());
    const Character& rig = *BigShowWorld::Performer().GetCharacter();
    ASSERT_FALSE(rig.GetRigidBodies().empty());
    for (const Handle<RigidBodyFlag>& flag : rig.GetRigidBodies()) {
        ASSERT_TRUE(flag);
        // Counted on the object itself and not in the rig's list, so a second flag is found even
        // if the list holds just one of them.
        EXPECT_EQ(flag->GetGameObject().GetComponents<RigidBodyFlag>().size(), 1u) << flag->GetGameObject().GetName();
    }
}

namespace {
// The slot is the descendant named after the item type, and its children are the worn pieces.
// Without such a slot the list is empty, so callers must rule that out before comparing.
std::vector<std::string> Worn(GameObject& dancer, EItemType type)
{
    std::vector<std::string> names;
    if (Transform* slot = FindDescendant(dancer.GetTransform(), ToString(type))) {
        for (Transform* child : slot->Children()) {
            names.push_back(child->GetGameObject().GetName());
        }
    }
    return names;
}
}  // namespace

// The performer and the thumbnail dancer wear the show outfit the photoshoot stored; an id the
// item table no longer holds is worn as the player's own choice (here not the default cloth), on both.
TEST(BigShowOutfitWorn, ThePerformerAndTheThumbnailWearTheShowOutfit)
{
    constexpr int ShowCloth = 10000012;
    constexpr int OwnCloth = 10000003;
    for (const int stored : {ShowCloth, 99999999}) {
        BigShowPoseState::m_originPos = Vector3(0.f);
        BigShowWorld show(Giselle);
        Prefs::SetInt("BigShow_Cloth", stored);
        // Unlocked before it is selected, as the selection below has to succeed.
        PlayerDataMgr::Instance()->UnlockItem(OwnCloth, true);
        ASSERT_TRUE(PlayerDataMgr::Instance()->SetSelectedItem(OwnCloth));
        ASSERT_TRUE(show.StepUntilStartScreen());
        ASSERT_TRUE(show.TapStart());
        ASSERT_TRUE(show.WalkToMark());
        ASSERT_TRUE(show.StepUntilHandlesShown());
        show.World().StepSeconds(0.2f);
        // A reference dancer dressed by the factory supplies the expected names, so the test does
        // not spell out the pieces of a cloth.
        GameObject* made = LoadTool::Instantiate("girlModel/girl_pose_origin", nullptr, LoadTool::TransStayOption::Local);
        ASSERT_NE(made, nullptr);
        // For the unknown id the reference is dressed with id 0, and both dancers must come out
        // wearing the same as it does.
        CharacterSuitFactory::GenerateItem(*made, EItemType::Cloth, stored == ShowCloth ? ShowCloth : 0, 0);
        show.World().StepSeconds(0.2f);
        const std::vector<std::string> expected = Worn(*made, EItemType::Cloth);
        // Two empty lists would be equal, so without this the comparisons could pass on undressed
        // dancers.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(Worn(BigShowWorld::Performer().GetGameObject(), EItemType::Cloth), expected) << stored;
        EXPECT_EQ(Worn(*Pose().PoseGirl(), EItemType::Cloth), expected) << stored;
    }
}
