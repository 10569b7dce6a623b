#pragma once
#include "engine/math/Color.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine::detail {

struct DecodedImage {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<Color32> pixels;   // row 0 at the bottom
};

// PNG through SDL2_image. Pixel rows are bottom-up in memory and top-down in the file.
class PngCodec {
public:
    // Empty, with "PngCodec->Encode: ..." logged, when SDL2_image fails.
    static std::vector<std::uint8_t> Encode(int width, int height, std::span<const Color32> pixels, bool withAlpha);
    // None, with "PngCodec->Decode: ..." logged, when the bytes are not an image SDL2_image reads.
    static std::optional<DecodedImage> Decode(std::span<const std::uint8_t> bytes);
};

}  // namespace engine::detail
