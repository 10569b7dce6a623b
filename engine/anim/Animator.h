#pragma once
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Component.h"

#include <limits>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class AnimatorStateBehaviour;
class Avatar;

namespace engine::detail {
class AnimatorLayerPlayer;
class AnimatorPose;
}  // namespace engine::detail

// Plays a controller's states on the objects below its own: the engine updates every enabled
// animator on an active object in the animation phase of each frame, seen or not. Enabling it or
// activating its object restarts every layer at its default state; the pose shows in the next
// update. State changes asked for between updates take effect at once for the state queries and
// show in the pose at the next update; Update(0) poses it now.
class Animator final : public Component {
public:
    static constexpr float KeepTime = -std::numeric_limits<float>::infinity();

    Animator();
    ~Animator() override;

    // Resets states and parameters; the speed stays. Also takes an AnimatorOverride.
    void SetController(std::shared_ptr<AnimatorController> controller);
    [[nodiscard]] const std::shared_ptr<AnimatorController>& GetController() const { return m_controller; }
    void SetAvatar(std::shared_ptr<Avatar> avatar);
    [[nodiscard]] const std::shared_ptr<Avatar>& GetAvatar() const { return m_avatar; }

    // Layer -1 is the first layer that has the state. With KeepTime a state already playing goes
    // on where it is and another starts from its beginning.
    void Play(std::string_view state, int layer = -1, float normalizedTime = KeepTime);
    void PlayInFixedTime(std::string_view state, int layer = -1, float fixedTime = KeepTime);
    // The duration is a fraction of the length of the state playing now.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = -1);
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = -1);

    void SetFloat(std::string_view name, float value);
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetTrigger(std::string_view name);  // stays set until a transition uses it
    void ResetTrigger(std::string_view name);

    [[nodiscard]] int GetLayerCount() const;
    void SetLayerWeight(int layer, float weight);  // the first layer always counts fully
    [[nodiscard]] float GetLayerWeight(int layer) const;
    [[nodiscard]] float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = speed; }

    [[nodiscard]] AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    [[nodiscard]] std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

    using Component::Update;
    // Moves every layer on by deltaTime seconds (times the speed), runs the state behaviours and
    // writes the pose.
    void Update(float deltaTime);

    void Awake() override;
    void OnEnable() override;

private:
    using BehaviourList = std::vector<std::unique_ptr<AnimatorStateBehaviour>>;

    [[nodiscard]] int ResolveLayer(std::string_view operation, std::string_view state, int layer, int& stateIndex) const;
    [[nodiscard]] bool IsLayer(std::string_view operation, int layer) const;
    [[nodiscard]] int Parameter(std::string_view operation, std::string_view name, EAnimatorParameterType type) const;
    void SetParameter(std::string_view operation, std::string_view name, EAnimatorParameterType type, float value);
    [[nodiscard]] float GetParameter(std::string_view operation, std::string_view name, EAnimatorParameterType type) const;
    void Restart();
    void CreateBehaviours();
    // False when a behaviour replaced the controller, which ends this update.
    bool DispatchEvents(int layer);
    enum class ECallback { Enter, Update, Exit };
    bool Notify(int layer, int state, const AnimatorStateInfo& info, ECallback callback);
    void WritePose();

    std::shared_ptr<AnimatorController> m_controller;
    std::shared_ptr<Avatar> m_avatar;
    float m_speed = 1.0f;
    std::vector<float> m_parameters;
    std::vector<float> m_layerWeights;
    std::vector<engine::detail::AnimatorLayerPlayer> m_players;
    std::vector<std::vector<BehaviourList>> m_behaviours;  // [layer][state]
    std::unique_ptr<engine::detail::AnimatorPose> m_pose;
    mutable std::set<std::string, std::less<>> m_warned;   // names already reported missing
};
