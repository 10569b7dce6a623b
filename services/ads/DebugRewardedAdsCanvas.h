#pragma once
#include "engine/scene/Component.h"

#include <functional>

// The debug stand-in for the publisher's rewarded-video screen: one button grants the reward, the
// other declines it; either closes the canvas.
class DebugRewardedAdsCanvas : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/DebugRewardedAdsCanvas";
    static constexpr const char* OBJECT_NAME = "DebugRewardedAdsCanvas";

    std::function<void(bool shouldReward)> OnResultAction;

    void ClickReward(bool shouldReward);
};
