#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <string>

class Text;

// A frames-per-second counter for development builds: frames are counted over windows of half a
// second of real time and the last rate is drawn as "FPS:<rate>", white on a dark plate, in the top
// right corner.
class EFPS : public Component {
public:
    static constexpr int FontSize = 20;
    static constexpr int SortingOrder = 19000;  // above the game, below the debug panel
    static constexpr int TargetFrameRate = 60;

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    [[nodiscard]] float FPS() const { return mFPS; }
    [[nodiscard]] const std::string& Label() const { return m_builder; }

    float mUpdateTime = 0.5f;

private:
    void CreateLabel();

    double mStartTimer = 0.0;
    int mFrames = 0;
    float mFPS = 0.f;
    std::string m_builder;
    Handle<Text> m_label;
};
