#include "flow/TextTip.h"

#include "engine/core/Log.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameMainUIManager.h"
#include "framework/Widget/TemplateUi.h"
#include "services/helpers/LoadTool.h"

namespace {
constexpr Vector2 StripSize{640.f, 110.f};
constexpr float StripY = -220.f;  // below the middle of the screen, clear of the popups' titles
constexpr int FontSize = 38;
}  // namespace

void TextTip::Show(const std::string& pContent)
{
    if (Showing(pContent) != nullptr) {
        return;
    }
    GameMainUIManager* menu = GameMainUIManager::Instance();
    if (menu == nullptr) {
        Log::Warning("TextTip->Show: there is no menu canvas for \"" + pContent + "\"");
        return;
    }
    TextTip* tip = LoadTool::Instantiate<TextTip>(TEMPLATE_PATH, &menu->GetTransform(), LoadTool::TransStayOption::Non);
    if (tip == nullptr) {
        Log::Error("TextTip->Show: no toast template at " + TEMPLATE_PATH);
        return;
    }
    tip->SetContent(pContent);
    m_Cache[pContent] = Handle<TextTip>(tip);
}

TextTip* TextTip::Showing(const std::string& content)
{
    const auto found = m_Cache.find(content);
    // An entry whose toast is already gone yields null, so Show may create a new one and overwrite
    // the entry.
    return found != m_Cache.end() ? found->second.Get() : nullptr;
}

void TextTip::Start() { Object::Destroy(GetGameObject(), LifeTime); }

void TextTip::OnDestroy()
{
    const auto found = m_Cache.find(m_contentText);
    // The id is compared because a newer toast with the same text may have taken over the key; its
    // entry must stay.
    if (found != m_Cache.end() && found->second.Id() == GetInstanceID()) {
        m_Cache.erase(found);
    }
}

void TextTip::SetContent(const std::string& content)
{
    m_contentText = content;
    if (m_Content) {
        m_Content->SetText(content);
    }
}

GameObject& BuildTextTip(BuildContext& context)
{
    GameObject& root = context.CreateUI("TextTip");
    TemplateUi::Place(root, Vector2(0.5f), Vector2(0.f), StripSize);
    auto& tip = root.AddComponent<TextTip>();
    // The root stays centred; only the strip carries the downward offset.
    Image& strip = TemplateUi::Box(root.GetTransform(), "Bg", TemplateUi::Toast, Vector2(0.f, StripY), StripSize);
    tip.m_Content = Handle<Text>(TemplateUi::Label(strip.GetTransform(), "Content", "", FontSize, TemplateUi::White,
                                                   Vector2(0.f), StripSize));
    return root;
}
