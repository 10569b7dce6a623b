#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "framework/FSM/FSMMachine.h"
#include "minigames/bigshow/BigShowRoot.h"
#include "minigames/bigshow/BigShowState.h"
#include "services/config/BigShowConfigData.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class BigShowLightParticle;
class BigShowModel;
class BigShowPose;
class GameObject;
class Transform;

// The controller of a staged show's scene. When created it builds the stage environment and the
// performer, dressed in the show outfit, and queues the stages of the show's configuration; each
// stage runs as one state of its machine and asks for the next when it is done. The finale ends
// the show; once it has begun, no stage can move the queue on again.
class BigShowLevel : public Component {
public:
    using StateMachine = Nuvo::Core::FSMMachine<BigShowLevel, EBigShowType>;
    using StateFactory = std::function<std::shared_ptr<BigShowState>()>;

    static constexpr float ShadowDistance = 22.87f;
    static inline const std::string CONFIG_PATH = "GLD/BigShows/BigShowConfigData_{0}";
    static inline const std::array<std::string, 3> InterstitialLocations{
        "BigshowFirstComplete", "BigshowSecondComplete", "BigshowThirdComplete"};

    // Which state object a stage type runs on. Each stage type registers its factory once at start-up
    // (registering again replaces it, and the one it replaces is returned; empty when none); a queue
    // entry of a type without one is logged and skipped.
    static StateFactory RegisterStateType(EBigShowType type, StateFactory factory);
    static void UnregisterStateType(EBigShowType type);
    [[nodiscard]] static bool IsStateTypeRegistered(EBigShowType type);

    [[nodiscard]] static BigShowLevel* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Takes the next stage off the queue and changes to it.
    void NextState();
    // Shows the roots of the type and hides every other root.
    void ChangeState(EBigShowType type);
    [[nodiscard]] GameObject* GetRootByShowType(EBigShowType type) const;
    // The current floor mark; none when the scene has no marks (logged).
    [[nodiscard]] Transform* GetGoal() const;
    void IncreaseGoalIndex();
    [[nodiscard]] int GoalIndex() const { return m_goalIndex; }
    [[nodiscard]] const BigShowAnimData* CurrentAnimData() const;
    [[nodiscard]] const BigShowAnimData* NextAnimData() const;
    // Takes the next placement name off its queue and runs `callback`, through the interstitial
    // point only when `needInterstitial` is set.
    void ShowInterstitialAd(std::function<void()> callback, bool needInterstitial);
    void AssignCamera(Transform& camera);
    [[nodiscard]] Transform* GetRecordCamera() const { return m_recordCamera.Get(); }
    // Dispatches "NextFunnel" the first time only: a show moves the level sequence on once.
    void NextFunnel();

    // The rig's hooks in a show: every handle may be dragged, no partner, drags held to the band.
    [[nodiscard]] bool CheckIgnoreAnchor(EAnchorUIType type) const;
    [[nodiscard]] bool IsCoupleLevel() const;
    [[nodiscard]] Vector3 AlignMoveRange(Vector3 position) const;

    [[nodiscard]] const BigShowConfigData* BigShowConfig() const;
    [[nodiscard]] BigShowModel* GetBigShowModel() const { return m_bigShowModel.Get(); }
    [[nodiscard]] BigShowPose* GetBigShowPose() const { return m_bigShowPose.Get(); }
    [[nodiscard]] BigShowLightParticle* GetBigShowLightParticle() const { return m_lightParticle.Get(); }
    [[nodiscard]] StateMachine* GetStateMachine() const { return m_stateMachine.get(); }
    // The state object of a stage type, when the show has one.
    [[nodiscard]] std::shared_ptr<BigShowState> GetState(EBigShowType type) const;
    [[nodiscard]] bool IsFinalEntered() const { return m_finalEntered; }
    [[nodiscard]] std::size_t QueuedStageCount() const { return m_bigShowTypes.size(); }

    // Scene references.
    Handle<Transform> m_environmentRoot;
    Handle<Transform> m_modelRoot;
    std::vector<BigShowRoot> m_roots;
    std::vector<Handle<Transform>> m_goals;  // the floor marks, in walking order
    Handle<Transform> m_root;
    Handle<Transform> m_pelvisRoot;
    Vector4 m_rect{0.f};  // z and w: the height band of the rig's drag targets

    // Set once the finale has handed the music back: leaving then opens the wardrobe.
    bool m_playPreviousBGM = false;

private:
    [[nodiscard]] bool LoadConfig();
    void BuildEnvironment();
    void BuildPerformer();
    void InstallHooks();
    void BuildStateMachine();
    void OnAutoCompleteLevel(const EventArgs& args);
    // Changes the machine to the type's state, noting when that is the finale.
    void EnterState(EBigShowType type);

    static inline Handle<BigShowLevel> m_instance;

    std::optional<BigShowConfigData> m_bigShowConfigData;
    Handle<BigShowModel> m_bigShowModel;
    Handle<BigShowPose> m_bigShowPose;
    std::deque<EBigShowType> m_bigShowTypes;
    std::deque<BigShowAnimData> m_bigShowAnimDatas;
    std::optional<BigShowAnimData> m_currentAnimData;
    Handle<Transform> m_recordCamera;
    Handle<BigShowLightParticle> m_lightParticle;
    int m_goalIndex = 0;
    std::deque<std::string> m_InterstitialAdLocation;
    std::unique_ptr<StateMachine> m_stateMachine;
    EventHandle m_onAutoComplete;
    bool m_finalEntered = false;
    bool m_nextFunnelSent = false;
};
