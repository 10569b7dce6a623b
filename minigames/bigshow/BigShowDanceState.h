#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "minigames/bigshow/BigShowState.h"
#include "minigames/dance/DanceRound.h"
#include "services/config/ConfigAssetEnums.h"

class BigShowDanceUI;
class BigShowLevel;
class BigShowModel;
class Camera;

// The show's dance: the rhythm dance danced by the performer on the show's stage. No start
// button (the count-down starts as the stage begins, over the show's music), fifty points a hit,
// the high jump for every good tap and no camera shake. A full bar moves the show on; losing the
// last heart opens a panel to restart the show or dance again at once.
class BigShowDanceState : public BigShowState {
public:
    static constexpr int PointsPerHit = 50;
    static constexpr int CountDownFrom = 3;
    static constexpr float WinDelay = 0.7f;
    static constexpr float ClosingDanceSpeed = 0.7f;
    static constexpr float SadCrossFade = 0.3f;
    static constexpr float FailPanelDelay = 2.f;
    static constexpr float EndingWait = 1.f;
    static inline const std::string SadState = "girl_sad";
    static inline const std::string FailedPoint = "BigshowFailed";

    BigShowDanceState();

    [[nodiscard]] EBigShowType StateID() const override { return EBigShowType::Dance; }
    void Enter() override;
    void Execute() override;
    void Exit() override;

    // The dance again from its count-down: hearts full, bar empty, the performer back at her idle.
    void Replay();
    // The fail panel's "no thanks": the show starts over.
    void OnNothanksButton();
    // The fail panel's "re-jump": the dance again, the panel gone.
    void RvSucceed();
    void RvFail() {}
    // The judgement of a circle scale with the dance configuration.
    [[nodiscard]] EMiniDanceState GetMiniDanceState(float value) const;

    [[nodiscard]] const DanceRound& Round() const { return m_round; }
    [[nodiscard]] BigShowDanceUI* Screen() const { return m_ui.Get(); }
    [[nodiscard]] const Vector3& OriginPos() const { return m_originPos; }

private:
    [[nodiscard]] BigShowModel* Model() const;
    void MoveCamera();
    void SetUpScreen();
    void LoadConfig();
    void HandleDanceTrigger();
    void HandleButtonClickTrigger(float value);
    void Win();
    void Fail();
    Routine BeatRoutine();
    Routine EndingRoutine();

    DanceRound m_round;
    Handle<Camera> m_camera;
    Handle<BigShowDanceUI> m_ui;
    Vector3 m_originPos{0.f};  // this stage's camera offset from the performer, taken at its first camera move
};
