#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/tween/TweenState.h"

#include <memory>
#include <vector>

namespace engine::detail {

// Steps every live tween in the tween phase, on scaled time or, when asked, unscaled time. A tween
// made in frame N takes its first step in frame N + 1; tweens made or killed inside callbacks take
// effect after the step.
class TweenSystem final : public EngineSystem {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    static TweenSystem& Current();

    void Add(std::shared_ptr<TweenState> tween);
    void OnTweens() override;

    int KillTarget(InstanceId target, bool complete);
    [[nodiscard]] bool IsTweening(InstanceId target) const;
    [[nodiscard]] int ActiveCount() const;

    // Ends one tween: with `complete` it jumps to the end and completes first.
    static void Kill(TweenState& tween, bool complete);

private:
    static void Step(TweenState& tween);

    std::vector<std::shared_ptr<TweenState>> m_tweens;
};

}  // namespace engine::detail
