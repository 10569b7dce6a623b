#pragma once
#include "engine/core/Handle.h"
#include "engine/core/OwnedCallback.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"

class Image;

// The loading bar over the first scene until the first level has been started; it removes itself
// when the bar is full.
class LoadingUI : public Component {
public:
    // Run once when the bar has finished, just before the loading screen goes away.
    static inline OwnedCallback<void()> OnLoadingDestory{"LoadingUI->OnLoadingDestory"};
    static constexpr const char* ObjectName = "LoadingUI";  // how the game manager finds it

    void Start() override;
    void StartLoading();

    Handle<Image> m_progressFg;
    AnimationCurve m_curve = AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    float m_startDelay = 0.5f;
    float m_loadingTime = 0.5f;

private:
    void SetFill(float fill);
    void Finish();
};
