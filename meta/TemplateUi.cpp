/*
 * Wraps UiFactory so that templates can create and place a coloured widget in one call. Label and
 * ColouredButton go through Place, which pins an object to a single anchor point, while Box just
 * sets a position and leaves the factory's anchor alone. Nothing is stored here; callers get
 * references to the new widgets.
 */
#include "meta/TemplateUi.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr int ButtonFontSize = 38;
}  // namespace

RectTransform& TemplateUi::Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size)
{
    RectTransform& rect = *object.GetRectTransform();
    // With both anchors on one point the size delta is the object's real size, and the position is
    // where its centre lies relative to that point.
    rect.SetAnchors(anchor, anchor);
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
    // Boxes are decoration: without this, one lying over a button could take its taps.
    image.SetRaycastTarget(false);
    return image;
}

Image& TemplateUi::Backdrop(Transform& parent, std::string name, const Color& color)
{
    // Unlike Box, this leaves the panel's raycast setting as the factory made it.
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
    button.GetComponent<Image>()->SetColor(color);
    // Relies on the factory's button having a Text beneath it, as the result is used directly.
    Text* text = button.GetGameObject().GetComponentInChildren<Text>(true);
    text->SetColor(White);
    text->SetFontSize(ButtonFontSize);
    return button;
}
