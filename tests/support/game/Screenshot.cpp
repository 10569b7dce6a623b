/*
 * Renders the world's screen to a PNG file and counts its distinct colours, so that a test can
 * tell a drawn screen from a blank one.
 */
#include "support/game/Screenshot.h"

#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "support/TestWorld.h"

#include <fstream>
#include <set>

Screenshot SaveScreenshot(TestWorld& world, const std::string& name)
{
    const Texture2D screen = world.RenderScreen();
    std::set<std::uint32_t> colours;
    for (const Color32& c : screen.GetPixels32()) {
        // Packs the channels into one key, so (1, 2, 3) becomes 0x010203; alpha is ignored.
        colours.insert(static_cast<std::uint32_t>(c.r) << 16 | static_cast<std::uint32_t>(c.g) << 8 | c.b);
    }
    const std::filesystem::path folder = std::filesystem::current_path() / "screenshots";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / (name + ".png");
    const std::vector<std::uint8_t> png = screen.EncodeToPNG();
    // The temporary stream closes when this statement ends, before the path is returned.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    Log::Info("Screenshot: wrote " + file.string());
    return Screenshot{file, static_cast<int>(colours.size())};
}
