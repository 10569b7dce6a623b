#pragma once
#include "engine/render/detail/MathStandIn.h"

#include <vector>

namespace engine::detail {

// Reads a rectangle of the active render target (RenderTexture::GetActive(), else the screen) as
// RGBA rows from the bottom. The rectangle is clipped to the target; pixels outside it are left
// as they are in `out`. False, with a log line naming `operation`, when nothing can be read.
bool ReadActiveTarget(int x, int y, int width, int height, std::vector<Color32>& out, const char* operation);

}  // namespace engine::detail
