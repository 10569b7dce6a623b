#include "services/ads/DebugInterstitialCanvas.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void DebugInterstitialCanvas::Start()
{
    if (Button* button = GetGameObject().GetComponentInChildren<Button>(true)) {
        button->OnClick().AddListener(*this, [this] { Close(); });
    }
}

// Hidden first: the action may show the canvas again for the next interstitial, and this object
// is not touched after it.
void DebugInterstitialCanvas::Close()
{
    GetGameObject().SetActive(false);
    if (auto action = OnResultAction) {
        action();
    }
}
