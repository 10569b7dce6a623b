#pragma once
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"

#include <optional>

// The logical screen every camera and canvas draws into, and the part of it that notches and
// rounded corners leave free (pixels, origin at the bottom left).
class Screen {
public:
    [[nodiscard]] static int Width();
    [[nodiscard]] static int Height();
    [[nodiscard]] static Rect SafeArea();

    // Recorded always; in a window it also becomes the logical screen size.
    static void SetResolution(int width, int height, bool fullScreen);
    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
    };
    [[nodiscard]] static std::optional<Resolution> RequestedResolution();

    // Set up by the engine (and by tests that fake a device): no safe area means the whole screen.
    static void Configure(Vector2Int size, std::optional<Rect> safeArea, bool resizable = false);
};
