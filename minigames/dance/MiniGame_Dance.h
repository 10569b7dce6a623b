#pragma once
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"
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
    static constexpr float Dance_ANIM_TIME = 2.474f;  // seconds of dancing between two jumps
    static constexpr float JUMP_ANIM_TIME = 0.967f;   // seconds of one jump
    static constexpr float BeatSeconds = Dance_ANIM_TIME + JUMP_ANIM_TIME;
    static constexpr int CountDownFrom = 3;
    static constexpr float JumpCrossFade = 0.1f;
    static constexpr float PoolCrossFade = 0.05f;   // from one dance clip to the next
    static constexpr float EnterPoolCrossFade = 0.3f;  // into the dance clips from anything else
    static constexpr float SadCrossFade = 0.3f;
    static constexpr float TrailSeconds = 1.f;
    static constexpr float WinDelay = 0.7f;
    static constexpr float ClosingDanceSpeed = 0.7f;
    static constexpr float FailToRetry = 2.f;
    static constexpr float EndingWait = 1.f;
    static constexpr float EndingStarsSeconds = 4.f;
    static constexpr float EndingCoinsSeconds = 3.f;
    static inline const std::array<std::string, 3> MissAudioName{"Audio/miss_1", "Audio/miss_2", "Audio/miss_3"};
    static inline const std::string DANCE_TRIGGER = "DanceTrigger";
    static inline const std::string MUSIC = "Audio/minigame_music";
    static inline const std::string FINISH_TIMES_KEY = "DanceFinishTimes";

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
    [[nodiscard]] std::string GetNextPlayAnimName(const std::string& currentName);
    // 0 or 1 at random at first (`previousIndex` -1), then always the other one.
    [[nodiscard]] static int RandomIndex(int previousIndex);

    [[nodiscard]] const MiniDanceConfigData& Config() const { return m_miniDanceConfig; }
    [[nodiscard]] const std::string& CurrentAnimName() const { return m_currentAnimName; }
    void SetCurrentAnimName(std::string name) { m_currentAnimName = std::move(name); }
    [[nodiscard]] int Life() const { return m_life; }
    [[nodiscard]] int Progress() const { return m_progress; }
    [[nodiscard]] int AddScore() const { return m_addScore; }
    [[nodiscard]] bool IsGameEnd() const { return m_gameEnd; }
    [[nodiscard]] int PreviousPerfectIndex() const { return m_previousPerfectIndex; }
    [[nodiscard]] int PreviousCoolIndex() const { return m_previousCoolIndex; }
    [[nodiscard]] GameObject* Dancer() const { return m_girl.Get(); }
    [[nodiscard]] Animator* GirlAnimator() const { return m_girlAnimator.Get(); }
    [[nodiscard]] MiniGame_Dance_HandTrail* LeftHandTrail() const { return m_leftHandTrail.Get(); }
    [[nodiscard]] MiniGame_Dance_HandTrail* RightHandTrail() const { return m_rightHandTrail.Get(); }

    Handle<Transform> m_environmentRoot;
    Handle<Transform> m_characterRoot;
    Handle<MiniDanceUI> m_ui;

private:
    void InitSetUp();
    void LoadConfig();
    void LoadEnvironment();
    void LoadDancer();
    void InitScreen();
    [[nodiscard]] Handle<MiniGame_Dance_HandTrail> AttachHandTrail(GameObject& dancer, const char* bone);
    void Jump(const std::string& state, int& previousIndex);
    void ShowTrails(bool withFx);
    void HideTrails();
    void AddProgress();
    void PlayFace(const std::string& clip);
    // The next dance clip, unless the dance is over.
    void ChangeToNextDance();
    void CrossFadeToNextDance();
    void EndDance();
    void Win();
    void Fail();
    void OnAutoCompleteLevel(const EventArgs& args);
    Routine BeatRoutine();
    Routine EndingRoutine();
    Routine FailRoutine();

    static inline Handle<MiniGame_Dance> m_instance;

    MiniDanceConfigData m_miniDanceConfig;
    int m_life = 0;
    int m_progress = 0;
    Handle<GameObject> m_girl;
    Handle<Animator> m_girlAnimator;
    Handle<Animation> m_face;
    Handle<MiniGame_Dance_HandTrail> m_leftHandTrail;
    Handle<MiniGame_Dance_HandTrail> m_rightHandTrail;
    std::vector<std::string> m_list;
    std::string m_currentAnimName;
    bool m_gameEnd = false;
    int m_previousPerfectIndex = -1;
    int m_previousCoolIndex = -1;
    int m_danceCompleteTimes = 0;
    int m_addScore = 0;
    EventHandle m_onDanceTrigger;
    EventHandle m_onAutoComplete;
};
