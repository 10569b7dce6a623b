#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"

#include <string>

class GameObject;

// Tells the player when progress cannot be saved, and why ("No space left on device"): a strip at
// the bottom of the screen, above the game's canvases and clear of the dancer, that takes no taps
// and goes after a few seconds. It shows once each time saving starts to fail, never every frame.
class SaveProblemNotice final : public EngineSystem {
public:
    static constexpr int SortingOrder = 29500;  // above the game, below the SDK's modal layers
    static constexpr float ShowSeconds = 8.f;
    static inline const std::string Title = "Progress cannot be saved";

    void OnEndOfFrame() override;

    // The notice on screen now, if any.
    [[nodiscard]] GameObject* Showing() const { return m_notice.Get(); }

private:
    void Show(const std::string& reason);

    bool m_failing = false;  // saving failed at the last check
    Handle<GameObject> m_notice;
    double m_hideAt = 0.0;
};
