#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
#include "minigames/dance/DanceRound.h"
#include "services/config/MiniDanceConfigData.h"

#include <array>
#include <string>
#include <vector>

class Animation;
class Animator;
class GameObject;
class MiniDanceUI;
class MiniGame_Dance_HandTrail;
class Transform;

// The rhythm dance: after a 3-2-1 count-down a circle closes around the tap button at a steady beat;
// a tap is judged by the circle's scale at that moment. Perfect and Cool make her jump and fill the
// score bar, a Miss costs a heart. A full bar wins (a star per heart left); losing every heart
// plays the level again.
class MiniGame_Dance : public Component {
public:
    static constexpr float Dance_ANIM_TIME = DanceRound::Dance_ANIM_TIME;
    static constexpr float JUMP_ANIM_TIME = DanceRound::JUMP_ANIM_TIME;
    static constexpr float BeatSeconds = DanceRound::BeatSeconds;
    static constexpr int CountDownFrom = 3;
    static constexpr float JumpCrossFade = DanceRound::JumpCrossFade;
    static constexpr float SadCrossFade = 0.3f;
    static constexpr float TrailSeconds = DanceRound::TrailSeconds;
    static constexpr float WinDelay = 0.7f;
    static constexpr float ClosingDanceSpeed = 0.7f;
    static constexpr float FailToRetry = 2.f;
    static constexpr float EndingWait = 1.f;
    static constexpr float EndingStarsSeconds = 4.f;
    static constexpr float EndingCoinsSeconds = 3.f;
    static inline const std::array<std::string, 3>& MissAudioName = DanceRound::MissAudioName;
    static inline const std::string DANCE_TRIGGER = "DanceTrigger";
    static inline const std::string MUSIC = "Audio/minigame_music";
    static inline const std::string FINISH_TIMES_KEY = "DanceFinishTimes";
    static inline const std::string SadState = "girl_sad";

    [[nodiscard]] static MiniGame_Dance* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Starts the count-down and then the beat (the start button).
    void GameStart();
    // Shows one circle.
    void HandleDanceTrigger(const EventArgs& args);
    // Judges a tap at the circle's scale `value`; ignored once the dance is over.
    void HandleButtonClickTrigger(float value);
    // A random name of the dance clips other than `currentName`.
    [[nodiscard]] std::string GetNextPlayAnimName(const std::string& currentName) { return m_round.GetNextPlayAnimName(currentName); }
    // 0 or 1 at random at first (`previousIndex` -1), then always the other one.
    [[nodiscard]] static int RandomIndex(int previousIndex) { return DanceRound::RandomIndex(previousIndex); }

    [[nodiscard]] const MiniDanceConfigData& Config() const { return m_round.Config(); }
    [[nodiscard]] const std::string& CurrentAnimName() const { return m_round.CurrentAnimName(); }
    void SetCurrentAnimName(std::string name) { m_round.SetCurrentAnimName(std::move(name)); }
    [[nodiscard]] int Life() const { return m_round.Life(); }
    [[nodiscard]] int Progress() const { return m_round.Progress(); }
    [[nodiscard]] int AddScore() const { return m_round.AddScore(); }
    [[nodiscard]] bool IsGameEnd() const { return m_round.IsGameEnd(); }
    [[nodiscard]] int PreviousPerfectIndex() const { return m_round.PreviousPerfectIndex(); }
    [[nodiscard]] int PreviousCoolIndex() const { return m_round.PreviousCoolIndex(); }
    [[nodiscard]] GameObject* Dancer() const { return m_girl.Get(); }
    [[nodiscard]] Animator* GirlAnimator() const { return m_girlAnimator.Get(); }
    [[nodiscard]] MiniGame_Dance_HandTrail* LeftHandTrail() const { return m_round.LeftHandTrail(); }
    [[nodiscard]] MiniGame_Dance_HandTrail* RightHandTrail() const { return m_round.RightHandTrail(); }

    Handle<Transform> m_environmentRoot;
    Handle<Transform> m_characterRoot;
    Handle<MiniDanceUI> m_ui;

private:
    void InitSetUp();
    void LoadConfig();
    void LoadEnvironment();
    void LoadDancer();
    void InitScreen();
    void EndDance();
    void Win();
    void Fail();
    void OnAutoCompleteLevel(const EventArgs& args);
    Routine BeatRoutine();
    Routine EndingRoutine();
    Routine FailRoutine();

    static inline Handle<MiniGame_Dance> m_instance;

    DanceRound m_round;
    Handle<GameObject> m_girl;
    Handle<Animator> m_girlAnimator;
    Handle<Animation> m_face;
    int m_danceCompleteTimes = 0;
    EventHandle m_onDanceTrigger;
    EventHandle m_onAutoComplete;
};
