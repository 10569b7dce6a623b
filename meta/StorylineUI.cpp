/*
 * Shows a story card for a storyline type, with texts and pictures from a config table, and
 * reports when it is closed. The builder leaves the card hidden; ShowStoryline fills and activates
 * it, and a tap on the mask runs Exit. The table is read at the first showing and kept as a map by
 * type, so later showings only look up their row. One object serves every showing, which is why
 * each one overwrites all the texts and pictures.
 */
#include "meta/StorylineUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/PopupTemplate.h"
#include "services/config/GLDCfgMgr.h"

#include <utility>

namespace {
void SetLabel(const Handle<Text>& label, const std::string& text)
{
    if (label) {
        label->SetText(text);
    }
}

// A missing picture leaves the image empty rather than showing the card before.
void SetPicture(const Handle<Image>& image, const std::string& path)
{
    if (image) {
        image->SetSprite(path.empty() ? nullptr : Resources::Load<Sprite>(path));
    }
}
}  // namespace

void StorylineUI::Awake()
{
    if (m_MaskBtn) {
        m_MaskBtn->OnClick().AddListener(*this, [this] { Exit(); });
    }
}

// A callback still waiting from an earlier showing is replaced without being called. When the type
// has no row, the card stays open but blank and can still be closed, so onClose is not lost.
void StorylineUI::ShowStoryline(StoryLineType type, std::function<void()> onClose)
{
    m_CloseUICallBack = std::move(onClose);
    GetGameObject().SetActive(true);
    // Tests whether loading was tried, not whether it found rows.
    if (!m_storyLineDatas) {
        InitGLD();
    }
    const auto row = m_storyLineDatas->find(type);
    if (row == m_storyLineDatas->end()) {
        Log::Warning("StorylineUI->ShowStoryline: " + TABLE_NAME + " has no card for " + ToString(type));
        SetStoryContent("", "", "", "", "");
        return;
    }
    const StorylineText_Data& card = row->second;
    SetStoryContent(card.title, card.content, card.btn_text, card.title_image, card.desc_image);
}

void StorylineUI::Exit()
{
    // Hidden before the callback runs, because the callback may show the next card on this same
    // object; hiding afterwards would close that one too.
    GetGameObject().SetActive(false);
    // Taken before it runs: a second tap finds nothing to call.
    if (auto callback = std::exchange(m_CloseUICallBack, nullptr)) {
        callback();
    }
}

// Two members differ only in case: m_Content is the story text and m_content the story picture.
// The title and the button text are each written twice, so that the shadow copies match.
void StorylineUI::SetStoryContent(const std::string& title, const std::string& content, const std::string& btnText,
                                  const std::string& titleImagePath, const std::string& storyImagePath)
{
    SetLabel(m_Title, title);
    SetLabel(m_TitleMask, title);
    SetLabel(m_Content, content);
    SetLabel(m_BtnText, btnText);
    SetLabel(m_BtnText_Mask, btnText);
    SetPicture(m_content, storyImagePath);
    SetPicture(m_titleImage, titleImagePath);
}

void StorylineUI::InitGLD()
{
    // Creates the map before reading the table, so a missing table leaves it empty and is not
    // looked up again at each showing.
    m_storyLineDatas.emplace();
    const auto table = GLDCfgMgr::Instance().GetConfigData<StorylineText>(TABLE_NAME);
    if (!table) {
        return;
    }
    for (const StorylineText_Data& row : table->_datas) {
        if (row.storyline == StoryLineType::None) {
            continue;
        }
        // A second row for one storyline is set aside; the rows after it still count.
        if (!m_storyLineDatas->emplace(row.storyline, row).second) {
            Log::Warning(Format("StorylineUI->InitGLD: {0} has a second row for {1} (id {2}); the first is kept",
                                TABLE_NAME, ToString(row.storyline), row.id));
        }
    }
}

GameObject& BuildStorylineUI(BuildContext& context)
{
    UiFactory& ui = context.Ui();
    GameObject& root = PopupTemplate::Root(context, "StorylineUI");
    auto& card = root.AddComponent<StorylineUI>();
    // The whole card is the mask button: a tap anywhere closes it.
    card.m_MaskBtn = Handle<Button>(PopupTemplate::DimmedBackground(context, root.GetTransform(), "Mask", 0.75f));

    Image& panel = ui.Panel(root.GetTransform(), "Panel", Vector2(0.08f, 0.2f), Vector2(0.92f, 0.8f));
    panel.SetColor(Color(1.f, 0.95f, 0.97f, 1.f));
    // The panel and the images on it let taps through to the mask behind them; otherwise only the
    // margin around the panel would close the card.
    panel.SetRaycastTarget(false);
    Transform& body = panel.GetTransform();

    Image& titleImage = ui.Image(body, "TitleImage", nullptr, Vector2(460.f, 120.f));
    titleImage.GetRectTransform()->SetAnchoredPosition(Vector2(0.f, 290.f));
    titleImage.SetColor(Color(0.85f, 0.36f, 1.f, 1.f));
    titleImage.SetRaycastTarget(false);
    card.m_titleImage = Handle<Image>(titleImage);

    // Each text has a mask copy a little below it, drawn first, as its shadow.
    const auto shadowed = [&ui](Transform& parent, const std::string& name, int size, Handle<Text>& text, Handle<Text>& copy) {
        const Color shadow(0.35f, 0.1f, 0.45f, 1.f);
        Text& under = ui.Text(parent, name + "Mask", "", size);
        under.SetColor(shadow);
        // Shifts the copy 3 to the right and 3 down, so its edge shows from under the white text.
        under.GetRectTransform()->SetAnchoredPosition(Vector2(3.f, -3.f));
        copy = Handle<Text>(under);
        Text& over = ui.Text(parent, name, "", size);
        over.SetColor(Color(1.f, 1.f, 1.f, 1.f));
        text = Handle<Text>(over);
    };
    // The title is a child of its picture and moves with it.
    shadowed(titleImage.GetTransform(), "Title", 44, card.m_Title, card.m_TitleMask);

    Image& story = ui.Image(body, "StoryImage", nullptr, Vector2(420.f, 300.f));
    story.GetRectTransform()->SetAnchoredPosition(Vector2(0.f, 60.f));
    story.SetColor(Color(0.93f, 0.8f, 0.9f, 1.f));
    story.SetRaycastTarget(false);
    card.m_content = Handle<Image>(story);

    Text& content = ui.Text(body, "Content", "", 30);
    content.GetRectTransform()->SetAnchors(Vector2(0.08f, 0.14f), Vector2(0.92f, 0.36f));
    content.SetColor(Color(0.2f, 0.1f, 0.25f, 1.f));
    card.m_Content = Handle<Text>(content);

    // Only looks like a button: it has no click handler, and a tap on it reaches the mask like any
    // other.
    Image& button = ui.Image(body, "Button", nullptr, Vector2(320.f, 90.f));
    button.GetRectTransform()->SetAnchors(Vector2(0.5f, 0.f), Vector2(0.5f, 0.f));
    button.GetRectTransform()->SetAnchoredPosition(Vector2(0.f, 70.f));
    button.SetColor(Color(0.85f, 0.36f, 1.f, 1.f));
    button.SetRaycastTarget(false);
    shadowed(button.GetTransform(), "BtnText", 34, card.m_BtnText, card.m_BtnText_Mask);

    // The card stays hidden until ShowStoryline activates it.
    root.SetActive(false);
    return root;
}
