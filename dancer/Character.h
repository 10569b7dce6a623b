#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Plane.h"
#include "engine/math/Quat.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigAssetEnums.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class Animation;
class Animator;
class BipedIk;
class BoneLocator;
class BoxCollider;
class GameObject;
class IKRootBase;
class IKTargetHeadRoot;
class IKTargetPelvisRoot;
class IKTargetRoot;
class RigidBody;
class RigidBodyFlag;
class Transform;

// The posable dancer. For one pose it reads the start, end and base pose skeletons, gives every
// bone the two poses share a BoneLocator, makes six draggable anchor nodes with their targets and
// handles, and drives the biped IK from them each frame; it sums the targets into one match.
class Character : public Component {
public:
    static inline const std::string HAPPY_ANIM = "Happy";
    static inline const std::string SAD_ANIM = "Sad";
    // Longest wait for the main body to come to rest before the success ending goes on regardless.
    static constexpr float SleepWaitSeconds = 3.f;

    // The level's rule whether the player may drag an anchor; ignored when it answers false.
    static inline OwnedCallback<bool(EAnchorUIType)> OnCheckIgnoreAnchor{"Character::OnCheckIgnoreAnchor"};

    void Start() override;
    void Update() override;

    void Init(GameObject& startPose, GameObject& endPose, GameObject& basePose, Transform& root, Transform& pelvisRoot,
              const Quaternion& targetRotation);
    // The next pose of the same level: the six nodes, targets and handles are kept.
    void InitNext(GameObject& startPose, GameObject& endPose, GameObject& basePose, Transform& root, Transform& pelvisRoot,
                  const Quaternion& targetRotation);
    void RestInit() { m_inited = false; }
    // The face at rest: "Happy" frozen at its end.
    void ResetAnim();
    void InitComponents();
    void InitRigidBody();
    // The match of the pose in 0..1 (1 = every counted target matched).
    [[nodiscard]] float CalculateProgress();
    // The face follows the match: "Happy" at normalised time 1 - progress.
    void UpdateBodyFace(float progress);
    // Ends the pose with physics: 0 stars drops the ragdoll from level 4 on (false); 1 star plays the
    // sad reaction when the level's row asks for it, else calls back at once; 2 or more wait for the
    // body to rest, then play the end animation and call back.
    bool PlayEnd(int stars, std::function<void()> callback);
    // Ends the pose without waiting for physics (couple levels, skip): 0 stars drops the ragdoll
    // (false); 1 star does nothing more; 2 or more play the end animation and call back.
    bool PlayEndWithOutRigidBody(int stars, std::function<void()> callback);
    void EnablePhysics();
    void DisablePhysics();
    void Dispose();
    [[nodiscard]] float GetHeadProgress() const;
    // Waits until the main rigid body sleeps, at most SleepWaitSeconds (then warns and goes on).
    Routine WaitForBodyToSleep();

    [[nodiscard]] const Plane& GetPlane() const { return m_plane; }
    [[nodiscard]] IKTargetRoot* GetLeftFootFlag() const { return m_leftFootFlag.Get(); }
    [[nodiscard]] IKTargetRoot* GetRightFootFlag() const { return m_rightFootFlag.Get(); }
    [[nodiscard]] IKTargetRoot* GetLeftHandFlag() const { return m_leftHandFlag.Get(); }
    [[nodiscard]] IKTargetRoot* GetRightHandFlag() const { return m_rightHandFlag.Get(); }
    [[nodiscard]] IKTargetHeadRoot* GetHeadFlag() const { return m_headFlag.Get(); }
    [[nodiscard]] IKTargetPelvisRoot* GetPelvisFlag() const { return m_pelvisFlag.Get(); }
    [[nodiscard]] BipedIk* GetBipedIk() const { return m_bipedIk.Get(); }
    [[nodiscard]] Animator* GetAnimator() const { return m_animator.Get(); }
    [[nodiscard]] Animation* GetFace() const { return m_face.Get(); }
    [[nodiscard]] const std::vector<Handle<BoneLocator>>& GetBoneLocators() const { return m_boneLocatorList; }
    [[nodiscard]] const std::vector<Handle<RigidBodyFlag>>& GetRigidBodies() const { return m_rigidbodies; }

    float m_recordProgress = 0.f;
    float m_remindFootMinDistance = 0.1f;
    LevelWinType m_winType = LevelWinType::Align_Position;
    bool m_isEnd = false;

private:
    using BoneMap = std::map<std::string, Handle<Transform>, std::less<>>;
    struct PoseBones;

    static BoneMap MapBones(GameObject& pose);
    void SetUpPose(GameObject& startPose, GameObject& endPose, GameObject& basePose, Transform& root);
    void AttachFace();
    [[nodiscard]] PoseBones FindPoseBones() const;
    void CreateLocators();
    void WirePelvisConstraint();
    bool SetUpTargets(const PoseBones& bones);
    void CreateHandles(const PoseBones& bones);
    void BindMoveOffset();
    void HandleOnMoveAnchorOffset(const Vector3& offset, bool dragging);
    void SetPhysics(bool enabled);
    void SetRagdollEnabled(bool enabled);
    // Ended: goals stop, the solver is off and the six nodes are hidden.
    void EndPose();
    // Hands the body from the pose solver to the ending's animation or fall.
    void ReleasePose();
    void PlaceAtPelvis();
    void PlayFace(const std::string& clip);
    Routine SuccessSequence(std::function<void()> callback);
    // Face at full match, body posed and upright; after `frames` frames she stands at her pelvis and
    // the animator plays "End".
    Routine EndAnimationSequence(std::function<void()> callback, int frames);
    void UpdateGoals();
    [[nodiscard]] std::vector<IKRootBase*> Targets() const;
    [[nodiscard]] Transform* FindIn(const BoneMap& map, const Transform* bone, const char* pose) const;

    Handle<BipedIk> m_bipedIk;
    BoneMap m_poseStartBonesMap;
    BoneMap m_poseEndBonesMap;
    BoneMap m_poseBaseBonesMap;
    std::vector<Handle<BoneLocator>> m_boneLocatorList;
    Handle<RigidBody> m_rigidBody;
    Handle<BoxCollider> m_boxCollider;
    Handle<Animator> m_animator;
    Handle<Transform> m_root;
    Handle<IKTargetRoot> m_leftFootFlag;
    Handle<IKTargetRoot> m_rightFootFlag;
    Handle<IKTargetRoot> m_leftHandFlag;
    Handle<IKTargetRoot> m_rightHandFlag;
    Handle<IKTargetHeadRoot> m_headFlag;
    Handle<IKTargetPelvisRoot> m_pelvisFlag;
    Handle<Animation> m_face;
    Plane m_plane;
    bool m_inited = false;
    float m_totalProgress = 0.f;
    std::vector<Handle<RigidBodyFlag>> m_rigidbodies;
    Handle<RigidBodyFlag> m_girlRigidBodyFlag;
};
