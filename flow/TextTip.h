#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <map>
#include <string>

class BuildContext;
class GameObject;
class Text;

// A short toast on the menu canvas that removes itself 1.7 s after it first shows. A text that is
// already showing is not shown a second time.
class TextTip : public Component {
public:
    static inline const std::string TEMPLATE_PATH = "album/TextTip";
    static inline const std::string COIN_NOT_ENOUGH = "NOT ENOUGH COINS";
    static inline const std::string AD_UNAVAILABLE = "ADS STILL NOT READY YET";
    static constexpr float LifeTime = 1.7f;

    static void Show(const std::string& pContent);
    static void ShowCoinNotEnough() { Show(COIN_NOT_ENOUGH); }
    static void ShowADUnavible() { Show(AD_UNAVAILABLE); }
    // The toast now showing this text, if any.
    [[nodiscard]] static TextTip* Showing(const std::string& content);

    void Start() override;
    void OnDestroy() override;

    [[nodiscard]] const std::string& Content() const { return m_contentText; }

    Handle<Text> m_Content;

private:
    void SetContent(const std::string& content);

    std::string m_contentText;
    static inline std::map<std::string, Handle<TextTip>> m_Cache;
};

// The template "album/TextTip": a dark strip with a white line of text.
GameObject& BuildTextTip(BuildContext& context);
