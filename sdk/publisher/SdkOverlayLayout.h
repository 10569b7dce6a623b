#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "sdk/publisher/SdkDialog.h"

#include <vector>

// Where the stand-in's modal layers put their parts on the logical screen (bottom-left origin):
// a full-screen blocker, a centred panel with its title, and the controls. Drawing and pointer hit
// tests both use it, so what the player sees is what answers the tap.
struct SdkOverlayLayout {
    Rect screen;
    Rect panel;
    Vector2 title{0.f};       // centre of the title line
    Rect bar;                 // the video's progress bar (empty for dialogs)
    Rect barFill;
    Rect closeButton;
    std::vector<Rect> consentButtons;  // the privacy dialog's states 0..4, left to right

    [[nodiscard]] static SdkOverlayLayout ForVideo(Vector2 screenSize, float progress);
    [[nodiscard]] static SdkOverlayLayout ForDialog(Vector2 screenSize, const SdkDialog& dialog);
};
