/*
 * Moves one clip's playback time by speed, stopping a Once state at the end it runs towards,
 * holding Clamp within the clip and letting Loop and PingPong time run on unwrapped.
 */
#include "engine/anim/AnimationState.h"

#include "engine/math/Math.h"

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : m_name(std::move(name)), m_clip(std::move(clip)), m_wrapMode(m_clip->GetWrapMode())
{
}

float AnimationState::GetNormalizedTime() const
{
    const float length = GetLength();
    return length > 0.0f ? m_time / length : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalizedTime) { m_time = normalizedTime * GetLength(); }

bool AnimationState::Advance(float deltaTime)
{
    m_time += deltaTime * m_speed;
    const float length = GetLength();
    switch (m_wrapMode) {
    case EWrapMode::Once:
        // The sign of the speed picks the end to test, so a reversed state starting exactly at
        // length is not taken for finished.
        if (m_speed > 0.0f && m_time >= length) {
            m_time = length;
            return true;
        }
        if (m_speed < 0.0f && m_time <= 0.0f) {
            m_time = 0.0f;
            return true;
        }
        return false;
    case EWrapMode::Clamp:
        m_time = Math::Clamp(m_time, 0.0f, length);
        return false;
    // At length 2, a step of 0.2 from 1.9 leaves 2.1.
    case EWrapMode::Loop:
    case EWrapMode::PingPong:
        break;
    }
    return false;
}
