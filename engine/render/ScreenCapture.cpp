/*
 * Queues screenshot paths in one process-wide list until the render step hands over a finished
 * screen, then reads that screen back once and writes the same PNG to each queued path.
 */
#include "engine/render/ScreenCapture.h"

#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "engine/core/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/detail/ReadTarget.h"

#include <vector>

namespace {
std::vector<std::filesystem::path>& Pending()
{
    static std::vector<std::filesystem::path> pending;
    return pending;
}
}  // namespace

void ScreenCapture::CaptureScreenshot(std::filesystem::path path)
{
    if (path.empty()) {
        Log::Error("ScreenCapture->CaptureScreenshot: empty path");
        return;
    }
    Pending().push_back(std::move(path));
}

bool ScreenCapture::IsCapturePending() { return !Pending().empty(); }

void ScreenCapture::WritePending(const std::shared_ptr<RenderTexture>& screen)
{
    if (Pending().empty()) {
        return;
    }
    // The queue is taken over and emptied before anything can fail, so a failed encode or write
    // drops the request instead of retrying it on the next frame.
    const std::vector<std::filesystem::path> paths = std::move(Pending());
    Pending().clear();
    const std::vector<std::uint8_t> png = engine::detail::CopyToTexture(screen, ETextureFormat::RGB24).EncodeToPNG();
    if (png.empty()) {
        return;
    }
    for (const std::filesystem::path& path : paths) {
        const std::filesystem::path absolute = std::filesystem::absolute(path);
        // A path that fails is logged and skipped; the remaining ones are still written.
        if (!Directory::Create(absolute.parent_path()) || !File::WriteAllBytesAtomic(absolute, png)) {
            Log::Error("ScreenCapture->CaptureScreenshot: cannot write " + absolute.string());
            continue;
        }
        Log::Info("ScreenCapture->CaptureScreenshot: wrote " + absolute.string());
    }
}
