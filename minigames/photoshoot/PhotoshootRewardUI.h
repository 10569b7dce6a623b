#pragma once
#include "services/config/ConfigEnums.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>
#include <string>

class Button;
class GameRvButton;
class Image;
class Sprite;
class Text;

// The photoshoot's reward popup: the dancer in the items she tried on, an offer to unlock them
// for a rewarded video, and a refusal button. The offer text and the video placement follow the
// level's ballet.
class PhotoshootRewardUI : public Component {
public:
    struct Offer {
        PosterType type;
        const char* text;
        const char* placement;
    };

    // `placement` is not used: the ballet's offer names the placement. Set up again, the popup
    // still reports each video result once.
    void Init(const std::string& placement, PosterType type, std::function<void()> onSucceed, std::function<void()> onFail,
              std::function<void()> onRefuse);
    // The ballet's offer text and placement; a poster type without an offer changes neither.
    void ShowPosterTypeText(PosterType type);
    void OnRvSucceed();
    void OnFailSucceed();
    // The popup's picture.
    void RefreshUI(const std::shared_ptr<Sprite>& sprite);

    Handle<Button> m_thanks;
    Handle<GameRvButton> m_Rv;
    Handle<Image> m_unlockContent;
    Handle<Text> m_CtaText;
    std::function<void()> m_RvSucceedCallBackEvent;
    std::function<void()> m_RvFailCallBackEvent;
    std::string Rvlocation;

private:
    void OnThanks();

    std::function<void()> m_onRefuse;
};
