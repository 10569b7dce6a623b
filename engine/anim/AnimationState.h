#pragma once
#include "engine/anim/AnimationClip.h"

#include <memory>
#include <string>

// The playback of one named clip of a legacy Animation: its time, speed and wrap mode, and whether
// it plays. A negative speed runs it backwards from where it is; speed 0 holds the pose and it
// stays playing. A Once state that passes either end stops there and keeps that pose.
class AnimationState {
public:
    AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

    [[nodiscard]] const std::string& GetName() const { return m_name; }
    [[nodiscard]] const std::shared_ptr<AnimationClip>& GetClip() const { return m_clip; }

    [[nodiscard]] float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }
    [[nodiscard]] float GetTime() const { return m_time; }
    void SetTime(float time) { m_time = time; }
    [[nodiscard]] float GetNormalizedTime() const;  // time / length; 0 for a clip without length
    void SetNormalizedTime(float normalizedTime);
    [[nodiscard]] float GetLength() const { return m_clip->GetLength(); }
    [[nodiscard]] bool IsEnabled() const { return m_enabled; }  // playing
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    [[nodiscard]] EWrapMode GetWrapMode() const { return m_wrapMode; }  // the clip's unless set
    void SetWrapMode(EWrapMode wrapMode) { m_wrapMode = wrapMode; }

    // Moves the time on by deltaTime at this state's speed; true when a Once state reached the end
    // it runs towards (its time then stays on that end).
    bool Advance(float deltaTime);
    void Rewind() { m_time = 0.0f; }

private:
    std::string m_name;
    std::shared_ptr<AnimationClip> m_clip;
    float m_speed = 1.0f;
    float m_time = 0.0f;
    bool m_enabled = false;
    EWrapMode m_wrapMode;
};
