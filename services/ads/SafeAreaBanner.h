#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

class RectTransform;

// Lifts a screen element above a bottom banner: its lower edge follows the banner height the
// publisher reports, converted from screen pixels into its canvas's units.
class SafeAreaBanner : public Component {
public:
    Handle<RectTransform> target;  // the element to lift
    int posY = 0;                  // extra offset, in canvas units
    int m_bannerHeight = 100;      // the height used inside the engine's editor

    void Awake() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    void OnBannerChanged(int height);

private:
    [[nodiscard]] int CurrentHeight() const;
};
