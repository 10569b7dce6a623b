#pragma once
#include "engine/scene/Component.h"

#include <functional>

// The debug stand-in for the publisher's interstitial screen: its first button closes it and runs
// the result action.
class DebugInterstitialCanvas : public Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Prefabs/DebugInterstitialsCanvas";
    static constexpr const char* OBJECT_NAME = "DebugInterstitialsCanvas";

    std::function<void()> OnResultAction;

    void Start() override;

private:
    void Close();
};
