/*
 * Exercises the draggable limb nodes of a posed rig: how far a drag can take them, how they follow
 * the pelvis, and how they settle when released. For a drag, a world point is projected through
 * the main camera, injected as a pointer position and taken up by a world step, and then OnDraging
 * places the node from it. The other two tests call the nodes directly. RigFixture must be
 * initialised before its character and nodes are used, and its settings come before that.
 */
#include "dancer/IKTargetRoot.h"

#include "MathAssertions.h"
#include "game/RigFixture.h"
#include "dancer/Character.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/MainCameraFlag.h"
#include "engine/audio/AudioLog.h"
#include "engine/input/InputInjector.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "sdk/ik/BipedIk.h"

#include <gtest/gtest.h>

namespace {

// Stands in front of the figure at z 4.5 and is turned round to look towards -z. The flag
// component marks it as the main camera.
Camera& AddMainCamera()
{
    GameObject& object = GameObject::Create("Main Camera");
    object.GetTransform().SetPosition({0.f, 1.07f, 4.5f});
    object.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    Camera& camera = object.AddComponent<Camera>();
    object.AddComponent<MainCameraFlag>();
    return camera;
}

// Presses, or with the pointer down moves it, over a world point as the main camera sees it.
void PointAt(RigFixture& rig, const Camera& camera, const Vector3& world, bool press)
{
    // Going through the camera lets the tests state positions in world units, whatever the screen
    // size.
    const Vector3 screen = camera.WorldToScreenPoint(world);
    if (press) {
        InputInjector::Current().PointerDown(0, {screen.x, screen.y});
    } else {
        InputInjector::Current().PointerMove(0, {screen.x, screen.y});
    }
    // The step lets the input take in the new pointer state before the caller drags.
    rig.World().Step();
}

}  // namespace

TEST(IKTargetRoot, ADragBeyondTheReachStaysOnTheCircleRoundTheUpperArm)
{
    RigFixture rig;
    const Camera& camera = AddMainCamera();
    rig.Init();
    IKTargetRoot& hand = *rig.Girl().GetLeftHandFlag();
    const Transform& upperArm = *rig.Girl().GetBipedIk()->GetFirstBone(EIkLimb::LeftHand);
    // Reach is measured in x and y only, so depth is flattened to 0 here and in the placed
    // position below.
    const Vector3 shoulder(upperArm.GetPosition().x, upperArm.GetPosition().y, 0.f);

    hand.OnBeginDrag();
    // About 1.55 units from the shoulder, which is meant to lie beyond the arm's reach.
    PointAt(rig, camera, shoulder + Vector3(-1.5f, 0.4f, 0.f), true);
    // The argument stays zero in both drags although the node moves to different places: the
    // position comes from the injected pointer.
    hand.OnDraging({0.f, 0.f});
    const Vector3 placed = hand.GetTransform().GetPosition();
    EXPECT_NEAR(Vec3::Distance(Vector3(placed.x, placed.y, 0.f), shoulder), hand.GetMaxDistance(), 1e-3f);
    EXPECT_LT(placed.x, shoulder.x);  // towards the pointer

    // Within reach the node goes where the pointer meets the plane.
    const Vector3 near = shoulder + Vector3(-0.2f, -0.1f, 0.f);
    PointAt(rig, camera, near, false);
    hand.OnDraging({0.f, 0.f});
    EXPECT_NEAR(hand.GetTransform().GetPosition().x, near.x, 1e-3f);
    EXPECT_NEAR(hand.GetTransform().GetPosition().y, near.y, 1e-3f);
}

TEST(IKTargetRoot, MovingThePelvisCarriesAllowedLimbsThroughTheClampAndIgnoredOnesWithout)
{
    RigFixture rig;
    // The right foot is the one limb not allowed, so it takes the other path when the pelvis
    // moves.
    rig.allowed = [](int type) { return type != static_cast<int>(EAnchorUIType::RightFoot); };
    rig.Init();
    GameObject& clampOwner = GameObject::Create("Clamp");
    // Lifts any position below 0.5 to that height. The hook is static, so it is set once with an
    // owner object and not on a particular node.
    IKTargetRoot::OnAlignMoveRange.Set(clampOwner, [](Vector3 position) { return Vector3(position.x, std::max(position.y, 0.5f), position.z); });
    Character& girl = rig.Girl();
    const Vector3 leftFoot = girl.GetLeftFootFlag()->GetTransform().GetPosition();
    const Vector3 rightFoot = girl.GetRightFootFlag()->GetTransform().GetPosition();
    girl.GetPelvisFlag()->OnMoveAnchorOffset(Vector3(0.1f, 0.f, 0.f), true);
    // The left foot ends at the clamp's height of 0.5, while the right foot keeps its own height
    // and only shifts by 0.1 in x.
    EXPECT_TRUE(VectorsNear(girl.GetLeftFootFlag()->GetTransform().GetPosition(), {leftFoot.x + 0.1f, 0.5f, leftFoot.z}));
    EXPECT_TRUE(VectorsNear(girl.GetRightFootFlag()->GetTransform().GetPosition(), rightFoot + Vector3(0.1f, 0.f, 0.f)));
}

TEST(IKTargetRoot, ReleasingAtTheGoalSnapsTheNodeAndPops)
{
    RigFixture rig;
    rig.Init();
    IKTargetRoot& hand = *rig.Girl().GetLeftHandFlag();
    rig.MoveTowardsGoal(hand, 0.001f);
    // Progress must be exactly 0 before the release, since the snap is what happens at the goal.
    ASSERT_EQ(hand.Progress(), 0.f);
    hand.OnEndDrag();
    // The goal figure's hand is taken relative to its own pelvis and then added to the girl's
    // pelvis node, so the two figures need not stand in the same place. The rotation is compared
    // as it is.
    const Vector3 snapped = RigFixture::Bone(rig.EndPose(), "Bip001 L Hand").GetPosition() -
                            RigFixture::Bone(rig.EndPose(), "Bip001 Pelvis").GetPosition() +
                            rig.Girl().GetPelvisFlag()->GetTransform().GetPosition();
    EXPECT_TRUE(VectorsNear(hand.GetTransform().GetPosition(), snapped));
    EXPECT_TRUE(SameRotation(hand.GetTransform().GetRotation(), RigFixture::Bone(rig.EndPose(), "Bip001 L Hand").GetRotation()));
    // Either way of playing the sound counts.
    EXPECT_GE(rig.World().Audio().Count(EAudioAction::OneShot, "Audio/pop (9)") + rig.World().Audio().Count(EAudioAction::Play, "Audio/pop (9)"), 1);
}
