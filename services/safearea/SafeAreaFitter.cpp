/*
 * Turns the safe area, in pixels, into panel anchors, which are fractions of the screen. Awake,
 * Start, the end-of-frame routine and Update each pass their own flag to Refresh, which goes on
 * only if the refresh mode holds that flag; a focus gain goes straight to FitTo.
 */
#include "services/safearea/SafeAreaFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace Vantel {

bool SafeAreaFitter::MatchRefreshFlag(int flag) const
{
    // OnUpdateContinuously is 2049 = 2048 + 1, so it matches both OnUpdate and Continuous;
    // OnUpdateOnce, 2048, lacks the 1.
    const int mode = static_cast<int>(_refreshMode);
    return (mode & flag) == flag;
}

bool SafeAreaFitter::ShouldRefresh(int point) const
{
    return MatchRefreshFlag(point) && (!_alreadyRefreshed || RefreshIsContinuous());
}

void SafeAreaFitter::SetPanel(RectTransform* panel) { _panel = panel; }

void SafeAreaFitter::Awake() { Refresh(OnAwake); }

void SafeAreaFitter::Start()
{
    Refresh(OnStart);
    if (_refreshMode == RefreshMode::AfterStart) {
        StartRoutine(RefreshAfterStart());
    }
}

Routine SafeAreaFitter::RefreshAfterStart()
{
    co_await WaitEndOfFrame();
    Refresh(AfterStart);
}

void SafeAreaFitter::Update() { Refresh(OnUpdate); }

void SafeAreaFitter::Refresh(int point)
{
    if (ShouldRefresh(point)) {
        // Without a panel the result is false, so OnUpdateOnce tries again next frame.
        _alreadyRefreshed = RefreshSafeArea() || _alreadyRefreshed;
    }
}

bool SafeAreaFitter::RefreshSafeArea()
{
    if (!_panel) {
        _panel = GetGameObject().GetRectTransform();
    }
    RectTransform* panel = _panel.Get();
    if (panel == nullptr) {
        return false;
    }
    const Rect area = Screen::SafeArea();
    if (area != _lastSafeArea || _fitMode != _lastFitMode) {
        FitTo(*panel, area);
    }
    return true;
}

void SafeAreaFitter::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus) {
        if (RectTransform* panel = _panel.Get()) {
            FitTo(*panel, Screen::SafeArea());
        }
    }
}

void SafeAreaFitter::FitTo(RectTransform& panel, const Rect& area)
{
    // Recorded once, because after a fit the panel holds fitted anchors; a side dropped from the
    // fit mode returns to its recorded value.
    if (!m_anchorsRecorded) {
        _originalAnchorMin = panel.GetAnchorMin();
        _originalAnchorMax = panel.GetAnchorMax();
        m_anchorsRecorded = true;
    }
    const float width = static_cast<float>(Screen::Width());
    const float height = static_cast<float>(Screen::Height());
    Vector2 anchorMin = _originalAnchorMin;
    Vector2 anchorMax = _originalAnchorMax;
    // A screen without size would mean dividing by zero. With width 1000, area.x 50 and area.width
    // 900, the x anchors become 0.05 and 0.95.
    if (width > 0.f && height > 0.f) {
        if (MatchFitMode(Left)) {
            anchorMin.x = area.x / width;
        }
        if (MatchFitMode(Right)) {
            anchorMax.x = (area.x + area.width) / width;
        }
        if (MatchFitMode(Bottom)) {
            anchorMin.y = area.y / height;
        }
        if (MatchFitMode(Top)) {
            anchorMax.y = (area.y + area.height) / height;
        }
    }
    panel.SetAnchors(anchorMin, anchorMax);
    _lastSafeArea = area;
    _lastFitMode = _fitMode;
}

}  // namespace Vantel
