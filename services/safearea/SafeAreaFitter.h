#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

class RectTransform;

namespace Vantel {

// Keeps a panel inside the screen's safe area by moving its anchors, on the sides its fit mode
// names and at the moments its refresh mode names. A one-time mode fits once (and again on focus
// gain); a continuous one re-checks every frame and fits when the area or the mode changed.
class SafeAreaFitter : public Component {
public:
    enum FitMode : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };
    static constexpr int FIT_MODE_ALL = Left | Right | Top | Bottom;
    enum RefreshFlag : int { Once = 0, Continuous = 1, OnAwake = 256, OnStart = 512, AfterStart = 1024, OnUpdate = 2048 };
    enum class RefreshMode : int {
        OnAwake = 256,
        OnStart = 512,
        AfterStart = 1024,
        OnUpdateOnce = 2048,
        OnUpdateContinuously = 2049,
    };

    RefreshMode _refreshMode = RefreshMode::OnStart;
    int _fitMode = FIT_MODE_ALL;

    void Refresh(int point);
    // The panel that is fitted: the one set, else this object's own rect transform.
    [[nodiscard]] RectTransform* Panel() const { return _panel.Get(); }
    void SetPanel(RectTransform* panel);
    [[nodiscard]] bool AlreadyRefreshed() const { return _alreadyRefreshed; }
    [[nodiscard]] bool RefreshIsContinuous() const { return MatchRefreshFlag(Continuous); }
    [[nodiscard]] bool MatchRefreshFlag(int flag) const;
    [[nodiscard]] bool ShouldRefresh(int point) const;
    [[nodiscard]] bool MatchFitMode(int mode) const { return (_fitMode & mode) == mode; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    [[nodiscard]] bool RefreshSafeArea();
    void FitTo(RectTransform& panel, const Rect& area);
    Routine RefreshAfterStart();

    bool _alreadyRefreshed = false;
    int _lastFitMode = 0;
    Rect _lastSafeArea{};
    bool m_anchorsRecorded = false;
    Vector2 _originalAnchorMin{0.f};
    Vector2 _originalAnchorMax{1.f};
    Handle<RectTransform> _panel;
};

}  // namespace Vantel
