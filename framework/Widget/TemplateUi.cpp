/*
 * Builds interface pieces by asking UiFactory for an object, then setting its place and colours.
 * Box, Backdrop, Label and ColouredButton are the basic shapes; PopupWindow and CounterPill are
 * composed from them. The functions keep no state and return references to what was made, so
 * callers can go on adjusting it or use it as a parent.
 */
#include "framework/Widget/TemplateUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr int ButtonFontSize = 38;
constexpr int TitleFontSize = 42;
constexpr int CounterFontSize = 40;
constexpr float TitleMargin = 50.f;  // from the window's top edge to the title's middle
constexpr float IconMargin = 6.f;
}  // namespace

RectTransform& TemplateUi::Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size)
{
    // The object must already have a RectTransform, since the result is dereferenced unchecked.
    RectTransform& rect = *object.GetRectTransform();
    rect.SetAnchors(anchor, anchor);
    // The middle pivot makes `position` the place of the rectangle's centre, whichever anchor is
    // used.
    rect.SetPivot(Vector2(0.5f));
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
}

Image& TemplateUi::Box(Transform& parent, std::string name, const Color& color, Vector2 position, Vector2 size)
{
    Image& image = UiFactory().Image(parent, std::move(name), nullptr, size);
    image.GetRectTransform()->SetAnchoredPosition(position);
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
}

Image& TemplateUi::Backdrop(Transform& parent, std::string name, const Color& color)
{
    Image& image = UiFactory().Panel(parent, std::move(name));
    image.SetColor(color);
    return image;
}

Text& TemplateUi::Label(Transform& parent, std::string name, std::string text, int fontSize, const Color& color,
                        Vector2 position, Vector2 size)
{
    Text& label = UiFactory().Text(parent, std::move(name), std::move(text), fontSize);
    Place(label.GetGameObject(), Vector2(0.5f), position, size);
    label.SetColor(color);
    return label;
}

Button& TemplateUi::ColouredButton(Transform& parent, std::string name, std::string label, const Color& color,
                                   Vector2 position, Vector2 size)
{
    Button& button = UiFactory().Button(parent, std::move(name), std::move(label));
    Place(button.GetGameObject(), Vector2(0.5f), position, size);
    // The factory's button must carry an Image itself and have a Text beneath it; both pointers
    // are used unchecked.
    button.GetComponent<Image>()->SetColor(color);
    Text* text = button.GetGameObject().GetComponentInChildren<Text>(true);
    text->SetColor(White);
    text->SetFontSize(ButtonFontSize);
    return button;
}

Transform& TemplateUi::PopupWindow(Transform& root, Vector2 size, float windowY, std::string title)
{
    Backdrop(root, "Mask", Dim);
    Transform& window = Box(root, "Window", Window, Vector2(0.f, windowY), size).GetTransform();
    // The title is the window's child, so its offset counts from the window's centre: a height of
    // 800 puts it at 400 - 50 = 350.
    Label(window, "Title", std::move(title), TitleFontSize, Purple, Vector2(0.f, size.y * 0.5f - TitleMargin),
          Vector2(size.x - 80.f, 64.f));
    return window;
}

TemplateUi::Counter TemplateUi::CounterPill(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size)
{
    Image& pill = Box(parent, "Pill", Dim, Vector2(0.f), size);
    // Box sets no anchors, so Place runs afterwards to pin the pill to `anchor` and apply the real
    // position.
    Place(pill.GetGameObject(), anchor, position, size);
    // For a 200 x 60 pill the icon side is 48 and its centre x is -70, spanning -94 to -46. The
    // number is 128 wide around x 24, spanning -40 to 88, which leaves a 6 unit gap after the
    // icon.
    const float iconSide = size.y - 2.f * IconMargin;
    Image& icon = Box(pill.GetTransform(), "Icon", Gold, Vector2(-size.x * 0.5f + iconSide * 0.5f + IconMargin, 0.f),
                      Vector2(iconSide));
    Text& number = Label(pill.GetTransform(), "Number", "0", CounterFontSize, White, Vector2(iconSide * 0.5f, 0.f),
                         Vector2(size.x - iconSide - 4.f * IconMargin, size.y));
    return Counter{icon, number};
}
