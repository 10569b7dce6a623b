#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigAssetEnums.h"

#include <string>
#include <vector>

class AnchorCtlUI;
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
class GameObject;
class IKRootBase;
class IKTargetHeadRoot;
class IKTargetPelvisRoot;
class IKTargetRoot;
class RectTransform;
class Transform;

// The pose scene's maker and keeper of the anchor handles. Handles are copies of the scene's
// templates, made hidden by the rig's set-up and shown when the level starts.
class AnchorCtlUIManager : public Component {
public:
    [[nodiscard]] static AnchorCtlUIManager* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    // Draws the handles in depth order: the pelvis's lowest, then the farthest limb's first.
    void LateUpdate() override;

    AnchorCtlUI& CreateBodyAnchor(IKTargetRoot& target, Transform& bone, EAnchorUIType type, const std::string& boneName);
    AnchorCtlUI& CreateHeadAnchor(IKTargetHeadRoot& target, Transform& bone, const std::string& boneName);
    // The pelvis handle follows the pelvis bone's first child and is drawn below the others.
    AnchorCtlUI& CreatePelvisAnchor(IKTargetPelvisRoot& target, Transform& pelvisBone);
    void ShowAllAnchor();
    void SetEnd();
    // Forgets the handles; their targets destroy them.
    void Dispose() { m_anchorList.clear(); }
    // Nothing to prepare: handles take their progress from their targets every frame.
    void SetStartProgress() {}
    // The first-level guide: the guide hand over the left hand's handle, with its guides shown,
    // at the first pose of level 1; on level 5 the heads-up display's hand hint instead.
    void ShowGuide();
    void SetGuideActive(bool active);
    // The template of limb and head handles for the selected stage.
    [[nodiscard]] GameObject* BodyAnchorTemp() const;

    // Of the handles a press at the screen point falls on, the one whose centre is nearest; none
    // when it falls on no handle that takes drags.
    [[nodiscard]] AnchorCtlUI* HandleNearest(Vector2 screenPoint) const;
    // A handle's position on its canvas, moved the least so that the whole handle (half its size
    // each way) shows inside the play area.
    [[nodiscard]] Vector2 KeepInPlayArea(const RectTransform& canvas, Vector2 position, Vector2 halfSize) const;

    [[nodiscard]] const std::vector<Handle<AnchorCtlUI>>& GetAnchors() const { return m_anchorList; }
    [[nodiscard]] GameObject* GuideHand() const { return m_guideHand.Get(); }

    // Scene content.
    Handle<GameObject> m_bodyAnchorTemp;
    Handle<GameObject> m_bodyAnchorNormalTemp;
    Handle<GameObject> m_moveAnchorTemp;
    Handle<GameObject> m_guideHand;
    std::vector<Handle<GameObject>> m_guides;
    // Where handles may show: the canvas less these margins (left, right, bottom, top), which keep
    // them off the screen's edges and clear of the level's top and bottom bars.
    Vector4 m_playAreaInsets{0.f, 0.f, 0.f, 0.f};

private:
    AnchorCtlUI& MakeAnchor(IKRootBase& target, EAnchorUIType type, GameObject* handleTemplate);
    GameObject& CopyTemplate(const GameObject* handleTemplate, const std::string& name);

    static inline Handle<AnchorCtlUIManager> m_instance;
    Handle<Camera> m_camera;
    Handle<Canvas> m_canvas;
    std::vector<Handle<AnchorCtlUI>> m_anchorList;
};
