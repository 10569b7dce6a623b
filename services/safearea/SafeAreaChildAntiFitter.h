#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "services/safearea/SafeAreaFitter.h"

class RectTransform;

namespace Vantel {

// Undoes a parent fitter's fit for a child that must still cover the screen (a background): on the
// sides named by both its own mode and the parent's, its anchors reach back to the screen's edges.
class SafeAreaChildAntiFitter : public Component {
public:
    int _antiFitMode = SafeAreaFitter::FIT_MODE_ALL;

    [[nodiscard]] bool ShouldAntiFit(int mode) const;
    [[nodiscard]] bool MatchAntiFitMode(int mode) const { return (_antiFitMode & mode) == mode; }

    void Start() override;

private:
    Routine FollowParent();
    void AntiFit();

    Handle<RectTransform> _trans;
    Handle<SafeAreaFitter> _parentFitter;
    Vector2 _originalAnchorMin{0.f};
    Vector2 _originalAnchorMax{1.f};
};

}  // namespace Vantel
