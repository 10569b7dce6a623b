#pragma once
#include <memory>

class RenderTexture;
class Texture;

// Whole-texture copies on the GPU.
class Graphics {
public:
    // Draws `source` stretched over all of `target` (the logical screen when null), replacing what
    // was there. Does nothing, with a log line, when rendering is off.
    static void Blit(const std::shared_ptr<Texture>& source, const std::shared_ptr<RenderTexture>& target);
};
