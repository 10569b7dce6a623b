#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class Image;

// The pose stage's match bar: it fills towards the match at a bounded speed.
class BigShowPoseProgressUI : public Component {
public:
    static constexpr float FillSpeed = 2.f;  // of the whole bar per second

    void OnEnable() override;
    void Update() override;

    void SetProgress(float progress) { m_targetProgress = progress; }
    [[nodiscard]] float CurrentProgress() const { return m_currentProgress; }

    Handle<Image> m_progress;
    float m_targetProgress = 0.f;
    float m_currentProgress = 0.f;
};
