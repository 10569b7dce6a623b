#pragma once
#include "sdk/publisher/SdkOverlayLayout.h"

#include <string_view>

class UiDrawList;
class RewardedVideoOverlay;
struct SdkDialog;

// Draws the stand-in's modal layers into the frame's canvas list.
class SdkOverlayPainter {
public:
    static void PaintVideo(UiDrawList& drawList, const RewardedVideoOverlay& overlay, Vector2 screenSize);
    static void PaintDialog(UiDrawList& drawList, const SdkDialog& dialog, Vector2 screenSize);
};
