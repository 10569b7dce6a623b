/*
 * Limits a group's alpha to 0..1, so 1.5 is stored as 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

void CanvasGroup::SetAlpha(float alpha) { m_alpha = std::clamp(alpha, 0.f, 1.f); }
