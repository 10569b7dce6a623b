#pragma once
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {
class AnimationSystem;
}

// Legacy clip playback: named clips, each with its own AnimationState. In the animation phase of
// each frame every playing state moves on by the frame's game time and poses the objects below
// this one; a disabled component is neither moved on nor sampled, so other code may move those
// objects meanwhile. Play does not restart a clip that is still playing.
class Animation final : public Component {
public:
    // Under the clip's own name, or under `name`; a clip added again under a name replaces the old.
    void AddClip(std::shared_ptr<AnimationClip> clip);
    void AddClip(std::shared_ptr<AnimationClip> clip, std::string name);
    [[nodiscard]] std::shared_ptr<AnimationClip> GetClip(std::string_view name) const;  // null when absent
    [[nodiscard]] bool HasClip(std::string_view name) const;
    [[nodiscard]] int GetClipCount() const { return static_cast<int>(m_states.size()); }
    [[nodiscard]] std::shared_ptr<AnimationClip> GetDefaultClip() const;  // the first added
    // Plays the default clip whenever the component is enabled on an active object and nothing plays.
    void SetPlayAutomatically(bool playAutomatically) { m_playAutomatically = playAutomatically; }
    [[nodiscard]] bool GetPlayAutomatically() const { return m_playAutomatically; }

    // Stops every other clip; one that is not playing starts from its beginning. False (and a log
    // line) for an unknown name.
    bool Play(std::string_view name);
    bool Play();  // the default clip
    void Stop();  // every clip, each rewound; the pose stays as it is
    void Stop(std::string_view name);
    [[nodiscard]] bool IsPlaying() const;
    [[nodiscard]] bool IsPlaying(std::string_view name) const;
    // Poses the objects now as the playing clips show them at their current times.
    void Sample();
    [[nodiscard]] AnimationState* GetState(std::string_view name);  // null when absent
    [[nodiscard]] const AnimationState* GetState(std::string_view name) const;

    void Awake() override;
    void OnEnable() override;

private:
    friend class engine::detail::AnimationSystem;
    void Advance(float deltaTime);
    void SampleState(const AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_states;  // stable addresses for GetState
    bool m_playAutomatically = false;
    bool m_autoPlayDue = false;
};
