#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "services/config/ConfigAssetEnums.h"
#include "services/config/LevelBaseConfigData.h"
#include "services/config/LevelConfigData.h"
#include "services/config/WinAnimatorData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Animator;
class Camera;
class Character;
class GameObject;
class Texture2D;
class Transform;

// The pose level's scene controller. It builds the posable dancer with her base, start and target
// figures and a rendered thumbnail of the target, points the rig's static hooks at the pose in play,
// runs the start of play, the per-frame match with its automatic finish and idle hints, chains the
// poses of one level, and runs the end: stars, coins, popups and the next level, or the lose screen.
class PoseLevel : public Component {
public:
    static constexpr float PROGRESS_SPEED = 2.f;      // the star bar's fill per second
    static constexpr float NONE_CONTROL_TIME = 10.f;  // seconds without a touch before a hint
    static constexpr int ThumbnailSize = 1024;
    static constexpr float ShadowDistance = 11.f;
    static constexpr float CameraTurnSpeed = 5.f;
    // Level 1 offers its finish from this match on, and finishes by itself only at a full match.
    static constexpr float FirstLevelFinishOffer = 0.4f;
    static constexpr float FullMatch = 1.f;
    static inline const std::string POSE_LEVEL_KEY = "Pose_Level_{0}";
    static inline const std::string FIRST_LEVEL_TITLE = "Auditions";
    static inline const std::string FIRST_LEVEL_CHAIN_TITLE = "Move your head\nto twist";

    [[nodiscard]] static PoseLevel* Instance() { return m_instance.Get(); }
    // The stored best stars of a level.
    [[nodiscard]] static int BestStars(int level);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    [[nodiscard]] Character* GirlPoseController() const { return m_girl.dancer.Get(); }
    [[nodiscard]] Character* CouplePoseController() const { return m_couple.dancer.Get(); }
    [[nodiscard]] const std::shared_ptr<Texture2D>& Texture() const { return m_texture; }
    [[nodiscard]] GameObject* BasePose() const { return m_girl.basePose.Get(); }
    [[nodiscard]] GameObject* OriginPose() const { return m_girl.originPose.Get(); }
    [[nodiscard]] GameObject* TargetPose() const { return m_girl.targetPose.Get(); }
    [[nodiscard]] GameObject* CoupleTargetPose() const { return m_couple.targetPose.Get(); }
    [[nodiscard]] Animator* PoseAnimator() const { return m_poseAnimator.Get(); }
    [[nodiscard]] GameObject* FinalGirlShow() const { return m_finalGirlShow.Get(); }
    [[nodiscard]] GameObject* FinalBoyShow() const { return m_finalBoyShow.Get(); }
    [[nodiscard]] Animator* CoupleAnimator() const { return m_coupleAnimator.Get(); }
    [[nodiscard]] bool IsGameEnd() const { return m_gameEnd; }
    [[nodiscard]] bool IsCameraLocked() const { return m_cameraLock; }
    [[nodiscard]] int Stars() const { return m_star; }

    // Shows or hides the objects that must not show over the dressing room.
    void SetCameraActive(bool active);

    // The level's answers to the rig's hooks, for the pose in play.
    [[nodiscard]] bool CheckCanControl(EAnchorUIType type) const;
    [[nodiscard]] Vector3 AlignMoveRange(Vector3 position) const;

    void HandleGameStartEvent(const EventArgs& args);
    void HandleGameEndEvent(const EventArgs& args);
    void HandleSkipGameEvent(const EventArgs& args);
    void AutoCompleteLevel(const EventArgs& args);
    // The success or failure branch once the heads-up display has shown the finish.
    void SwitchToNext(bool win, float waitTime);
    void Replay();
    // Runs `callback` at once; when `level` is the one in play and its row's storyline is not yet
    // seen, also shows that card and runs `callback` again once it is closed.
    static void ShowStorylineUI(int level, const std::function<void()>& callback);

    // Scene references.
    Handle<Transform> m_root;
    Handle<Transform> m_pelvisRoot;
    Handle<Transform> m_camera;  // the thumbnail mount; its parent carries the thumbnail camera
    Handle<Transform> m_environmentRoot;
    Handle<GameObject> m_cat;
    Handle<GameObject> m_girlAnim;
    std::vector<Handle<GameObject>> m_dressNeedHideObjs;

    // Receives the match every frame; the heads-up display installs it.
    std::function<void(float)> OnProgressUpdate;
    LevelConfigData m_levelConfig;
    LevelBaseConfigData m_levelBaseConfig;
    std::optional<WinAnimatorData> m_winAnimatorData;
    int m_poseIndex = 0;

private:
    // A posable dancer and her three pose figures.
    struct PoseRig {
        Handle<Character> dancer;
        Handle<GameObject> basePose;
        Handle<GameObject> originPose;
        Handle<GameObject> targetPose;
    };

    void HideCatByDecorations();
    void InitLevel();
    [[nodiscard]] std::optional<LevelConfigData> LoadCurrentLevelData() const;
    void InstallHooks();
    void TurnToFacing();
    [[nodiscard]] Quaternion Facing() const;
    [[nodiscard]] std::string ChooseWinController() const;
    void InitCharacter(const std::string& dancerController, const std::string& poseController, int hairOverride,
                       const Vector3& offset, PoseRig& rig);
    void InitCharacterNext(const std::string& dancerController, const std::string& poseController, PoseRig& rig);
    void PlaceFigures(const std::string& poseController, const Vector3& offset, PoseRig& rig);
    [[nodiscard]] std::string OriginController() const;
    void ApplyPoseSettings(Character& dancer) const;
    void RewardDress(GameObject& object) const;
    void GenerateCoupleLevel(Transform& parent);
    Routine InitDisplayCharacter(Vector3 scale);
    Routine InitDisplayCharacterNext();
    void ShowThumbnailCamera(bool show);
    void FrameThumbnail(const Camera& camera);
    Routine RenderThumbnail();
    Routine LateInit();
    void InitRig(PoseRig& rig, bool next);
    void ShowStartScreen();
    void InitNextPose();
    void ResumeChainedPose();

    // Play.
    void CameraLock();
    [[nodiscard]] float MatchProgress();
    void CheckFinish(float progress);
    void FinishBySelf();
    void StartGuide();
    void CheckInput();
    void CheckGuideTips();

    // End.
    void EndLastPose(int stars);
    void SetEnd();
    void PlayEnd();
    Routine ShowEndLogic(int starCount, float waitTime);
    Routine ShowUnlockPopup();
    void ShowLoseScreen();
    void HideInPlayScreen();

    static inline Handle<PoseLevel> m_instance;

    PoseRig m_girl;    // the posable dancer
    PoseRig m_couple;  // the second posable dancer of a two-dancer level
    Handle<Animator> m_coupleAnimator;
    Handle<GameObject> m_coupleDisplay;
    Handle<GameObject> m_finalGirlShow;
    Handle<GameObject> m_finalBoyShow;
    Handle<Transform> m_finalGirlPelvis;
    Handle<Animator> m_poseAnimator;
    std::shared_ptr<Texture2D> m_texture;
    bool m_gameEnd = false;
    bool m_cameraLock = false;
    bool m_poseInPlay = false;  // from the start of a pose's play to its finish; the finish rules run meanwhile
    int m_star = 0;

    EventHandle m_onGameStart;
    EventHandle m_onGameEnd;
    EventHandle m_onSkipGame;
    EventHandle m_onAutoComplete;
};
