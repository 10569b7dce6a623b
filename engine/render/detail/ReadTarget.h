#pragma once
#include "engine/math/Color.h"

#include <memory>
#include <vector>

class RenderTexture;
class Texture2D;
enum class ETextureFormat;

namespace engine::detail {

// Reads a rectangle of the active render target (RenderTexture::GetActive(), else the screen) as
// RGBA rows from the bottom. The rectangle is clipped to the target; pixels outside it are left
// as they are in `out`. False, with a log line naming `operation`, when nothing can be read.
bool ReadActiveTarget(int x, int y, int width, int height, std::vector<Color32>& out, const char* operation);

// A CPU copy of a whole render texture (through ReadPixels, keeping the active target as it was).
Texture2D CopyToTexture(const std::shared_ptr<RenderTexture>& source, ETextureFormat format);

}  // namespace engine::detail
