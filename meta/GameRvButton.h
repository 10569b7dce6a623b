#pragma once
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

class BuildContext;
class Button;
class Image;
class Transform;

namespace VantelAds {
class RVEvent;
}

// A button that plays a rewarded video for its placement and reports the result. It looks grey
// and takes no taps while no video is ready. After a watched video it stays inert until it is
// enabled or bound again; after a failed one it can be tapped again.
class GameRvButton : public Component {
public:
    GameRvButton();
    ~GameRvButton() override;

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // Binds the button to a new request for `location`; the request it had before is cancelled,
    // so its result can never arrive here.
    void InitRvEvent(const std::string& location);
    void SetActive(bool active);
    void AutoFreshButtonState();
    void OnRvStateChange(bool ready);
    void OnRewardAdEnd(bool success);

    [[nodiscard]] bool IsClicked() const { return m_clicked; }
    [[nodiscard]] const VantelAds::RVEvent* Request() const { return m_event.get(); }

    std::string m_location;
    Handle<Image> m_bg;
    Handle<Image> m_bgGrey;
    bool m_autoInitRvEvent = true;

    std::function<void()> OnClicked;
    std::function<void()> OnRewardAdsSuccess;
    std::function<void()> OnRewardAdsFailed;
    std::function<void(bool ready)> OnRvStateChangeAction;

private:
    void OnTap();
    // Drops the request; a video still showing for it will not report, so the music comes back now.
    void DropRequest();

    Handle<Button> m_button;
    std::unique_ptr<VantelAds::RVEvent> m_event;
    bool m_clicked = false;
};

// A rewarded-video button for `location` under `parent`: a coloured face while a video is ready, a
// grey one while not, and a label with a play mark.
GameRvButton& BuildGameRvButton(BuildContext& context, Transform& parent, const std::string& name,
                                const std::string& label, const std::string& location, Vector2 position,
                                Vector2 size);
