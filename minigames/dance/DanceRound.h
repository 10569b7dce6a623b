#pragma once
#include "engine/core/Handle.h"
#include "services/config/MiniDanceConfigData.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class DanceScreen;
class GameObject;
class MiniGame_Dance_HandTrail;
class Object;

// The judging and scoring of one rhythm dance, shared by the mini-game and the show's dance stage:
// hearts, score, the alternating jump blends, the next dance clip and the hand trails. The owner
// says how the dancer moves and what a tap's outcome leads to.
class DanceRound {
public:
    static constexpr float Dance_ANIM_TIME = 2.474f;  // seconds of dancing between two jumps
    static constexpr float JUMP_ANIM_TIME = 0.967f;   // seconds of one jump
    static constexpr float BeatSeconds = Dance_ANIM_TIME + JUMP_ANIM_TIME;
    static constexpr float JumpCrossFade = 0.1f;
    static constexpr float PoolCrossFade = 0.05f;      // from one dance clip to the next
    static constexpr float EnterPoolCrossFade = 0.3f;  // into the dance clips from anything else
    static constexpr float TrailSeconds = 1.f;
    static inline const std::array<std::string, 3> MissAudioName{"Audio/miss_1", "Audio/miss_2", "Audio/miss_3"};
    static inline const std::string HappyFace = "face_happy";
    static inline const std::string SadFace = "girl_face_sad";
    static inline const std::string HighJump = "JumpHigh";
    static inline const std::string LowJump = "JumpLow";
    static inline const std::string BlendParameter = "BlendIndex";

    // How the dancer answers, and what differs between the dances.
    struct Performer {
        std::function<void(const std::string& state, float seconds)> crossFade;
        std::function<void(const std::string& parameter, float value)> setFloat;
        std::function<void(const std::string& clip)> playFace;
    };
    struct Rules {
        std::string coolJump = LowJump;
        bool shakeCameraOnMiss = true;
    };
    enum class Outcome { Ignored, Missed, Failed, Hit, Won };

    DanceRound() = default;
    DanceRound(Performer performer, Rules rules) : m_performer(std::move(performer)), m_rules(std::move(rules)) {}

    // Loads the dance configuration; a missing one keeps the defaults. Returns false when missing.
    bool LoadConfig(const std::string& operation);
    // Hearts full, score 0 at `pointsPerHit` a hit; the dance is on.
    void Reset(int pointsPerHit);
    // Copies of the hand trail under her two hands, hidden.
    void AttachHandTrails(GameObject& dancer, const std::string& operation);

    // Judges a tap at circle scale `value` and plays its answer; the jump's change to the next
    // clip and the trails' fading are timed on `timerOwner`. Ignored once the dance is over.
    Outcome HandleTap(float value, DanceScreen* screen, const Object& timerOwner);
    // The dance is over (won or lost); later taps are ignored.
    void EndDance() { m_gameEnd = true; }
    // The next dance clip, unless the dance is over.
    void ChangeToNextDance();
    // The next dance clip even when the dance is over (the closing dance).
    void CrossFadeToNextDance();
    void PlayFace(const std::string& clip) const;
    void ShowTrails(bool withFx) const;
    void HideTrails() const;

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
    [[nodiscard]] MiniGame_Dance_HandTrail* LeftHandTrail() const { return m_leftHandTrail.Get(); }
    [[nodiscard]] MiniGame_Dance_HandTrail* RightHandTrail() const { return m_rightHandTrail.Get(); }

private:
    void Jump(const std::string& state, int& previousIndex);
    // Adds a hit's points; true when that fills the bar and wins.
    bool AddProgress(DanceScreen* screen);

    Performer m_performer;
    Rules m_rules;
    MiniDanceConfigData m_miniDanceConfig;
    int m_life = 0;
    int m_progress = 0;
    int m_addScore = 0;
    bool m_gameEnd = false;
    int m_previousPerfectIndex = -1;
    int m_previousCoolIndex = -1;
    std::vector<std::string> m_list;
    std::string m_currentAnimName;
    Handle<MiniGame_Dance_HandTrail> m_leftHandTrail;
    Handle<MiniGame_Dance_HandTrail> m_rightHandTrail;
};
