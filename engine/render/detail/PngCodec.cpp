/*
 * Converts between Color32 pixels and PNG bytes through SDL surfaces. Encode copies the pixels
 * into a surface and lets SDL2_image write it to a VectorStream, which grows a byte vector; Decode
 * loads from memory, converts to RGBA and copies the rows out. Both flip the row order on the way,
 * so an image that goes through both keeps its orientation. Failures are logged and give an empty
 * result.
 */
#include "engine/render/detail/PngCodec.h"

#include "engine/core/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>

namespace engine::detail {
namespace {

// Frees the surface on each return path, early error returns included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL_RWops that appends whatever is written to a byte vector (SDL 2.26 has no growing
// memory stream of its own).
struct VectorStream {
    static SDL_RWops* Open(std::vector<std::uint8_t>& target)
    {
        SDL_RWops* stream = SDL_AllocRW();
        if (stream == nullptr) {
            return nullptr;
        }
        stream->type = SDL_RWOPS_UNKNOWN;
        // The stream holds only a pointer, so the vector must outlive it.
        stream->hidden.unknown.data1 = &target;
        stream->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(Target(self).size()); };
        stream->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
            // libpng only appends; report the end as the position so "tell" works.
            return whence == RW_SEEK_CUR && offset == 0 ? static_cast<Sint64>(Target(self).size()) : -1;
        };
        // Write-only stream: a read reports zero objects.
        stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            Target(self).insert(Target(self).end(), bytes, bytes + size * count);
            // Returning the full count tells SDL that everything was written.
            return count;
        };
        // Frees the stream object alone; the collected bytes stay with the caller's vector.
        stream->close = [](SDL_RWops* self) -> int {
            SDL_FreeRW(self);
            return 0;
        };
        return stream;
    }
    static std::vector<std::uint8_t>& Target(SDL_RWops* self)
    {
        return *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    }
};

}  // namespace

std::vector<std::uint8_t> PngCodec::Encode(int width, int height, std::span<const Color32> pixels, bool withAlpha)
{
    // The sizes are widened before multiplying so that a large image cannot overflow int in the
    // comparison.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Log::Error("PngCodec->Encode: " + std::to_string(width) + "x" + std::to_string(height) + " does not match " +
                   std::to_string(pixels.size()) + " pixels");
        return {};
    }
    const int channels = withAlpha ? 4 : 3;
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, channels * 8,
                                                      withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24));
    if (!surface) {
        Log::Error(std::string("PngCodec->Encode: ") + SDL_GetError());
        return {};
    }
    for (int row = 0; row < height; ++row) {
        // The file starts with the top row, which is the last row in memory.
        auto* out = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(row) * surface->pitch;
        // With height 3, file row 0 reads memory row 2 and file row 2 reads memory row 0.
        const Color32* in = pixels.data() + static_cast<std::ptrdiff_t>(height - 1 - row) * width;
        for (int x = 0; x < width; ++x) {
            out[x * channels + 0] = in[x].r;
            out[x * channels + 1] = in[x].g;
            out[x * channels + 2] = in[x].b;
            if (withAlpha) {
                out[x * channels + 3] = in[x].a;
            }
        }
    }
    std::vector<std::uint8_t> bytes;
    SDL_RWops* stream = VectorStream::Open(bytes);
    // The final 1 makes SDL2_image close the stream, which runs the close callback above, so it
    // must not be freed again here.
    if (stream == nullptr || IMG_SavePNG_RW(surface.get(), stream, 1) != 0) {
        Log::Error(std::string("PngCodec->Encode: ") + IMG_GetError());
        return {};
    }
    return bytes;
}

std::optional<DecodedImage> PngCodec::Decode(std::span<const std::uint8_t> bytes)
{
    if (bytes.empty()) {
        Log::Error("PngCodec->Decode: no bytes");
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 again hands the stream over for closing. The stream reads `bytes` in place, without a
    // copy.
    SurfacePtr loaded(stream != nullptr ? IMG_Load_RW(stream, 1) : nullptr);
    if (!loaded) {
        Log::Error(std::string("PngCodec->Decode: ") + IMG_GetError());
        return std::nullopt;
    }
    // Taken from the loaded surface, because the converted one has an alpha channel in any case.
    // Palette images count as having alpha, since their transparency can sit in the palette
    // entries; an opaque palette image therefore reports true as well.
    const bool hasAlpha = loaded->format->Amask != 0 || loaded->format->palette != nullptr;
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        Log::Error(std::string("PngCodec->Decode: ") + SDL_GetError());
        return std::nullopt;
    }
    DecodedImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.hasAlpha = hasAlpha;
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int row = 0; row < image.height; ++row) {
        const auto* in = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(row) * rgba->pitch;
        // Copying whole rows relies on Color32 being four bytes in r, g, b, a order, which is the
        // byte order of RGBA32 on every platform.
        std::memcpy(image.pixels.data() + static_cast<std::ptrdiff_t>(image.height - 1 - row) * image.width, in,
                    static_cast<std::size_t>(image.width) * sizeof(Color32));
    }
    return image;
}

}  // namespace engine::detail
