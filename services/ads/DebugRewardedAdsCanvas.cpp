#include "services/ads/DebugRewardedAdsCanvas.h"

#include "engine/scene/GameObject.h"

// Hidden first: the result may show the canvas again for the next video or drop the request that
// made it, and this object is not touched after it.
void DebugRewardedAdsCanvas::ClickReward(bool shouldReward)
{
    GetGameObject().SetActive(false);
    if (auto action = OnResultAction) {
        action(shouldReward);
    }
}
