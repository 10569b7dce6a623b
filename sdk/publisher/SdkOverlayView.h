#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "sdk/publisher/ConsentStore.h"
#include "sdk/publisher/SdkDialog.h"

#include <functional>
#include <optional>
#include <vector>

class GameObject;
class RectTransform;
class RewardedVideoOverlay;
class Text;

// The stand-in's modal layers as interface objects on a canvas above all others (sorting order
// 30000), kept across scene loads: a blocker over the whole screen that takes every pointer, a
// panel with its title, the video's progress bar, a "Close" button and, in the privacy dialog, one
// button per consent state. Built on first use (again if something destroyed it) and hidden while
// nothing is open.
class SdkOverlayView {
public:
    SdkOverlayView(std::function<void()> onClose, std::function<void(EConsentState)> onPick);

    // Shows the video when there is one, else the dialog when there is one, else nothing.
    void Sync(const RewardedVideoOverlay* video, const std::optional<SdkDialog>& dialog, Vector2 screenSize);

    [[nodiscard]] GameObject* Root() const { return m_root.Get(); }

private:
    void Build(Vector2 screenSize);

    std::function<void()> m_onClose;
    std::function<void(EConsentState)> m_onPick;
    Handle<GameObject> m_root;
    Handle<Text> m_title;
    Handle<GameObject> m_bar;
    Handle<RectTransform> m_fill;
    float m_barWidth = 0.f;
    std::vector<Handle<GameObject>> m_consentButtons;
};
