#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "services/config/StorylineText.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

class BuildContext;
class Button;
class GameObject;
class Image;
class Text;

// One storyline card between levels: a title, a text, a button label and two pictures from the
// table "StorylineText", chosen by StoryLineType. Hidden until shown; a tap on it closes it.
class StorylineUI : public Component {
public:
    static inline const std::string TABLE_NAME = "StorylineText";
    static inline const std::string TEMPLATE_PATH = "UI/StorylineUI";

    void Awake() override;

    // Shows the card filled for `type`; `onClose` runs once when the card is closed.
    void ShowStoryline(StoryLineType type, std::function<void()> onClose);
    void Exit();
    void SetStoryContent(const std::string& title, const std::string& content, const std::string& btnText,
                         const std::string& titleImagePath, const std::string& storyImagePath);

    Handle<Text> m_Title;
    Handle<Text> m_TitleMask;
    Handle<Text> m_Content;
    Handle<Text> m_BtnText;
    Handle<Text> m_BtnText_Mask;
    Handle<Button> m_MaskBtn;
    Handle<Image> m_content;     // the story picture
    Handle<Image> m_titleImage;  // the title picture

private:
    void InitGLD();

    std::function<void()> m_CloseUICallBack;
    std::optional<std::map<StoryLineType, StorylineText_Data>> m_storyLineDatas;
};

// The template "UI/StorylineUI": the card, hidden, with its texts, pictures and closing tap.
GameObject& BuildStorylineUI(BuildContext& context);
