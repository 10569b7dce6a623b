/*
 * Turns the rendered screen into evidence for tests: a PNG with its number of distinct colours, or
 * the share of pixels that changed. ShareDrawnBy renders the screen with and without an element
 * and hands both pictures to ChangedShare, limited to the element's rectangle.
 */
#include "support/game/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>

Screenshot SaveScreenshot(TestWorld& world, const std::string& name)
{
    const Texture2D screen = world.RenderScreen();
    std::set<std::uint32_t> colours;
    for (const Color32& c : screen.GetPixels32()) {
        // Packs the three channels into one key without alpha: (255, 0, 16) becomes 0xFF0010.
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    // Makes the folder on first use; one that already exists is no error.
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    const std::vector<std::uint8_t> png = screen.EncodeToPNG();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Log::Info("Screenshot: wrote " + file.string());
    return Screenshot{file, static_cast<int>(colours.size())};
}

float ChangedShare(const Texture2D& a, const Texture2D& b, int x0, int y0, int x1, int y1)
{
    x0 = std::max(x0, 0);
    y0 = std::max(y0, 0);
    x1 = std::min(x1, a.GetWidth());
    y1 = std::min(y1, a.GetHeight());
    int changed = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color p = a.GetPixel(x, y);
            const Color q = b.GetPixel(x, y);
            // The three channel differences are summed before the comparison: 0.06 in each makes
            // 0.18 and counts, 0.04 in each makes 0.12 and does not.
            changed += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 0.15f ? 1 : 0;
        }
    }
    // A rectangle wholly outside the picture ends up inverted after clipping; the area is then 0
    // and the share 0, without a division by zero.
    const int area = std::max(x1 - x0, 0) * std::max(y1 - y0, 0);
    return area > 0 ? static_cast<float>(changed) / static_cast<float>(area) : 0.f;
}

float ShareDrawnBy(TestWorld& world, GameObject& element)
{
    // An element that is already hidden is missing from both pictures, so it adds nothing to the
    // share, and it stays hidden afterwards.
    const bool wasActive = element.IsActiveSelf();
    const Texture2D with = world.RenderScreen();
    element.SetActive(false);
    const Texture2D without = world.RenderScreen();
    element.SetActive(wasActive);
    // Corners 0 and 2 are opposite ones and serve as the lower and upper bounds.
    const auto corners = element.GetRectTransform()->GetWorldCorners();
    return ChangedShare(with, without, static_cast<int>(corners[0].x), static_cast<int>(corners[0].y), static_cast<int>(corners[2].x),
                        static_cast<int>(corners[2].y));
}
