/*
 * Checks the on-screen handles that move a dancer's limbs and pelvis: placement over the bones,
 * dragging, colours, the pulsing hint and the level guides. Each test builds its own HandleScene,
 * then drives it either through the world, with steps and screen drags, or by calling a handle's
 * methods directly. Handles are reached through the dancer's flags or the manager's anchor list,
 * and results are read from transforms, image colours and active states.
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

#include <gtest/gtest.h>


TEST(AnchorCtlUI, EachHandleSitsOverItsBoneOnScreenAfterTheBoneMoves)
{
    HandleScene scene;
    scene.rig.Girl().GetTransform().SetPosition({0.3f, 0.1f, 0.f});
    // The step lets the handles follow the moved dancer; the comparison is with the bones' new
    // places.
    scene.rig.World().Step();
    const auto& anchors = AnchorCtlUIManager::Instance()->GetAnchors();
    ASSERT_EQ(anchors.size(), 6u);
    for (const Handle<AnchorCtlUI>& anchor : anchors) {
        // The bone is projected to screen pixels and compared with the handle, with half a pixel
        // allowed for rounding.
        const Vector3 bone = scene.camera->WorldToScreenPoint(anchor->m_targetGo->GetTransform().GetPosition());
        const Vector2 handle = scene.ScreenOf(*anchor);
        EXPECT_NEAR(handle.x, bone.x, 0.5f) << anchor->GetGameObject().GetName();
        EXPECT_NEAR(handle.y, bone.y, 0.5f) << anchor->GetGameObject().GetName();
        EXPECT_FLOAT_EQ(anchor->GetTransform().GetLocalPosition().z, 0.f);
        EXPECT_EQ(anchor->GetTransform().GetParent()->GetGameObject().GetName(), "Canvas");
    }
    // The list ends with the pelvis, so index 5 is the odd one out in draw order and size: 75
    // against 125 for the limb at index 0.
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
    // Depth is dropped here and again for the placed hand, so the reach is measured in the x-y
    // plane.
    const Vector3 shoulder(upperArm.GetPosition().x, upperArm.GetPosition().y, 0.f);
    // About 1.55 units from the shoulder, up and to the negative x side. The later check for
    // exactly the maximum distance relies on this point being out of reach.
    const Vector3 far = scene.camera->WorldToScreenPoint(shoulder + Vector3(-1.5f, 0.4f, 0.f));

    // The same drag runs twice, first disabled and then enabled, so the unmoved hand in the first
    // run is due to the event and not to a drag that misses.
    GlobalEvent::DispatchEvent("DisableDrag", {true});
    const Vector3 before = hand.GetTransform().GetPosition();
    scene.rig.World().DragScreen(scene.ScreenOf(handle), {far.x, far.y}, 6);
    EXPECT_EQ(hand.GetTransform().GetPosition(), before);
    EXPECT_FALSE(handle.m_dragging);

    GlobalEvent::DispatchEvent("DisableDrag", {false});
    scene.rig.World().DragScreen(scene.ScreenOf(handle), {far.x, far.y}, 6);
    const Vector3 placed = hand.GetTransform().GetPosition();
    // The target stops at the edge of its reach instead of going to the pointer; the two checks
    // below confirm the direction.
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
    // Two values tell the limb's colours apart: 0.5 gives the unfinished colour and 0 the complete
    // one. The pelvis gets the same values and must ignore them.
    for (const Case& c : {Case{0.5f, AnchorCtlUI::DEFAULT_COLOR1}, Case{0.f, AnchorCtlUI::COMPLETE_COLOR}}) {
        hand.SetProgress(c.progress);
        pelvis.SetProgress(c.progress);
        EXPECT_EQ(colourOf(hand), c.hand) << c.progress;
        EXPECT_EQ(colourOf(pelvis), AnchorCtlUI::DEFAULT_COLOR) << c.progress;  // one dancer: always grey
    }
    PointerEventData event;
    hand.OnBeginDrag(event);
    // Progress that arrives during a drag must not replace the selection colour, but it is not
    // lost: ending the drag shows the colour for 0.5.
    hand.SetProgress(0.5f);
    EXPECT_EQ(colourOf(hand), AnchorCtlUI::SELECT_COLOR);
    hand.OnEndDrag(event);
    EXPECT_EQ(colourOf(hand), AnchorCtlUI::DEFAULT_COLOR1);
}

TEST(AnchorCtlUI, TheHintPulsesTowardsRedAndStopsOnItsRestingColour)
{
    HandleScene scene;
    AnchorCtlUI& hand = *scene.rig.Girl().GetLeftHandFlag()->CtlUI();
    hand.ShowHandTips(true);
    // A quarter of a second lands inside the pulse, where red is still high and green lies between
    // its ends; a bound on each side rules out both a pulse that has not begun and one already at
    // full red.
    scene.rig.World().StepSeconds(0.25f);
    const Color mid = hand.GetComponent<Image>()->GetColor();
    EXPECT_GT(mid.r, 0.9f);
    EXPECT_LT(mid.g, 0.9f);
    EXPECT_GT(mid.g, 0.1f);
    hand.ShowHandTips(false);
    // One step after hiding, so a pulse that was still running would show in the colour.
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
    // Level 1 at pose 0 is the guided case. Its neighbours change one thing each, the pose or the
    // level, and level 5 must show the screen's hint instead.
    for (const Case& c : {Case{1, 0, true, false}, Case{1, 1, false, false}, Case{2, 0, false, false}, Case{5, 0, false, true}}) {
        HandleScene scene;
        GameObject::Create("LevelManager").AddComponent<LevelManager>().ChangeCurLevel(c.level);
        GameObject::Create("PoseLevel").AddComponent<PoseLevel>().m_poseIndex = c.poseIndex;
        AnchorCtlUIManager& manager = *AnchorCtlUIManager::Instance();
        Transform& canvas = *manager.m_moveAnchorTemp->GetTransform().GetParent();
        GameObject& hand = GameObject::CreateUI("GuideHand", &canvas);
        GameObject& guide = GameObject::CreateUI("GuideText", &canvas);
        // Starts hidden, so finding it active later proves that ShowGuide turned it on.
        guide.SetActive(false);
        manager.m_guideHand = Handle<GameObject>(&hand);
        manager.m_guides = {Handle<GameObject>(&hand), Handle<GameObject>(&guide)};
        // Put first among its siblings so that the later check for the last place shows a real
        // move.
        hand.GetTransform().SetAsFirstSibling();
        UIManager& screens = GameObject::CreateUI("PoseLevelCanvas", &canvas).AddComponent<UIManager>();
        GameUI& hud = GameObject::CreateUI("GameUI", &screens.GetTransform()).AddComponent<GameUI>();
        GameObject& screenHint = GameObject::CreateUI("HandTips", &hud.GetTransform());
        screenHint.SetActive(false);
        hud.m_imageHandTips = Handle<GameObject>(&screenHint);
        screens.m_gameUI = Handle<GameUI>(&hud);

        manager.ShowGuide();
        const AnchorCtlUI& leftHand = *scene.rig.Girl().GetLeftHandFlag()->CtlUI();
        EXPECT_EQ(guide.IsActiveSelf(), c.guided) << c.level << "/" << c.poseIndex;
        EXPECT_EQ(screenHint.IsActiveSelf(), c.screenHint) << c.level << "/" << c.poseIndex;
        if (c.guided) {
            EXPECT_EQ(hand.GetTransform().GetLocalPosition(), leftHand.GetTransform().GetLocalPosition());
            // The last sibling is drawn on top, so the guide hand is not covered by the handles.
            EXPECT_EQ(hand.GetTransform().GetSiblingIndex(), static_cast<int>(canvas.GetChildCount()) - 1);
            // The first limb drag takes the guide away.
            PointerEventData event;
            // Uses the left foot, not the hand the guide points at, to show that dragging another
            // limb ends the guide too.
            scene.rig.Girl().GetLeftFootFlag()->CtlUI()->OnBeginDrag(event);
            EXPECT_FALSE(guide.IsActiveSelf());
        }
    }
}

TEST(AnchorCtlUI, OnTheMoveTeachingLevelTheMoveHintShowsAndHidesWithTheHandles)
{
    // Level 8 is the teaching level; level 7 is the control, where the hint must stay hidden
    // throughout.
    for (const int level : {8, 7}) {
        HandleScene scene;
        GameObject::Create("LevelManager").AddComponent<LevelManager>().ChangeCurLevel(level);
        AnchorCtlUI& pelvis = *scene.rig.Girl().GetPelvisFlag()->CtlUI();
        GameObject& hint = GameObject::CreateUI("MoveHint", &pelvis.GetTransform());
        // Hidden at first, so on level 8 it is ShowAllAnchor that must reveal it.
        hint.SetActive(false);
        pelvis.m_moveHandTips = Handle<GameObject>(&hint);
        AnchorCtlUIManager::Instance()->ShowAllAnchor();
        EXPECT_EQ(hint.IsActiveSelf(), level == 8) << level;
        // Disabling the handle must take the hint with it; on level 7 this only confirms that the
        // hint stays hidden.
        pelvis.SetEnable(false);
        EXPECT_FALSE(hint.IsActiveSelf()) << level;
    }
}
