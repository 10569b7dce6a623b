#pragma once
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

enum class ELoopType { Restart, Yoyo };

namespace engine::detail {

// One tween as the tween system steps it. The handle (Tween) only points here.
struct TweenState {
    // Every owner must be alive for the tween to go on; when one dies it ends without callbacks.
    std::vector<std::shared_ptr<LifeToken>> owners;
    // The objects (components stand for their object) that Tween::Kill and IsTweening match.
    std::vector<InstanceId> targets;

    float duration = 0.f;
    double delayLeft = 0.0;
    double elapsed = 0.0;  // since the delay ended, over all loops
    int loops = 1;         // -1: endless
    ELoopType loopType = ELoopType::Restart;
    Ease ease = Ease::OutQuad;
    std::function<float(float)> curve;  // replaces the ease when set
    bool ignoreTimeScale = false;
    bool paused = false;
    bool started = false;   // the delay ended and the start values were read
    bool finished = false;  // completed or killed
    std::int64_t createdFrame = 0;

    std::function<void()> readStart;     // target tweens read their "from" values here
    std::function<void(float)> apply;    // eased progress, 0 at the start and 1 at the end
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    [[nodiscard]] bool OwnersAlive() const;
    [[nodiscard]] bool Matches(InstanceId target) const;
};

// The object a kill by target compares: a component stands for its object.
[[nodiscard]] InstanceId TweenTargetId(const Object& object);

}  // namespace engine::detail
