#pragma once

// The templates of the two debug advert screens, "Prefabs/DebugInterstitialsCanvas" and
// "Prefabs/DebugRewardedAdsCanvas".
void RegisterDebugAdsCanvasTemplates();
