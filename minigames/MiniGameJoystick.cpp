/*
 * Builds the stick from a visible ring, an invisible press area and a knob, and returns the parts
 * a mini-game goes on using. The ring and the area are siblings on the canvas, while the knob is a
 * child of the area.
 */
#include "minigames/MiniGameJoystick.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "framework/Widget/TemplateUi.h"
#include "sdk/joystick/Joystick.h"

namespace {
const char* const DotSprite = "UI/PoseLevel/anchor_dot";
const char* const RingSprite = "UI/PoseLevel/anchor_ring";
constexpr Color RingColor{1.f, 1.f, 1.f, 0.75f};
constexpr Color KnobColor{1.f, 0.45f, 0.7f, 1.f};
constexpr Color Clear{1.f, 1.f, 1.f, 0.f};
}  // namespace

MiniGameJoystick::Parts MiniGameJoystick::Build(BuildContext& context, Transform& canvas, const Layout& layout)
{
    ::Image& ring = context.Ui().Image(canvas, "JoystickPos", Resources::Load<Sprite>(RingSprite), Vector2(layout.ringSize));
    ring.SetColor(RingColor);
    ring.SetRaycastTarget(false);
    ring.GetRectTransform()->SetAnchoredPosition(layout.centre);

    Image& area = TemplateUi::Box(canvas, "Joystick", Clear, layout.centre, Vector2(layout.areaSize));
    // The area alone takes presses, though its alpha is zero. At the default sizes it reaches (280
    // - 220) / 2 = 30 units past the ring on each side, so a slightly missed press still counts.
    area.SetRaycastTarget(true);
    Joystick& joystick = area.GetGameObject().AddComponent<Joystick>();
    joystick.m_range = layout.knobRange;
    ::Image& knob = context.Ui().Image(area.GetTransform(), "Handle", Resources::Load<Sprite>(DotSprite), Vector2(layout.knobSize));
    knob.SetColor(KnobColor);
    knob.SetRaycastTarget(false);
    return Parts{joystick, *ring.GetRectTransform()};
}
