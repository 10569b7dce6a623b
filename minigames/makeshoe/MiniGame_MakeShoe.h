#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "minigames/makeshoe/eShoeAnim.h"

#include <array>
#include <string>
#include <vector>

class Animation;
class Animator;
class CamShake;
class GameObject;
class MeshRenderer;
class MiniMakeShoeUI;
class ParticleSystem;
class Transform;
struct Items_Data;

// The pointe-shoe level: the player chooses a shoe, breaks and bends it in by holding the screen
// (three holds), chooses a cutter and cuts the insole, chooses an elastic and sews it on. One
// routine runs the steps in order; each frame turns a held finger into progress of the hold step in
// play and runs the step's clips forwards, backwards or to a stop.
class MiniGame_MakeShoe : public Component {
public:
    static constexpr int ANIM_FRAME_RATE = 30;
    static constexpr float TIME_TICK = 3.f;  // seconds after a lift before the tip shows again
    static inline const std::array<std::string, 2> matStr{"mat/shoes_bg_ground_01", "mat/shoes_bg_ground_02"};
    static inline const std::string FinishTimesKey = "MakeShoeFinishTimes";
    static inline const std::string PracticeKey = "Make_Shoe_Practice";
    static inline const std::string HandTemplate = "shoes/shoeshand";
    static inline const std::string AutoCompleteEvent = "AutoCompleteLevel";
    static inline const std::string InterstitialPoint = "ShoesComplete";

    // The last frame of each step's clip on one time line, 0 to `complete`.
    static constexpr std::array<int, 11> endFrames{0, 32, 62, 98, 141, 164, 189, 226, 249, 315, 460};
    // Frames to wait once a hold step is complete.
    static constexpr std::array<float, 12> endFramesInAdvance{0, 9, 0, 4, 4, 0, 24, 0, 0, 0, 0, 0};
    static constexpr std::array<float, 12> animPlaySpeeds{1, 1, 1, 1, 1, 1, 0.5f, 1, 1, 1, 1, 1};

    [[nodiscard]] static MiniGame_MakeShoe* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The clip's duration of step `step` at the play speed of the step in play.
    [[nodiscard]] float GetAnimTime(eShoeAnim step) const;
    [[nodiscard]] static int ClipFrames(eShoeAnim step);

    void SelectShoe(int id);
    void SelectKnife(int id);
    void SelectElastic(int id);
    void PlayAnim(eShoeAnim anim);
    // Sets the clip speed of the step in play to its table speed times `factor` on every holder.
    void SetPlaySpeed(float factor);
    void CompleteParticle(int step);
    void RefreshProgress();
    void PlayEffect();
    void UpdateFx();

    [[nodiscard]] bool m_enableInput() const { return m_enableInputParam; }
    void m_enableInput(bool enabled);
    [[nodiscard]] bool First_MakePracticeText() const;

    [[nodiscard]] int CurrentStep() const { return m_currentStep; }
    [[nodiscard]] float CurrentProgress() const { return m_currentProg; }
    [[nodiscard]] bool HasWin() const { return hasWin; }
    [[nodiscard]] bool HasFinalEndBegun() const { return m_finalEndBegun; }
    [[nodiscard]] bool IsPressing() const { return m_isPressing; }
    [[nodiscard]] Animation* ShoeAnimation() const { return m_ani.Get(); }
    [[nodiscard]] Animation* ElasticAnimation() const { return tieAnim.Get(); }
    [[nodiscard]] int SelectedShoeId() const { return selectedShoeId; }
    [[nodiscard]] int SelectedBandageId() const { return selectedBandageId; }

    Handle<MiniMakeShoeUI> ui;
    Handle<Animation> camAni;
    Handle<CamShake> mainCam;
    Handle<GameObject> m_environment;
    Handle<GameObject> m_show;
    Handle<GameObject> m_girlShow;
    std::vector<Handle<ParticleSystem>> winnerParticle;
    Handle<Transform> m_shoeRoot;
    Handle<Transform> m_stitchRoot;
    Handle<Transform> m_finialShowCamera;
    Handle<MeshRenderer> m_groundMeshRender;
    Handle<GameObject> m_shoeShowParticle;

    Vector3 completeParticle1Pos{0.f};
    Vector3 completeParticle2Pos{0.f};

private:
    Routine StartMiniGame();
    Routine ChooseShoe();
    Routine PressShoe();
    Routine BreakShoe();
    // The hold steps' common course: the next step's tip, a lead-in, the hold until the progress is
    // full, then the pause after it; bending steps also shake the camera and burst when done.
    Routine HoldStep(float leadIn, float advanceSeconds, bool bending);
    Routine ChooseCut();
    Routine CutShoe();
    Routine ChooseBandage();
    Routine PlayStitch();
    Routine PlayTransition(eShoeAnim anim);
    Routine PlayFinalShow();
    Routine ShowUseShoeButton();
    Routine FinalEnd();
    Routine WaitForConfirm();

    void ResetCameraDir();
    void InitGround();
    void SelctShoeHand();
    [[nodiscard]] Transform* ShoeModel() const;
    [[nodiscard]] bool IsBendingStep() const;
    [[nodiscard]] bool IsCutOrSewStep() const;
    [[nodiscard]] bool IsProgressComplete() const;
    void SetShaking(bool shaking);
    void StopVibration();
    void OnAutoCompleteLevel(const EventArgs& args);

    static inline Handle<MiniGame_MakeShoe> m_instance;

    int m_currentStep = 0;
    float m_currentProg = 0.f;
    Handle<Animation> m_ani;
    Handle<GameObject> m_shoeHand;
    Handle<Animation> m_shoeHandAnim;
    Handle<Animation> tieAnim;
    Handle<Transform> m_sawRoot;
    int selectedShoeId = 0;
    int selectedBandageId = 0;
    bool m_hasConfirm = false;
    int m_makeShoeTimes = 0;
    bool enableAddProgress = false;
    bool m_enableInputParam = false;
    bool m_previousInputParam = false;
    bool m_isPressing = false;
    bool pressed = false;
    bool isPlaying = false;
    float m_timeTick = 0.f;
    std::vector<Handle<ParticleSystem>> m_particles;
    bool hasWin = false;
    bool m_finalEndBegun = false;
    EventHandle m_onAutoComplete;
};
