#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "services/config/ConfigAssetEnums.h"

#include <functional>
#include <string>
#include <string_view>

class Animation;
class Animator;
class Character;
class GameObject;
class Transform;
struct BigShowAnimData;

// The show's performer: the posable rig of the pose level, walked across the stage between its
// poses and danced in its dance stage. Added to the performer's template at run time.
class BigShowModel : public Component {
public:
    static constexpr float MOVE_RATIO = 0.7f;  // walking speed, units per second
    // Where she may walk: the stage floor in front of the scenery.
    static constexpr float MinX = -2.5f;
    static constexpr float MaxX = 2.5f;
    static constexpr float MinZ = -8.5f;
    static constexpr float MaxZ = -1.f;
    static constexpr float ArrivalDistanceSquared = 0.05f;
    static constexpr float PoseFootMinDistance = 0.1f;
    static constexpr float PoseRigDelay = 0.1f;  // lets the three skeletons' animators pose first
    static constexpr int PoseEndStars = 3;

    // Makes the pose figures' local state from the performer's: given each new figure.
    using PoseAssigner = std::function<void(GameObject&)>;

    void Update() override;

    // Takes the rig and stills it: no solver, no physics, until a pose stage needs them.
    void Init(Transform* parent);
    // The stage's controller on the rig's animator, restarted at full speed; none: nothing.
    void InitAnimator(const BigShowAnimData* data);
    void InitMoveState();
    void ResetAnimator();
    [[nodiscard]] LevelWinType WinType() const;

    // Walk stage.
    void MovePlayer(Vector2 direction);
    // The share of the way walked, by horizontal squared distance; 1 when she starts on the mark.
    [[nodiscard]] float CheckProgress(const Vector3& startPosition, const Vector3& target) const;
    [[nodiscard]] bool CheckIsWin(const Vector3& target) const;
    void PlayAnimation(std::string_view name);

    // Pose stage.
    void InitPoseState();
    void InitPoseStateBipedIk();
    [[nodiscard]] float CheckPoseProgress();
    void InitCharacter(const std::string& originTemplate, const std::string& targetTemplate, const std::string& controller,
                       const std::string& poseController, const std::string& baseController, const std::string& avatar,
                       const PoseAssigner& assignPose, const Vector3& offset, const Quaternion& rotation,
                       std::function<void()> onComplete);
    void DisposeCharacter();
    void PlayEnd(std::function<void()> endCall);

    // Dance stage (BigShowModelDance.cpp).
    void InitDanceState();
    void DanceAnim_SetAnimator(const std::string& controller, const std::string& avatar);
    void DanceAnim_CrossFade(float duration, const std::string& name);
    void DanceAnim_Setfloat(float value, const std::string& name);
    void DanceAnim_SetSpeed(float speed);
    void PlayFaceAnim(const std::string& name);

    [[nodiscard]] Character* GetCharacter() const { return m_character.Get(); }
    [[nodiscard]] Animator* GetAnimator() const { return m_animator.Get(); }
    [[nodiscard]] Transform* GetPelvis() const { return m_pelvis.Get(); }
    [[nodiscard]] GameObject* BasePose() const { return m_basePose.Get(); }
    [[nodiscard]] GameObject* OriginPose() const { return m_originPose.Get(); }
    [[nodiscard]] GameObject* TargetPose() const { return m_targetPose.Get(); }

    Handle<Transform> m_root;
    Handle<Transform> m_pelvisRoot;
    Handle<Animation> m_face;  // the dance stage's face clips, on "girl_face_001"

private:
    void StillRig();
    [[nodiscard]] Animator* RigAnimator() const;
    GameObject* SpawnFigure(const std::string& path, const char* name, const Vector3& position, const Quaternion& rotation,
                            const Vector3& scale);
    // After the skeletons' animators have posed them, the rig reads the three poses.
    void InitRig(std::function<void()> onComplete);

    Handle<Character> m_character;
    Handle<Animator> m_animator;
    Handle<Transform> m_pelvis;
    Handle<GameObject> m_basePose;
    Handle<GameObject> m_originPose;
    Handle<GameObject> m_targetPose;
};
