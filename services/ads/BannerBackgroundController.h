#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class GameObject;
class RectTransform;

// Keeps the layout room of a bottom banner: a strip sized from the banner height the publisher
// reports, and a spacer over the screen's unsafe bottom. The game shows no banner, so both stay
// hidden. One instance lives for the whole process; a second one destroys its own object.
class BannerBackgroundController : public Component {
public:
    static inline const std::string BANNER_HEIGHT_KEY = "BannerHeight";  // read only; nothing writes it

    [[nodiscard]] static BannerBackgroundController* Instance() { return m_instance.Get(); }
    // The last banner height reported, in pixels.
    static inline int backgroundLastHeight = 0;

    Handle<GameObject> backgroundImage;  // the strip
    Handle<RectTransform> bottomSpace;   // the spacer at the bottom; optional

    void Awake() override;
    void OnDestroy() override;

    // The strip follows the reported banner height (20 pixels taller, its lower edge 10 below the
    // screen); it stays hidden.
    void ShowBannersBackground(int adHeight);
    // Hides the strip and the spacer; the game manager calls it every second.
    void FreshBannerBackground();

    [[nodiscard]] RectTransform* BackgroundRect() const { return backgroundRect.Get(); }

private:
    void Init();
    static void Trace(const std::string& step);  // "<operation>: <step>"

    static inline Handle<BannerBackgroundController> m_instance;
    static inline bool m_resetRegistered = false;
    Handle<RectTransform> backgroundRect;
};
