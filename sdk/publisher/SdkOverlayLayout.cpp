/*
 * Works out where the modal layers put their parts, as plain arithmetic with no stored state. Both
 * entry points start from one shared frame of blocker, panel, title and close button, then add
 * what is their own: the bar for a video, the row of choices for the privacy dialog.
 */
#include "sdk/publisher/SdkOverlayLayout.h"

#include <algorithm>

namespace {

constexpr float PanelWidth = 600.f;
constexpr float PanelHeight = 380.f;
constexpr float Margin = 40.f;
constexpr float ButtonHeight = 70.f;

SdkOverlayLayout Frame(Vector2 screenSize)
{
    SdkOverlayLayout layout;
    layout.screen = Rect{0.f, 0.f, screenSize.x, screenSize.y};
    // The width gives way on a screen narrower than 600; the height is fixed.
    const float width = std::min(PanelWidth, screenSize.x);
    layout.panel = Rect{(screenSize.x - width) * 0.5f, (screenSize.y - PanelHeight) * 0.5f, width, PanelHeight};
    layout.title = Vector2(layout.panel.Center().x, layout.panel.y + PanelHeight - 60.f);
    const float closeWidth = 200.f;
    layout.closeButton = Rect{layout.panel.Center().x - closeWidth * 0.5f, layout.panel.y + Margin, closeWidth, ButtonHeight};
    return layout;
}

}  // namespace

SdkOverlayLayout SdkOverlayLayout::ForVideo(Vector2 screenSize, float progress)
{
    SdkOverlayLayout layout = Frame(screenSize);
    layout.bar = Rect{layout.panel.x + Margin, layout.panel.y + 180.f, layout.panel.width - 2.f * Margin, 36.f};
    layout.barFill = layout.bar;
    // Clamped so the fill stays inside the bar: on a 600 wide panel the bar is 520, and progress
    // 0.25 fills 130.
    layout.barFill.width = layout.bar.width * std::clamp(progress, 0.f, 1.f);
    return layout;
}

SdkOverlayLayout SdkOverlayLayout::ForDialog(Vector2 screenSize, const SdkDialog& dialog)
{
    SdkOverlayLayout layout = Frame(screenSize);
    if (dialog.kind == ESdkDialog::PrivacySettings) {
        constexpr int States = 5;
        constexpr float Gap = 8.f;
        // Two margins and four gaps come off first: (600 - 80 - 32) / 5 = 97.6 per button, so the
        // last one ends at the right margin.
        const float width = (layout.panel.width - 2.f * Margin - Gap * (States - 1)) / States;
        for (int i = 0; i < States; ++i) {
            layout.consentButtons.push_back(
                Rect{layout.panel.x + Margin + static_cast<float>(i) * (width + Gap), layout.panel.y + 160.f, width, ButtonHeight});
        }
    }
    return layout;
}
