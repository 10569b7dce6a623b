/*
 * Builds one textured quad for each drawn line of the label. The text is split at newlines, each
 * piece is fetched from TextCache at its on-screen pixel size, and the measured sizes are divided
 * back into interface units. Layout takes two passes, because vertical alignment needs the total
 * height before the first line can be placed.
 */
#include "engine/ui/Text.h"

#include "engine/render/Font.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiMesh.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {
// Measures how many screen pixels one local unit along x covers, by projecting the pivot and the
// point one unit to its right. This takes in the transform's scale and the camera.
float ScreenPixelsPerUnit(const RectTransform& rect)
{
    const Canvas* canvas = rect.GetGameObject().GetComponentInParent<Canvas>(true);
    const Camera* camera = canvas != nullptr ? canvas->GetEventCamera() : nullptr;
    const Vector2 origin = RectTransformUtility::WorldToScreenPoint(camera, rect.TransformPoint(Vector3(0.f)));
    const Vector2 unitRight = RectTransformUtility::WorldToScreenPoint(camera, rect.TransformPoint(Vector3(1.f, 0.f, 0.f)));
    // Callers divide by the result, so a rectangle scaled to nothing must not give zero.
    return std::max(glm::length(unitRight - origin), 1e-3f);
}
}  // namespace

std::shared_ptr<Font> Text::GetFont() const { return m_font ? m_font : Font::Default(); }

void Text::PopulateParts(std::vector<UiMeshPart>& parts) const
{
    const RectTransform* rect = GetRectTransform();
    const std::shared_ptr<Font> font = GetFont();
    if (rect == nullptr || !font || m_text.empty() || m_fontSize <= 0) {
        return;
    }
    // Glyphs are drawn at the pixel size they cover on the screen, then shown at interface size.
    const float pixelScale = ScreenPixelsPerUnit(*rect);
    // Font size 14 at 2 pixels per unit is drawn at 28; the minimum of 1 covers very small scales.
    const int pixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(m_fontSize) * pixelScale)));
    const Rect& area = rect->GetRect();
    // The wrap width is in pixels like the glyphs, not in interface units; 0 is passed when lines
    // may overflow.
    const int wrapWidth =
        m_wrap == EHorizontalWrapMode::Wrap ? std::max(1, static_cast<int>(area.width * pixelScale)) : 0;

    struct Line {
        std::shared_ptr<Texture2D> texture;
        Vector2 size;
    };
    std::vector<Line> lines;
    float height = 0.f;
    std::string_view rest = m_text;
    while (true) {
        const auto breakAt = rest.find('\n');
        const std::string_view line = rest.substr(0, breakAt);
        // The size starts as zero width and one line height, so a line without a texture still
        // takes up its vertical space.
        Line drawn{TextCache::Get(font, pixelSize, line, wrapWidth),
                   Vector2(0.f, static_cast<float>(font->GetLineHeight(pixelSize)) / pixelScale)};
        if (drawn.texture) {
            drawn.size = Vector2(static_cast<float>(drawn.texture->GetWidth()), static_cast<float>(drawn.texture->GetHeight())) /
                         pixelScale;
        }
        height += drawn.size.y;
        lines.push_back(std::move(drawn));
        // Tested after the line is added, so text without a newline gives one line and a trailing
        // newline gives an empty last one.
        if (breakAt == std::string_view::npos) {
            break;
        }
        rest = rest.substr(breakAt + 1);
    }

    // Starts at the top edge and moves down by the aligned share of the free space. For an area
    // from -50 to 50, text 40 high and middle alignment, this is 50 - 60 * 0.5 = 20, and the text
    // ends at -20. Text taller than the area makes the free space negative and sticks out
    // according to the alignment.
    float top = area.y + area.height - (area.height - height) * VerticalAlignmentFromTop(m_alignment);
    for (const Line& line : lines) {
        // A quad is placed by its bottom edge, so the height comes off first.
        top -= line.size.y;
        if (!line.texture) {
            continue;
        }
        const float left = area.x + (area.width - line.size.x) * HorizontalAlignment(m_alignment);
        UiMeshPart part;
        part.mesh.AddQuad(Rect{left, top, line.size.x, line.size.y}, Rect{0.f, 0.f, 1.f, 1.f}, GetColor());
        part.texture = line.texture;
        parts.push_back(std::move(part));
    }
}
