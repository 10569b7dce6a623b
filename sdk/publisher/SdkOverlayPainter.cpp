/*
 * Draws the modal layers as coloured and textured quads and keeps nothing between calls. Each
 * paint call computes a new layout, adds the shared frame and then its own controls. Quads go into
 * the list back to front: blocker, panel, then title and controls.
 */
#include "sdk/publisher/SdkOverlayPainter.h"

#include "engine/render/Font.h"
#include "engine/render/TextCache.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiDrawList.h"
#include "sdk/publisher/ConsentStore.h"
#include "sdk/publisher/RewardedVideoOverlay.h"
#include "sdk/publisher/SdkDialog.h"

#include <array>
#include <string>

namespace {

const Color BlockerColor{0.f, 0.f, 0.f, 0.75f};
const Color PanelColor{0.15f, 0.15f, 0.2f, 1.f};
const Color BarColor{0.3f, 0.3f, 0.35f, 1.f};
const Color FillColor{0.95f, 0.75f, 0.2f, 1.f};
const Color ButtonColor{0.8f, 0.25f, 0.3f, 1.f};
const Color ChoiceColor{0.25f, 0.45f, 0.75f, 1.f};
const Color TextColor{1.f, 1.f, 1.f, 1.f};
constexpr int TitleSize = 30;
constexpr int LabelSize = 22;

// Goes round the rectangle from its minimum corner: with a bottom-left origin that is bottom left,
// top left, top right, bottom right.
std::array<Vector2, 4> Corners(const Rect& rect)
{
    return {rect.Min(), Vector2(rect.x, rect.y + rect.height), rect.Max(), Vector2(rect.x + rect.width, rect.y)};
}

void Fill(UiDrawList& drawList, const Rect& rect, const Color& color)
{
    drawList.AddQuad(Corners(rect), Rect{0.f, 0.f, 1.f, 1.f}, color, nullptr);
}

void Label(UiDrawList& drawList, std::string_view text, Vector2 centre, int size)
{
    const auto texture = TextCache::Get(Font::Default(), size, text);
    // Without a texture only the text is left out; a button's box has been added by then.
    if (!texture) {
        return;
    }
    const auto width = static_cast<float>(texture->GetWidth());
    const auto height = static_cast<float>(texture->GetHeight());
    // The quad takes the texture's own size, so text is centred and never scaled to fit: a 100 x
    // 30 texture centred on (300, 200) starts at (250, 185).
    drawList.AddQuad(Corners(Rect{centre.x - width * 0.5f, centre.y - height * 0.5f, width, height}), Rect{0.f, 0.f, 1.f, 1.f},
                     TextColor, texture);
}

void Button(UiDrawList& drawList, const Rect& rect, std::string_view label, const Color& color)
{
    Fill(drawList, rect, color);
    Label(drawList, label, rect.Center(), LabelSize);
}

void PaintFrame(UiDrawList& drawList, const SdkOverlayLayout& layout, std::string_view title)
{
    Fill(drawList, layout.screen, BlockerColor);
    Fill(drawList, layout.panel, PanelColor);
    Label(drawList, title, layout.title, TitleSize);
    Button(drawList, layout.closeButton, RewardedVideoOverlay::CloseLabel, ButtonColor);
}

}  // namespace

void SdkOverlayPainter::PaintVideo(UiDrawList& drawList, const RewardedVideoOverlay& overlay, Vector2 screenSize)
{
    const SdkOverlayLayout layout = SdkOverlayLayout::ForVideo(screenSize, overlay.Progress());
    PaintFrame(drawList, layout, overlay.Title());
    Fill(drawList, layout.bar, BarColor);
    Fill(drawList, layout.barFill, FillColor);
}

void SdkOverlayPainter::PaintDialog(UiDrawList& drawList, const SdkDialog& dialog, Vector2 screenSize)
{
    const SdkOverlayLayout layout = SdkOverlayLayout::ForDialog(screenSize, dialog);
    PaintFrame(drawList, layout, dialog.Title());
    for (std::size_t i = 0; i < layout.consentButtons.size(); ++i) {
        // The index is the consent state's value, so the layout's order decides which label goes
        // where. A rate-us dialog has no such rectangles and the loop adds nothing.
        Button(drawList, layout.consentButtons[i], ToString(static_cast<EConsentState>(i)), ChoiceColor);
    }
}
