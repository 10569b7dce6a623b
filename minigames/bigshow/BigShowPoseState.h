#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Quat.h"
#include "engine/routine/Routine.h"
#include "minigames/bigshow/BigShowState.h"
#include "minigames/bigshow/BigShowTransformData.h"

#include <map>
#include <memory>
#include <string>

class BigShowPoseUI;
class Camera;
class GameObject;
class Texture2D;
class Transform;

// The pose: she stops on her mark, a thumbnail shows the target pose and the player drags the
// rig's handles until her body matches it. A full match ends the pose by itself; the confirm button
// from a match of 0.6 and the rewarded skip end it earlier. Every pose ends with the rig's
// three-star ending; the show gives its stars at the finale.
class BigShowPoseState : public BigShowState {
public:
    static constexpr int ThumbnailSize = 1024;
    static constexpr float ThumbnailShowDelay = 0.1f;
    static constexpr float ThumbnailRenderDelay = 0.5f;
    static constexpr float FullMatch = 1.f;

    // The pose camera's offset from the performer: taken once, from the first pose stage that
    // starts from a recorded camera, and kept for every later pose stage and finale.
    static inline Vector3 m_originPos{0.f};

    [[nodiscard]] EBigShowType StateID() const override { return EBigShowType::Pose; }
    void Enter() override;
    void Execute() override;
    void Exit() override;
    void FSMUpdate() override;

    // The automatic finish, the confirm button and the rewarded skip: ends the pose once.
    void PlayNextState();

    [[nodiscard]] bool IsEnd() const { return m_isEnd; }
    [[nodiscard]] BigShowPoseUI* GetUI() const { return m_ui.Get(); }
    [[nodiscard]] GameObject* PoseGirl() const { return m_poseGirl.Get(); }
    [[nodiscard]] const std::shared_ptr<Texture2D>& Thumbnail() const { return m_texture2D; }
    // Gives every descendant of `object` whose name was recorded its recorded local state.
    void AssignPose(GameObject& object) const;

private:
    [[nodiscard]] bool IsCurrent() const;
    void MoveCamera();
    void RecordPerformer();
    void BuildPose();
    void OnPoseReady(Quaternion rotation);
    Routine ShowThumbnail(Quaternion rotation);
    void PlaceThumbnailDancer(const Quaternion& rotation);
    void RenderThumbnail();
    Routine FinishPose();

    Handle<GameObject> m_poseRoot;
    Handle<Camera> m_camera;
    Handle<BigShowPoseUI> m_ui;
    std::map<std::string, BigShowTransformData, std::less<>> m_recordBigShowTransformMap;
    std::shared_ptr<Texture2D> m_texture2D;
    Handle<GameObject> m_poseGirl;
    bool m_isEnd = false;
};
