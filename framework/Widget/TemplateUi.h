#pragma once
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <string>

class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;

// The shapes the game's interface templates are drawn from, in the game's colours, on the
// 720 x 1280 portrait design. Positions are offsets from the parent's centre unless said.
class TemplateUi {
public:
    static constexpr Color White{1.f, 1.f, 1.f, 1.f};
    static constexpr Color Ink{0.22f, 0.13f, 0.3f, 1.f};
    static constexpr Color Dim{0.08f, 0.04f, 0.12f, 0.72f};
    static constexpr Color Window{0.98f, 0.93f, 0.97f, 1.f};
    static constexpr Color Purple{0.62f, 0.42f, 0.86f, 1.f};
    static constexpr Color Pink{1.f, 0.45f, 0.7f, 1.f};
    static constexpr Color Gold{1.f, 0.8f, 0.2f, 1.f};
    static constexpr Color Green{0.35f, 0.78f, 0.45f, 1.f};
    static constexpr Color Grey{0.62f, 0.6f, 0.64f, 1.f};
    static constexpr Color Toast{0.12f, 0.08f, 0.16f, 0.88f};

    // Anchored at `anchor` of the parent (both anchors there), centred on `position`.
    static RectTransform& Place(GameObject& object, Vector2 anchor, Vector2 position, Vector2 size);
    // A plain coloured rectangle that lets pointers through.
    static Image& Box(Transform& parent, std::string name, const Color& color, Vector2 position, Vector2 size);
    // A rectangle over the whole parent that catches every pointer (a popup's dimmed backdrop).
    static Image& Backdrop(Transform& parent, std::string name, const Color& color);
    static Text& Label(Transform& parent, std::string name, std::string text, int fontSize, const Color& color,
                       Vector2 position, Vector2 size);
    // A dimmed screen with a window of `size` centred `windowY` above the middle, and its title near
    // the window's top. Returns the window.
    static Transform& PopupWindow(Transform& root, Vector2 size, float windowY, std::string title);
    // A dark pill in a corner of the screen (`anchor`) with an icon at its left and a number beside it.
    struct Counter {
        Image& icon;
        Text& number;
    };
    static Counter CounterPill(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size);
    // A coloured button with a white centred label.
    static Button& ColouredButton(Transform& parent, std::string name, std::string label, const Color& color,
                                  Vector2 position, Vector2 size = Vector2(300.f, 96.f));
};
