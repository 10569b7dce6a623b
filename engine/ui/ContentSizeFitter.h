#pragma once
#include "engine/scene/Component.h"

// Resizes its own rectangle to what its content asks for (its layout group's children, or its
// layout element), per axis, in the layout phase before the groups place their children; the
// rectangle keeps its anchors and grows around its pivot.
class ContentSizeFitter final : public Component {
public:
    enum class EFitMode { Unconstrained, MinSize, PreferredSize };

    [[nodiscard]] EFitMode GetHorizontalFit() const { return m_fit[0]; }
    void SetHorizontalFit(EFitMode mode) { m_fit[0] = mode; }
    [[nodiscard]] EFitMode GetVerticalFit() const { return m_fit[1]; }
    void SetVerticalFit(EFitMode mode) { m_fit[1] = mode; }

    void SetLayoutSize();

    void OnEnable() override;
    void OnDisable() override;

private:
    EFitMode m_fit[2] = {EFitMode::Unconstrained, EFitMode::Unconstrained};
};
