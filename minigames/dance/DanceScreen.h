#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/ColorData.h"
#include "services/config/ConfigAssetEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class GameObject;
class Image;
class MiniDanceDownButton;
class Sprite;
class Text;

// What every rhythm-dance screen shows: the 3-2-1 count-down, the score bar and the hearts, the
// tap button with the circle that shrinks around it, the judgement word of each tap and the
// first-time guide. The mini-game's screen and the show's dance screen add their own buttons and
// say how a circle scale is judged.
class DanceScreen : public Component {
public:
    // The sprite shown for one judgement.
    struct DanceStateImage {
        EMiniDanceState m_state = EMiniDanceState::Perfect;
        std::shared_ptr<Sprite> m_sprite;
    };

    static constexpr float BarSpeed = 10.f;  // the fill moves by at most this much per second

    void Update() override;

    // Shows a circle at full size and shrinks it to `scale` over `time` seconds (in guide mode to
    // the guide's pause scale, where the game waits for the tap); a circle that runs out taps by
    // itself.
    void ShowCircle(float scale, float time);
    // A tap on the button, or the circle running out: the circle goes and the tap is judged at the
    // circle's scale.
    void HandleButtonDown();
    void OnDanceStateTrigger(EMiniDanceState state);
    void SetHeartCount(int count);
    void SetCountTime(int count);
    void HideCountTime();
    void HideBottoms();
    void ShowBottoms();
    void SetTargetProgress(float progress);
    void HideCircle();
    void SetImgColor(EMiniDanceState state);
    [[nodiscard]] std::shared_ptr<Sprite> GetSpriteByDanceState(EMiniDanceState state);

    [[nodiscard]] bool NeedsGuide() const { return m_needGuide; }
    [[nodiscard]] bool IsGuidePaused() const { return m_guidePaused; }
    [[nodiscard]] float CurrentValue() const { return m_currentValue; }
    [[nodiscard]] float TargetProgress() const { return m_targetProgress; }
    [[nodiscard]] EMiniDanceState LastState() const { return m_getState; }

    Handle<GameObject> m_progressParent;
    Handle<Image> m_progress;
    Handle<Image> m_imgText;
    Handle<Image> m_imgCenter;
    std::vector<DanceStateImage> m_texts;
    Handle<Image> m_circle;
    Handle<MiniDanceDownButton> m_downButton;
    Handle<GameObject> m_heartParent;
    std::vector<Handle<GameObject>> m_hearts;
    ColorData m_normalColor;
    ColorData m_successColor;
    ColorData m_missColor;
    Handle<GameObject> m_tips;
    Handle<Text> m_timeCount;
    Handle<GameObject> m_showCta;
    std::vector<Handle<GameObject>> m_bottoms;

    std::function<void(float)> OnButtonClickTrigger;

protected:
    // The judgement of a circle scale, for the centre's colour while the circle shrinks.
    [[nodiscard]] virtual EMiniDanceState Judge(float scale) const = 0;
    // Where the first-time guide stops the circle.
    [[nodiscard]] virtual float GuidePauseScale(float scale) const = 0;
    // A circle has opened outside the guide, and a tap has been taken: the screen's own buttons.
    virtual void OnCircleOpened() {}
    virtual void OnTapped() {}
    void LeaveGuidePause();
    void SetCentreColor(const Color& color);

    EMiniDanceState m_getState = EMiniDanceState::Perfect;
    float m_currentValue = 1.f;
    float m_targetProgress = 0.f;
    bool m_needGuide = false;
    bool m_guidePaused = false;

private:
    void SetBottomsShown(bool shown);
    void OnCircleStep(float value);
    void OnCircleClosed();
};
