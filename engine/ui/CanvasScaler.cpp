/*
 * Derives a canvas scale from the screen size and has the Canvas on the same object refit whenever
 * a setting changes or the component is enabled.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cmath>

float CanvasScaler::ComputeScaleFactor() const
{
    if (m_referenceResolution.x <= 0.f || m_referenceResolution.y <= 0.f) {
        return 1.f;
    }
    const float widthLog = std::log2(static_cast<float>(Screen::Width()) / m_referenceResolution.x);
    const float heightLog = std::log2(static_cast<float>(Screen::Height()) / m_referenceResolution.y);
    // Blending logarithms gives a weighted geometric mean: ratios 2 and 1 at match 0.5 give about
    // 1.41, not 1.5.
    const float scale = std::exp2(widthLog + (heightLog - widthLog) * m_match);
    return std::isfinite(scale) && scale > 0.f ? scale : 1.f;
}

void CanvasScaler::SetReferenceResolution(Vector2 resolution)
{
    m_referenceResolution = resolution;
    Refit();
}

void CanvasScaler::SetMatchWidthOrHeight(float match)
{
    m_match = std::clamp(match, 0.f, 1.f);
    Refit();
}

void CanvasScaler::Refit()
{
    if (auto* canvas = GetComponent<Canvas>()) {
        canvas->FitToScreen();
    }
}
