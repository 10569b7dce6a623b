/*
 * Assembles ready-made interface objects from components. Most builders create a child object,
 * shape its rectangle, add components and return the main one by reference, so the caller can
 * adjust it further; FitToContent and PreferredSize instead add a component to an object that
 * already exists. Panel, Text and the scroll view's viewport share Stretch, and Button gets its
 * caption from Text. Inside the class the builders' names hide the component classes of the same
 * name, hence the leading :: on those types.
 */
#include "engine/ui/UiFactory.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace {
constexpr Color LabelColor{0.196f, 0.196f, 0.196f, 1.f};
constexpr Vector2 ButtonSize{320.f, 100.f};
constexpr int ButtonFontSize = 40;
constexpr Color DragCatcherColor{1.f, 1.f, 1.f, 0.f};
// Anchors and pivots count from the bottom-left corner, so y = 1 is the top.
const Vector2 TopLeft{0.f, 1.f};
}  // namespace

Canvas& UiFactory::Canvas(std::string name, int sortingOrder, Transform* parent)
{
    GameObject& object = GameObject::CreateUI(std::move(name), parent);
    object.AddComponent<CanvasScaler>();
    auto& canvas = object.AddComponent<::Canvas>();
    canvas.SetSortingOrder(sortingOrder);
    return canvas;
}

Image& UiFactory::Panel(Transform& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax)
{
    GameObject& object = GameObject::CreateUI(std::move(name), &parent);
    RectTransform& rect = *object.GetRectTransform();
    Stretch(rect);
    // Has to follow Stretch, which sets the anchors to the whole parent and would overwrite these.
    rect.SetAnchors(anchorMin, anchorMax);
    return object.AddComponent<::Image>();
}

Image& UiFactory::Image(Transform& parent, std::string name, std::shared_ptr<Sprite> sprite, Vector2 size)
{
    GameObject& object = GameObject::CreateUI(std::move(name), &parent);
    auto& image = object.AddComponent<::Image>();
    // Read before the move below, which leaves the pointer null.
    const bool hasSprite = sprite != nullptr;
    image.SetSprite(std::move(sprite));
    // Zero size without a sprite has no native size to take, so it falls through and gives an
    // empty rectangle. A size such as (100, 0) is not zero and is used as given.
    if (size == Vector2(0.f) && hasSprite) {
        image.SetNativeSize();
    } else {
        object.GetRectTransform()->SetSizeDelta(size);
    }
    return image;
}

Text& UiFactory::Text(Transform& parent, std::string name, std::string text, int fontSize)
{
    GameObject& object = GameObject::CreateUI(std::move(name), &parent);
    Stretch(*object.GetRectTransform());
    auto& label = object.AddComponent<::Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetAlignment(ETextAnchor::MiddleCenter);
    label.SetColor(LabelColor);
    // The label covers its parent and draws after it, so as a ray-cast target it would be hit
    // ahead of a button underneath.
    label.SetRaycastTarget(false);
    return label;
}

Button& UiFactory::Button(Transform& parent, std::string name, std::string label)
{
    GameObject& object = GameObject::CreateUI(std::move(name), &parent);
    object.GetRectTransform()->SetSizeDelta(ButtonSize);
    object.AddComponent<::Image>();
    auto& button = object.AddComponent<::Button>();
    Text(object.GetTransform(), "Text", std::move(label), ButtonFontSize);
    return button;
}

ScrollView& UiFactory::ScrollView(Transform& parent, std::string name, Vector2 size, bool vertical, bool horizontal)
{
    GameObject& object = GameObject::CreateUI(std::move(name), &parent);
    object.GetRectTransform()->SetSizeDelta(size);
    object.AddComponent<::Image>().SetColor(DragCatcherColor);

    GameObject& viewport = GameObject::CreateUI("Viewport", &object.GetTransform());
    RectTransform& viewportRect = *viewport.GetRectTransform();
    Stretch(viewportRect);
    viewportRect.SetPivot(TopLeft);
    viewport.AddComponent<RectMask2D>();

    GameObject& content = GameObject::CreateUI("Content", &viewportRect);
    RectTransform& contentRect = *content.GetRectTransform();
    contentRect.SetAnchors(TopLeft, TopLeft);
    contentRect.SetPivot(TopLeft);
    contentRect.SetAnchoredPosition(Vector2(0.f));
    // Both anchors are the same point, so the size delta is the size itself: a view of 600 x 400
    // starts with content 600 wide and 0 high. The height has to come from whoever fills it, for
    // instance through FitToContent.
    contentRect.SetSizeDelta(Vector2(size.x, 0.f));

    auto& view = object.AddComponent<::ScrollView>();
    view.SetViewport(&viewportRect);
    view.SetContent(&contentRect);
    view.SetVertical(vertical);
    view.SetHorizontal(horizontal);
    return view;
}

ContentSizeFitter& UiFactory::FitToContent(GameObject& object, bool horizontal, bool vertical)
{
    auto& fitter = object.AddComponent<ContentSizeFitter>();
    using EFit = ContentSizeFitter::EFitMode;
    fitter.SetHorizontalFit(horizontal ? EFit::PreferredSize : EFit::Unconstrained);
    fitter.SetVerticalFit(vertical ? EFit::PreferredSize : EFit::Unconstrained);
    return fitter;
}

LayoutElement& UiFactory::PreferredSize(GameObject& object, Vector2 size)
{
    auto& element = object.AddComponent<LayoutElement>();
    // Only negative values mean unset; zero is passed on as a real preference. (200, -1) asks for
    // a width of 200 and leaves the height open.
    element.SetPreferredWidth(size.x < 0.f ? LayoutElement::Unset : size.x);
    element.SetPreferredHeight(size.y < 0.f ? LayoutElement::Unset : size.y);
    return element;
}

void UiFactory::Stretch(RectTransform& rect)
{
    rect.SetLocalScale(Vector3(1.f));
    // With the anchors on opposite corners the size delta is added to the parent's size, so the
    // zero delta below makes the rectangle match the parent, also after the parent is resized.
    rect.SetAnchors(Vector2(0.f), Vector2(1.f));
    rect.SetAnchoredPosition3D(Vector3(0.f));
    rect.SetSizeDelta(Vector2(0.f));
}
