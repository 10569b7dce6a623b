#pragma once
#include <filesystem>
#include <memory>

class RenderTexture;

// Screenshots of the presented frame (cameras and canvases), written as PNG files. In headless
// mode a pending capture makes the engine render that frame.
class ScreenCapture {
public:
    // Saves the next presented frame. A relative path is taken from the working folder; missing
    // folders are created. Failures are logged ("ScreenCapture->CaptureScreenshot: ...").
    static void CaptureScreenshot(std::filesystem::path path);
    [[nodiscard]] static bool IsCapturePending();
    // Writes the pending captures from the finished frame. Called by the render step.
    static void WritePending(const std::shared_ptr<RenderTexture>& screen);
};
