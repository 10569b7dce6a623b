/*
 * Checks the round screen handles that stand for the dancer's limbs and pelvis, using a
 * HandleScene with a dancer, a camera and a canvas. The path runs both ways: each frame a handle
 * is placed over the screen point of its m_targetGo, and a drag on the handle moves the matching
 * IK target in the world. AnchorCtlUIManager, reached through its Instance, owns the list of
 * handles, the guide and the play area limits. Since placement and draw order are brought up to
 * date by a frame, tests that move a target step the world before they read the handles.
 */
#include "dancer/AnchorCtlUI.h"

#include "game/HandleScene.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/Character.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/GameUI.h"
#include "dancer/PoseLevel.h"
#include "dancer/UIManager.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "flow/LevelManager.h"
#include "framework/Event/GlobalEvent.h"
#include "sdk/ik/BipedIk.h"
#include "engine/input/EventSystem.h"
#include "dancer/IKTargetHeadRoot.h"

#include <gtest/gtest.h>


TEST(AnchorCtlUI, EachHandleSitsOverItsBoneOnScreenAfterTheBoneMoves)
{
    HandleScene scene;
    // Moving the whole dancer after the scene is built means the handles pass only if they follow,
    // not if they merely started in the right place.
    scene.rig.Girl().GetTransform().SetPosition({0.3f, 0.1f, 0.f});
    scene.rig.World().Step();
    const auto& anchors = AnchorCtlUIManager::Instance()->GetAnchors();
    // Entries 0 and 5 are indexed below, so a shorter list must end the test here.
    ASSERT_EQ(anchors.size(), 6u);
    for (const Handle<AnchorCtlUI>& anchor : anchors) {
        // WorldToScreenPoint gives pixels in x and y. The comparison is made on screen because the
        // handle lies on the canvas and the bone in the world, and half a pixel of rounding is
        // allowed.
        const Vector3 bone = scene.camera->WorldToScreenPoint(anchor->m_targetGo->GetTransform().GetPosition());
        const Vector2 handle = scene.ScreenOf(*anchor);
        EXPECT_NEAR(handle.x, bone.x, 0.5f) << anchor->GetGameObject().GetName();
        EXPECT_NEAR(handle.y, bone.y, 0.5f) << anchor->GetGameObject().GetName();
        EXPECT_FLOAT_EQ(anchor->GetTransform().GetLocalPosition().z, 0.f);
        EXPECT_EQ(anchor->GetTransform().GetParent()->GetGameObject().GetName(), "Canvas");
    }
    EXPECT_EQ(anchors[5]->GetTransform().GetSiblingIndex(), 0);  // the pelvis is drawn below the others
    EXPECT_EQ(anchors[5]->GetGameObject().GetRectTransform()->GetSizeDelta(), Vector2(75.f, 75.f));
    EXPECT_EQ(anchors[0]->GetGameObject().GetRectTransform()->GetSizeDelta(), Vector2(125.f, 125.f));
}

TEST(AnchorCtlUI, ADragOnTheHandleMovesItsTargetWithinReachUnlessDragsAreDisabled)
{
    HandleScene scene;
    IKTargetRoot& hand = *scene.rig.Girl().GetLeftHandFlag();
    AnchorCtlUI& handle = *hand.CtlUI();
    const Transform& upperArm = *scene.rig.Girl().GetBipedIk()->GetFirstBone(EIkLimb::LeftHand);
    // The reach is measured in the x/y plane, so the shoulder is flattened to z = 0 here, as the
    // placed hand is further down.
    const Vector3 shoulder(upperArm.GetPosition().x, upperArm.GetPosition().y, 0.f);
    // The aim is 1.5 left of the shoulder and 0.4 above it, about 1.55 away, so that the drag asks
    // for more than the arm's reach and the limit has to act.
    const Vector3 far = scene.camera->WorldToScreenPoint(shoulder + Vector3(-1.5f, 0.4f, 0.f));

    // The event carries its state as the argument: true turns drags off and false turns them on
    // again. The same drag is then made in both states, so only the event explains the difference.
    GlobalEvent::DispatchEvent("DisableDrag", {true});
    const Vector3 before = hand.GetTransform().GetPosition();
    scene.rig.World().DragScreen(scene.ScreenOf(handle), {far.x, far.y}, 6);
    EXPECT_EQ(hand.GetTransform().GetPosition(), before);
    EXPECT_FALSE(handle.m_dragging);

    GlobalEvent::DispatchEvent("DisableDrag", {false});
    scene.rig.World().DragScreen(scene.ScreenOf(handle), {far.x, far.y}, 6);
    const Vector3 placed = hand.GetTransform().GetPosition();
    // The target stops at the maximum distance from the shoulder; the two checks after this one
    // show that it still went towards the pointer, left and up.
    EXPECT_NEAR(Vec3::Distance(Vector3(placed.x, placed.y, 0.f), shoulder), hand.GetMaxDistance(), 1e-3f);
    EXPECT_LT(placed.x, shoulder.x);
    EXPECT_GT(placed.y, shoulder.y);  // the arm hung down at the start: it followed the pointer up
    EXPECT_FALSE(handle.m_dragging);
}

TEST(AnchorCtlUI, ColourFollowsProgressButNotDuringADrag)
{
    HandleScene scene;
    AnchorCtlUI& hand = *scene.rig.Girl().GetLeftHandFlag()->CtlUI();
    AnchorCtlUI& pelvis = *scene.rig.Girl().GetPelvisFlag()->CtlUI();
    const auto colourOf = [](const AnchorCtlUI& handle) { return handle.GetComponent<Image>()->GetColor(); };
    struct Case {
        float progress;
        Color hand;
    };
    // Progress counts down to the goal: 0.5 leaves the hand in its ordinary colour and 0 gives the
    // complete colour. That case comes last, so the drag below starts from the complete colour.
    for (const Case& c : {Case{0.5f, AnchorCtlUI::DEFAULT_COLOR1}, Case{0.f, AnchorCtlUI::COMPLETE_COLOR}}) {
        hand.SetProgress(c.progress);
        pelvis.SetProgress(c.progress);
        EXPECT_EQ(colourOf(hand), c.hand) << c.progress;
        EXPECT_EQ(colourOf(pelvis), AnchorCtlUI::DEFAULT_COLOR) << c.progress;  // one dancer: always grey
    }
    PointerEventData event;
    // The handlers are called directly with an empty event, as only the colour matters here and no
    // pointer has to move.
    hand.OnBeginDrag(event);
    hand.SetProgress(0.5f);
    EXPECT_EQ(colourOf(hand), AnchorCtlUI::SELECT_COLOR);
    hand.OnEndDrag(event);
    // Before the drag the handle had the complete colour, so the ordinary one now matches the 0.5
    // that was set while the drag hid it.
    EXPECT_EQ(colourOf(hand), AnchorCtlUI::DEFAULT_COLOR1);
}

TEST(AnchorCtlUI, TheHintPulsesTowardsRedAndStopsOnItsRestingColour)
{
    HandleScene scene;
    AnchorCtlUI& hand = *scene.rig.Girl().GetLeftHandFlag()->CtlUI();
    hand.ShowHandTips(true);
    // A quarter of a second lands partway through a pulse: red is still high while green has
    // dropped but not reached its lowest, so the bounds below hold for a blend and not for either
    // end.
    scene.rig.World().StepSeconds(0.25f);
    const Color mid = hand.GetComponent<Image>()->GetColor();
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_LT(mid.g, 0.9f);
    EXPECT_GT(mid.g, 0.1f);
    hand.ShowHandTips(false);
    // The resting colour is read after one more frame, so a pulse that was still running would
    // show up as another colour.
    scene.rig.World().Step();
    EXPECT_EQ(hand.GetComponent<Image>()->GetColor(), AnchorCtlUI::DEFAULT_COLOR1);
}

TEST(AnchorCtlUI, TheGuideHandPointsAtTheLeftHandAtTheFirstPoseOfLevelOneAndLevelFiveShowsTheScreensHint)
{
    struct Case {
        int level;
        int poseIndex;
        bool guided;
        bool screenHint;
    };
    // Level 1 is tried at its first and second pose, to show that the guide depends on the pose as
    // well as the level. Level 2 shows neither hint, and level 5 only the one on the screen.
    for (const Case& c : {Case{1, 0, true, false}, Case{1, 1, false, false}, Case{2, 0, false, false}, Case{5, 0, false, true}}) {
        HandleScene scene;
        GameObject::Create("LevelManager").AddComponent<LevelManager>().ChangeCurLevel(c.level);
        GameObject::Create("PoseLevel").AddComponent<PoseLevel>().m_poseIndex = c.poseIndex;
        AnchorCtlUIManager& manager = *AnchorCtlUIManager::Instance();
        // The guide objects go under the same parent as the handle template, so local positions
        // and sibling indices can be compared directly with those of the handles.
        Transform& canvas = *manager.m_moveAnchorTemp->GetTransform().GetParent();
        GameObject& hand = GameObject::CreateUI("GuideHand", &canvas);
        GameObject& guide = GameObject::CreateUI("GuideText", &canvas);
        // Both this text and the screen's hint start hidden, so either can be visible later only
        // because ShowGuide turned it on.
        guide.SetActive(false);
        manager.m_guideHand = Handle<GameObject>(&hand);
        // The hand is both the pointer that gets placed and a member of the group that is shown
        // and hidden.
        manager.m_guides = {Handle<GameObject>(&hand), Handle<GameObject>(&guide)};
        // Starting as the first sibling makes the later check mean something: ending up last, and
        // so drawn on top, must be the work of ShowGuide.
        hand.GetTransform().SetAsFirstSibling();
        UIManager& screens = GameObject::CreateUI("PoseLevelCanvas", &canvas).AddComponent<UIManager>();
        GameUI& hud = GameObject::CreateUI("GameUI", &screens.GetTransform()).AddComponent<GameUI>();
        GameObject& screenHint = GameObject::CreateUI("HandTips", &hud.GetTransform());
        screenHint.SetActive(false);
        hud.m_imageHandTips = Handle<GameObject>(&screenHint);
        // The screen's hint is reached from the UIManager through its GameUI, so both links have
        // to be set before ShowGuide is called.
        screens.m_gameUI = Handle<GameUI>(&hud);

        manager.ShowGuide();
        const AnchorCtlUI& leftHand = *scene.rig.Girl().GetLeftHandFlag()->CtlUI();
        EXPECT_EQ(guide.IsActiveSelf(), c.guided) << c.level << "/" << c.poseIndex;
        EXPECT_EQ(screenHint.IsActiveSelf(), c.screenHint) << c.level << "/" << c.poseIndex;
        if (c.guided) {
            EXPECT_EQ(hand.GetTransform().GetLocalPosition(), leftHand.GetTransform().GetLocalPosition());
            EXPECT_EQ(hand.GetTransform().GetSiblingIndex(), static_cast<int>(canvas.GetChildCount()) - 1);
            // The first limb drag takes the guide away.
            PointerEventData event;
            // The foot is dragged although the guide points at the left hand, because a drag on
            // another limb must end the guide too.
            scene.rig.Girl().GetLeftFootFlag()->CtlUI()->OnBeginDrag(event);
            EXPECT_FALSE(guide.IsActiveSelf());
        }
    }
}

TEST(AnchorCtlUI, OnTheMoveTeachingLevelTheMoveHintShowsAndHidesWithTheHandles)
{
    // Level 7 is the counterpart: the same calls on a neighbouring level must leave the hint
    // hidden.
    for (const int level : {8, 7}) {
        HandleScene scene;
        GameObject::Create("LevelManager").AddComponent<LevelManager>().ChangeCurLevel(level);
        AnchorCtlUI& pelvis = *scene.rig.Girl().GetPelvisFlag()->CtlUI();
        GameObject& hint = GameObject::CreateUI("MoveHint", &pelvis.GetTransform());
        hint.SetActive(false);
        pelvis.m_moveHandTips = Handle<GameObject>(&hint);
        AnchorCtlUIManager::Instance()->ShowAllAnchor();
        EXPECT_EQ(hint.IsActiveSelf(), level == 8) << level;
        // On level 8 this has to hide a hint that is showing; on level 7 it must not bring one up.
        pelvis.SetEnable(false);
        EXPECT_FALSE(hint.IsActiveSelf()) << level;
    }
}

namespace {
// A spot for a handle to stay over, `pixels` right of the screen point of `from` and `depth` metres
// nearer the camera.
GameObject& SpotBeside(HandleScene& scene, Vector3 from, float pixels, float depth)
{
    const Vector3 screen = scene.camera->WorldToScreenPoint(from);
    // Keeping screen.z moves the point sideways at an unchanged distance from the camera, so the
    // pixel offset does not alter the depth.
    Vector3 world = scene.camera->ScreenToWorldPoint({screen.x + pixels, screen.y, screen.z});
    // Forward points away from the camera, so a depth of 0.3 brings the spot nearer and -0.3 takes
    // it farther off.
    world += scene.camera->GetTransform().GetForward() * -depth;
    GameObject& spot = GameObject::Create("Spot");
    spot.GetTransform().SetPosition(world);
    return spot;
}
}  // namespace

// Side-on poses bring two handles onto one spot: the press goes to the handle whose centre is
// nearest the pointer, whichever is drawn on top, and the nearer limb's handle is drawn on top.
TEST(AnchorCtlUI, APressOnOverlappingHandlesTakesTheNearestCentreAndTheNearerLimbIsDrawnOnTop)
{
    HandleScene scene;
    Character& girl = scene.rig.Girl();
    AnchorCtlUI& left = *girl.GetLeftHandFlag()->CtlUI();
    AnchorCtlUI& right = *girl.GetRightHandFlag()->CtlUI();
    AnchorCtlUI& pelvis = *girl.GetPelvisFlag()->CtlUI();
    const Vector3 chest = girl.GetLeftHandFlag()->GetTransform().GetPosition() + Vector3(0.f, 0.6f, 0.f);
    // The handles are tied to fixed spots instead of the hands, which sets their overlap and depth
    // exactly, whatever the pose is.
    left.m_targetGo = Handle<GameObject>(&SpotBeside(scene, chest, 0.f, 0.3f));   // the near hand
    right.m_targetGo = Handle<GameObject>(&SpotBeside(scene, chest, 40.f, 0.f));  // the far hand, 40 px right
    scene.rig.World().Step();
    // Later siblings are drawn over earlier ones, so a higher index means on top.
    EXPECT_GT(left.GetTransform().GetSiblingIndex(), right.GetTransform().GetSiblingIndex()) << "the near hand is drawn on top";
    for (const Handle<AnchorCtlUI>& anchor : AnchorCtlUIManager::Instance()->GetAnchors()) {
        if (anchor.Get() != &pelvis) {
            EXPECT_GT(anchor->GetTransform().GetSiblingIndex(), pelvis.GetTransform().GetSiblingIndex()) << "the pelvis stays below";
        }
    }

    struct Case {
        float pressX;  // from the left hand's centre
        AnchorCtlUI* taker;
    };
    // The centres are about 40 px apart. A press at 34 is 34 from the left centre but only 6 from
    // the right one, so the right hand takes it; a press at 6 is the reverse.
    for (const Case c : {Case{34.f, &right}, Case{6.f, &left}}) {
        IKRootBase& expected = c.taker == &right ? static_cast<IKRootBase&>(*girl.GetRightHandFlag()) : *girl.GetLeftHandFlag();
        IKRootBase& other = c.taker == &right ? static_cast<IKRootBase&>(*girl.GetLeftHandFlag()) : *girl.GetRightHandFlag();
        const Vector2 press = scene.ScreenOf(left) + Vector2(c.pressX, 0.f);
        // The left handle is the first hit in both cases, so in the first one the press has to be
        // passed on to the right handle beneath it.
        ASSERT_EQ(EventSystem::Current().RaycastAll(press).front().gameObject, &left.GetGameObject()) << "the near hand is hit";
        const Vector3 expectedBefore = expected.GetTransform().GetPosition();
        const Vector3 otherBefore = other.GetTransform().GetPosition();
        scene.rig.World().DragScreen(press, press + Vector2(-80.f, -120.f), 6);
        EXPECT_NE(expected.GetTransform().GetPosition(), expectedBefore) << c.pressX;
        EXPECT_EQ(other.GetTransform().GetPosition(), otherBefore) << c.pressX;
    }

    // The left spot now shares the 40 px offset of the right one and lies 0.3 behind it, so the
    // order must flip.
    left.m_targetGo = Handle<GameObject>(&SpotBeside(scene, chest, 40.f, -0.3f));  // now the far one
    scene.rig.World().Step();
    EXPECT_LT(left.GetTransform().GetSiblingIndex(), right.GetTransform().GetSiblingIndex());
}

// A handle whose bone is near or past the screen's edge, or behind the level's bars, shows whole
// inside the play area, as near its bone as it can.
TEST(AnchorCtlUI, HandlesStayInsideThePlayArea)
{
    HandleScene scene;
    AnchorCtlUIManager& manager = *AnchorCtlUIManager::Instance();
    // As the limits below use them, the third value is the inset at the bottom and the fourth the
    // one at the top, in canvas units.
    manager.m_playAreaInsets = Vector4(0.f, 0.f, 170.f, 220.f);
    AnchorCtlUI& hand = *scene.rig.Girl().GetLeftHandFlag()->CtlUI();
    const RectTransform& canvas = *hand.GetTransform().GetParent()->GetGameObject().GetRectTransform();
    const Rect area = canvas.GetRect();
    // The limits apply to the handle's centre, so half its size is kept free to show it whole: a
    // handle 125 wide stays 62.5 from an edge, which with the bottom inset makes 170 + 62.5 =
    // 232.5.
    const float half = hand.GetGameObject().GetRectTransform()->GetSizeDelta().x * 0.5f;
    // The bone's position is taken before the handle is given another target, since the last part
    // of the test returns to it.
    const Vector3 at = hand.m_targetGo->GetTransform().GetPosition();
    const float left = area.x + half;
    const float top = area.y + area.height - 220.f - half;
    const float bottom = area.y + 170.f + half;
    GameObject& spot = GameObject::Create("Spot");
    hand.m_targetGo = Handle<GameObject>(&spot);
    const Vector3 screen = scene.camera->WorldToScreenPoint(at);
    // One push each to the left, up and down, far beyond the canvas; only the pushed axis is
    // compared, as the other one is not at its limit.
    for (const Vector2& pixels : {Vector2(-2000.f, 0.f), Vector2(0.f, 3000.f), Vector2(0.f, -3000.f)}) {
        spot.GetTransform().SetPosition(scene.camera->ScreenToWorldPoint({screen.x + pixels.x, screen.y + pixels.y, screen.z}));
        scene.rig.World().Step();
        const Vector3 local = hand.GetTransform().GetLocalPosition();
        if (pixels.x < 0.f) {
            EXPECT_FLOAT_EQ(local.x, left);
        } else if (pixels.y > 0.f) {
            EXPECT_FLOAT_EQ(local.y, top);
        } else {
            EXPECT_FLOAT_EQ(local.y, bottom);
        }
    }
    // Back at the bone's own place no limit applies, which shows that the handle was not left
    // stuck at the edge.
    spot.GetTransform().SetPosition(at);
    scene.rig.World().Step();
    const Vector2 back = scene.ScreenOf(hand);
    EXPECT_NEAR(back.x, screen.x, 0.5f) << "a bone inside the play area keeps its handle over it";
    EXPECT_NEAR(back.y, screen.y, 0.5f);
}
