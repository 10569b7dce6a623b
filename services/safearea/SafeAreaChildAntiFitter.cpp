/*
 * Stretches a child back over the screen edges from which a parent fitter pulled its panel in.
 * Start finds the fitter and saves the child's anchors, then a routine waits on the fitter's
 * refreshes and recomputes the anchors from its panel.
 */
#include "services/safearea/SafeAreaChildAntiFitter.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace Vantel {

bool SafeAreaChildAntiFitter::ShouldAntiFit(int mode) const
{
    const SafeAreaFitter* parent = _parentFitter.Get();
    return MatchAntiFitMode(mode) && parent != nullptr && parent->MatchFitMode(mode);
}

void SafeAreaChildAntiFitter::Start()
{
    _trans = GetGameObject().GetRectTransform();
    Transform* above = GetTransform().GetParent();
    // The search starts one level up, so a fitter on this same object is not taken for the parent.
    _parentFitter = above != nullptr ? above->GetGameObject().GetComponentInParent<SafeAreaFitter>(true) : nullptr;
    if (!_trans || !_parentFitter) {
        return;
    }
    _originalAnchorMin = _trans->GetAnchorMin();
    _originalAnchorMax = _trans->GetAnchorMax();
    StartRoutine(FollowParent());
}

Routine SafeAreaChildAntiFitter::FollowParent()
{
    // Runs at least once, and repeats each frame only while the fitter refreshes continuously.
    do {
        if (_parentFitter && _parentFitter->AlreadyRefreshed()) {
            AntiFit();
        }
        co_await WaitEndOfFrame();
    } while (_parentFitter && _parentFitter->RefreshIsContinuous());
}

// Solves parentMin + a * span for 0 and 1. A panel from 0.1 to 0.9 has span 0.8, giving anchors
// -0.125 and 1.125. Starting from the saved anchors keeps repeated calls from adding up.
void SafeAreaChildAntiFitter::AntiFit()
{
    const RectTransform* panel = _parentFitter->Panel();
    if (panel == nullptr || !_trans) {
        return;
    }
    const Vector2 parentMin = panel->GetAnchorMin();
    const Vector2 parentMax = panel->GetAnchorMax();
    const Vector2 span = parentMax - parentMin;
    Vector2 anchorMin = _originalAnchorMin;
    Vector2 anchorMax = _originalAnchorMax;
    // A parent squeezed to a line on an axis leaves nothing to stretch back on it.
    if (span.x > 0.f) {
        if (ShouldAntiFit(SafeAreaFitter::Left)) {
            anchorMin.x = -parentMin.x / span.x;
        }
        if (ShouldAntiFit(SafeAreaFitter::Right)) {
            anchorMax.x = (1.f - parentMax.x) / span.x + 1.f;
        }
    }
    if (span.y > 0.f) {
        if (ShouldAntiFit(SafeAreaFitter::Bottom)) {
            anchorMin.y = -parentMin.y / span.y;
        }
        if (ShouldAntiFit(SafeAreaFitter::Top)) {
            anchorMax.y = (1.f - parentMax.y) / span.y + 1.f;
        }
    }
    _trans->SetAnchors(anchorMin, anchorMax);
}

}  // namespace Vantel
