#pragma once
#include "engine/math/MathTypes.h"

#include <memory>
#include <string>

class Button;
class Canvas;
class ContentSizeFitter;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class ScrollView;
class Sprite;
class Text;
class Transform;

// Short ways to build the common interface elements in scene and template builders.
class UiFactory {
public:
    // A root canvas over the screen, scaled from a 720 x 1280 design.
    ::Canvas& Canvas(std::string name, int sortingOrder = 0, Transform* parent = nullptr);
    // An image stretched between the anchors (fractions of the parent), white until coloured.
    ::Image& Panel(Transform& parent, std::string name, Vector2 anchorMin = Vector2(0.f), Vector2 anchorMax = Vector2(1.f));
    // An image of the given size at the parent's centre; the sprite's own size when size is zero.
    ::Image& Image(Transform& parent, std::string name, std::shared_ptr<Sprite> sprite, Vector2 size = Vector2(0.f));
    // A label covering the parent, centred, in dark grey.
    ::Text& Text(Transform& parent, std::string name, std::string text, int fontSize);
    // A white 320 x 100 button with a centred label child named "Text".
    ::Button& Button(Transform& parent, std::string name, std::string label);

    // A scroll view of the given size at the parent's centre: a see-through background that takes
    // drags, a "Viewport" child over all of it that clips (RectMask2D) and its "Content" child,
    // anchored and pivoted at the viewport's top-left corner, as wide as the viewport and empty.
    ::ScrollView& ScrollView(Transform& parent, std::string name, Vector2 size, bool vertical = true,
                             bool horizontal = false);

    // The object's rectangle follows what its layout group's children prefer, along the axes asked.
    ::ContentSizeFitter& FitToContent(GameObject& object, bool horizontal, bool vertical);
    // Tells the layout group above the object the size it prefers (a negative axis says nothing).
    ::LayoutElement& PreferredSize(GameObject& object, Vector2 size);

    // Local position zero, scale one, anchors over the whole parent, offsets zero.
    static void Stretch(RectTransform& rect);
};
