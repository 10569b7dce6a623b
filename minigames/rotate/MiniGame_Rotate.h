#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "minigames/rotate/eMiniGameState.h"

#include <array>
#include <string>
#include <vector>

class Animation;
class Animator;
class MiniRotateUI;
class RigidBody;
class Transform;

// The pirouette: the first touch starts her turning; while the player holds the joystick she spins
// across the stage, steered onto floor marks, and grows dizzier every frame. Reaching the marks
// wins (three stars, two when she was quite dizzy); full dizziness makes her collapse and the level
// starts again.
class MiniGame_Rotate : public Component {
public:
    static inline int NEED_COMPLETE_TIMES = 2;  // marks to hit; set again whenever a mark is chosen
    static constexpr int ANIM_FRAME_RATE = 30;
    static constexpr float DIZZNESS_RATIO = 0.002f;  // dizziness added per held frame
    static constexpr float MOVE_RATIO = 1.3f;        // her speed, units per second
    static constexpr float DizzyStarsAbove = 0.7f;   // a win above this dizziness gives two stars
    static constexpr int HitTestEveryFrames = 10;
    static constexpr float HitDistanceSquared = 0.01f;
    static constexpr float MinX = -1.2f;
    static constexpr float MaxX = 1.f;
    static constexpr float MaxAbsZ = 1.5f;
    static constexpr float CollapseToReplay = 2.f;
    static constexpr float WinStarsSeconds = 4.f;
    static constexpr float WinCoinsSeconds = 3.f;
    static constexpr int CoinDisplayLevel = 9;  // the level whose coin display stays up
    static inline const std::string START_TIP = "HOLD & DRAG TO PIROUETTE!";
    static inline const std::string GIRL_RES = "girlModel/girl_rotate";
    static inline const std::string SCENE_NAME = "Mini_Rotate";

    [[nodiscard]] static MiniGame_Rotate* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

    [[nodiscard]] eMiniGameState State() const { return _state; }
    // A different phase plays its clip.
    void SetState(eMiniGameState state);
    void PlayAnim(eMiniGameState state);
    void PlayAnim();
    // How long the phase's clip runs, from the clip ends at 30 frames per second. The first phase
    // has no clip of its own: asking for it is a programming error and throws.
    [[nodiscard]] float GetAnimTime(eMiniGameState state) const;
    void SetPlaySpeed(float speed);

    void LoadModels();
    void SetRandomTargetPos();
    void ChangeDizziness(bool adding);
    void MovePlayer();
    void CheckWin();
    // Wins at once with the stars the current dizziness gives, unless the level has already ended.
    void Win();
    void Replay();

    [[nodiscard]] bool IsWin() const { return isWin; }
    [[nodiscard]] bool IsCollapsing() const { return m_collapsing; }
    [[nodiscard]] float Dizziness() const { return dizziness; }
    [[nodiscard]] int CompleteTimes() const { return completeTimes; }
    [[nodiscard]] int Stars() const { return m_stars; }
    [[nodiscard]] Transform* Dancer() const { return m_girl.Get(); }
    [[nodiscard]] Vector3 TargetPosition() const;

    Handle<Transform> player;
    Handle<MiniRotateUI> ui;
    Handle<Transform> target;
    Handle<Transform> goal;
    std::vector<Vector3> goals;
    Vector3 m_singleGoals{0.f};
    Vector3 m_startGoals{0.f};
    Handle<Transform> cam;
    Handle<Transform> modelRoot;
    Handle<Transform> environmentRoot;
    std::vector<Handle<RigidBody>> rigids;
    std::array<int, 4> endFrames{0, 12, 82, 95};

private:
    void HideMenuScreens();
    void HandleInput();
    void StartSpinning();
    void ChangeToRotate();
    void Collapse();
    void TurnMark();
    void SetKinematic(bool kinematic);
    void OnAutoCompleteLevel(const EventArgs& args);
    Routine WinRoutine();
    [[nodiscard]] bool IsClosestNodeLevel() const;

    static inline Handle<MiniGame_Rotate> m_instance;

    eMiniGameState _state = eMiniGameState::def;
    Handle<Transform> m_girl;
    Handle<Animation> anim;
    Handle<Animator> m_animator;
    EventHandle m_onAutoComplete;
    float dizziness = 0.f;
    bool m_win = false;
    int frames = 0;
    bool isWin = false;
    bool m_collapsing = false;
    int completeTimes = 0;
    int m_stars = 0;
};
