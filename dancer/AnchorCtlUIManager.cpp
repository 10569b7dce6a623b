/*
 * Makes the draggable handles for a dancer's targets and keeps them in one list that the other
 * methods walk. A handle starts as a template copy, is tied to its target by drag callbacks, stays
 * hidden until ShowAllAnchor and is switched off by SetEnd. While a main camera exists, LateUpdate
 * re-sorts the handles by depth once a frame, and HandleNearest picks the one under a press. The
 * list holds handles that may go empty, so each loop tests an entry before using it. The guide
 * functions run beside this and show a hint hand until the first limb drag.
 */
#include "dancer/AnchorCtlUIManager.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/GameUI.h"
#include "dancer/IKTargetHeadRoot.h"
#include "dancer/IKTargetPelvisRoot.h"
#include "dancer/IKTargetRoot.h"
#include "dancer/MainCameraFlag.h"
#include "dancer/PoseLevel.h"
#include "dancer/UIManager.h"
#include "engine/core/Log.h"
#include "engine/input/ScreenPointOf.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace {
constexpr int GuideLevel = 1;
// The level whose heads-up display shows its own hand hint when the start animation ends.
constexpr int HandHintLevel = 5;

// Each link from the screen manager to the hint may be null; a break anywhere ends in one warning
// and shows nothing.
void ShowScreenHandHint()
{
    const UIManager* screens = UIManager::Instance();
    const GameUI* hud = screens != nullptr ? screens->GameUI() : nullptr;
    GameObject* hand = hud != nullptr ? hud->GuideTips() : nullptr;
    if (hand == nullptr) {
        Log::Warning("AnchorCtlUIManager->ShowGuide: no hand hint on the heads-up display");
        return;
    }
    hand->SetActive(true);
}

// How far from the main camera the followed bone lies along its view.
float DepthOf(const AnchorCtlUI& anchor, const Camera& camera)
{
    const GameObject* followed = anchor.FollowedObject();
    if (followed == nullptr) {
        return 0.f;
    }
    const Transform& eye = camera.GetTransform();
    // The dot product measures distance along the view direction and ignores sideways offset: with
    // a unit forward of (0, 0, 1), a bone 3 ahead and 4 to the side gives 3, not 5. A bone behind
    // the camera gives a negative depth.
    return glm::dot(followed->GetTransform().GetPosition() - eye.GetPosition(), eye.GetForward());
}
}  // namespace

// Instance() returns whichever manager woke last, so callers that may run before this must expect
// null.
void AnchorCtlUIManager::Awake() { m_instance = Handle<AnchorCtlUIManager>(this); }

// The first limb drag removes the guide.
void AnchorCtlUIManager::Start() { IKTargetRoot::OnStartDrag.Set(GetGameObject(), [this] { SetGuideActive(false); }); }

GameObject* AnchorCtlUIManager::BodyAnchorTemp() const
{
    return AnchorCtlUI::IsGreyStage() ? m_bodyAnchorTemp.Get() : m_bodyAnchorNormalTemp.Get();
}

// The copy goes under the template's own parent and is switched on, since the template may be
// inactive. Without a template, a bare image under this object takes its place, so callers get a
// valid reference either way.
GameObject& AnchorCtlUIManager::CopyTemplate(const GameObject* handleTemplate, const std::string& name)
{
    if (handleTemplate != nullptr) {
        if (GameObject* copy = Object::Instantiate(*handleTemplate, handleTemplate->GetTransform().GetParent())) {
            copy->SetActive(true);
            return *copy;
        }
    }
    Log::Warning("AnchorCtlUIManager->CreateAnchor: no handle template for " + name + "; using a plain image");
    GameObject& made = GameObject::CreateUI(name, &GetTransform());
    made.AddComponent<Image>();
    return made;
}

AnchorCtlUI& AnchorCtlUIManager::MakeAnchor(IKRootBase& target, EAnchorUIType type, GameObject* handleTemplate)
{
    // Looked up again for each handle made. HandleNearest reads this same m_camera, so it has a
    // camera to test presses with only after the first handle exists.
    m_camera = Handle<Camera>(GetGameObject().GetComponentInChildren<Camera>());
    m_canvas = Handle<Canvas>(GetGameObject().GetComponentInChildren<Canvas>());
    const std::string& name = target.GetGameObject().GetName();
    GameObject& object = CopyTemplate(handleTemplate, name);
    object.SetName(name);
    // A template may already carry the component; reusing it keeps a copy from having two.
    AnchorCtlUI* found = object.GetComponent<AnchorCtlUI>();
    AnchorCtlUI& anchor = found != nullptr ? *found : object.AddComponent<AnchorCtlUI>();
    anchor.SetCamera(m_camera.Get());
    anchor.m_anchorType = type;
    // The callbacks hold a handle to the target rather than a reference, so a drag that arrives
    // after the target is gone does nothing.
    const Handle<IKRootBase> owner(&target);
    anchor.OnStartDragAction = [owner] {
        if (owner) {
            owner->OnBeginDrag();
        }
    };
    anchor.OnDragingAction = [owner](Vector2 delta) {
        if (owner) {
            owner->OnDraging(delta);
        }
    };
    anchor.OnEndDragAction = [owner] {
        if (owner) {
            owner->OnEndDrag();
        }
    };
    target.SetAnchorCtlUI(&anchor);
    anchor.SetEnable(false);
    m_anchorList.emplace_back(&anchor);
    return anchor;
}

AnchorCtlUI& AnchorCtlUIManager::CreateBodyAnchor(IKTargetRoot& target, Transform& bone, EAnchorUIType type, const std::string& boneName)
{
    AnchorCtlUI& anchor = MakeAnchor(target, type, BodyAnchorTemp());
    anchor.SetTargetGo(bone.GetGameObject(), boneName);
    return anchor;
}

AnchorCtlUI& AnchorCtlUIManager::CreateHeadAnchor(IKTargetHeadRoot& target, Transform& bone, const std::string& boneName)
{
    AnchorCtlUI& anchor = MakeAnchor(target, EAnchorUIType::Head, BodyAnchorTemp());
    anchor.SetTargetGo(bone.GetGameObject(), boneName);
    return anchor;
}

AnchorCtlUI& AnchorCtlUIManager::CreatePelvisAnchor(IKTargetPelvisRoot& target, Transform& pelvisBone)
{
    AnchorCtlUI& anchor = MakeAnchor(target, EAnchorUIType::Pelvis, m_moveAnchorTemp.Get());
    // A pelvis bone without children is followed itself.
    Transform* followed = pelvisBone.GetChildCount() > 0 ? pelvisBone.GetChild(0) : &pelvisBone;
    anchor.SetTargetGo(followed->GetGameObject(), "");
    // LateUpdate keeps the pelvis lowest too, but it does nothing while there is no main camera;
    // this sets the order from the start.
    anchor.GetTransform().SetAsFirstSibling();
    return anchor;
}

void AnchorCtlUIManager::LateUpdate()
{
    MainCameraFlag* flag = MainCameraFlag::Instance();
    const Camera* camera = flag != nullptr ? flag->GetCamera() : nullptr;
    if (camera == nullptr) {
        return;
    }
    struct Entry {
        AnchorCtlUI* anchor;
        bool pelvis;
        float depth;
    };
    std::vector<Entry> entries;
    std::vector<int> slots;
    for (const Handle<AnchorCtlUI>& handle : m_anchorList) {
        // A handle without a parent has no place among siblings, so it takes no part in the
        // sorting.
        if (AnchorCtlUI* anchor = handle.Get(); anchor != nullptr && anchor->GetTransform().GetParent() != nullptr) {
            entries.push_back({anchor, anchor->m_anchorType == EAnchorUIType::Pelvis, DepthOf(*anchor, *camera)});
            slots.push_back(anchor->GetTransform().GetSiblingIndex());
        }
    }
    // The handles keep the places they hold among the canvas's children, shared out again.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        // The pelvis comes first whatever its depth, then larger depths before smaller ones. Equal
        // depths keep their list order, so two handles level with each other do not swap from
        // frame to frame.
        return a.pelvis != b.pelvis ? a.pelvis : a.depth > b.depth;
    });
    // The i-th entry gets the i-th lowest index, and higher indices draw on top. With indices 2, 3
    // and 4, the pelvis goes to 2, a hand at depth 6 to 3 and a foot at depth 5 to 4.
    std::sort(slots.begin(), slots.end());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Transform& transform = entries[i].anchor->GetTransform();
        if (transform.GetSiblingIndex() != slots[i]) {
            transform.SetSiblingIndex(slots[i]);
        }
    }
}

AnchorCtlUI* AnchorCtlUIManager::HandleNearest(Vector2 screenPoint) const
{
    AnchorCtlUI* nearest = nullptr;
    float nearestDistance = 0.f;
    for (const Handle<AnchorCtlUI>& handle : m_anchorList) {
        AnchorCtlUI* anchor = handle.Get();
        const RectTransform* rect = anchor != nullptr ? anchor->GetGameObject().GetRectTransform() : nullptr;
        if (rect == nullptr || !anchor->IsPressable() || !RectTransformUtility::RectangleContainsScreenPoint(*rect, screenPoint, m_camera.Get())) {
            continue;
        }
        const auto centre = ScreenPointOf(anchor->GetGameObject());
        // A handle whose centre has no screen point counts as distance 0. On a tie the handle made
        // earlier wins, because the comparison is strict.
        const float distance = centre ? glm::length(*centre - screenPoint) : 0.f;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = anchor;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Vector2 AnchorCtlUIManager::KeepInPlayArea(const RectTransform& canvas, Vector2 position, Vector2 halfSize) const
{
    // The insets are read as x left, y right, z bottom, w top. For an area from -200 to 200 with
    // side insets of 10 and a half width of 30, x may run from -160 to 160, so a handle at 190
    // moves to 160.
    const Rect& area = canvas.GetRect();
    const float left = area.x + m_playAreaInsets.x + halfSize.x;
    const float right = area.x + area.width - m_playAreaInsets.y - halfSize.x;
    const float bottom = area.y + m_playAreaInsets.z + halfSize.y;
    const float top = area.y + area.height - m_playAreaInsets.w - halfSize.y;
    // A play area narrower than the handle keeps it centred on the area.
    position.x = left <= right ? std::clamp(position.x, left, right) : (left + right) * 0.5f;
    position.y = bottom <= top ? std::clamp(position.y, bottom, top) : (bottom + top) * 0.5f;
    return position;
}

void AnchorCtlUIManager::ShowAllAnchor()
{
    for (const Handle<AnchorCtlUI>& anchor : m_anchorList) {
        if (anchor) {
            anchor->SetEnable(true);
        }
    }
}

// Switches off the whole objects, whereas ShowAllAnchor calls SetEnable on the handles.
void AnchorCtlUIManager::SetEnd()
{
    for (const Handle<AnchorCtlUI>& anchor : m_anchorList) {
        if (anchor) {
            anchor->GetGameObject().SetActive(false);
        }
    }
}

void AnchorCtlUIManager::ShowGuide()
{
    const PoseLevel* level = PoseLevel::Instance();
    const int current = AnchorCtlUI::CurrentLevel();
    // Level 1 at pose index 1 shows nothing, since the hand hint below depends on the level alone.
    if (current != GuideLevel || level == nullptr || level->m_poseIndex != 0) {
        if (current == HandHintLevel) {
            ShowScreenHandHint();
        }
        return;
    }
    const auto leftHand = std::find_if(m_anchorList.begin(), m_anchorList.end(), [](const Handle<AnchorCtlUI>& anchor) {
        return anchor && anchor->m_anchorType == EAnchorUIType::LeftHand;
    });
    GameObject* hand = m_guideHand.Get();
    if (leftHand == m_anchorList.end() || hand == nullptr) {
        Log::Warning("AnchorCtlUIManager->ShowGuide: no left hand handle or no guide hand; no guide shown");
        return;
    }
    // The position is copied once, so the hand does not follow the handle afterwards. Local
    // coordinates match only if both share the same parent space.
    hand->GetTransform().SetLocalPosition((*leftHand)->GetTransform().GetLocalPosition());
    // Last among its siblings, so the hand is drawn over the handles beside it.
    hand->GetTransform().SetAsLastSibling();
    SetGuideActive(true);
}

void AnchorCtlUIManager::SetGuideActive(bool active)
{
    for (const Handle<GameObject>& guide : m_guides) {
        if (guide) {
            guide->SetActive(active);
        }
    }
}
