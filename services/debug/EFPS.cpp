/*
 * Counts frames against real time and shows the rate on a label it builds for itself at start.
 * Update counts and, when a window has passed, works out a new rate; LateUpdate writes the latest
 * rate to the label every frame, so the text holds still between windows.
 */
#include "services/debug/EFPS.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
// A small white label on a dark plate in the screen's top right corner, above the level's bars and
// the coin counter: it reads on every stage and covers no button.
constexpr Vector2 PlateSize{132.f, 26.f};
constexpr Vector2 PlateMargin{6.f, 4.f};
constexpr Color PlateColor{0.f, 0.f, 0.f, 0.55f};
}  // namespace

void EFPS::Start()
{
    CreateLabel();
    // Sets the target for the whole application, not just for this counter.
    Application::SetTargetFrameRate(TargetFrameRate);
    mStartTimer = Time::RealtimeSinceStartup();
    mFrames = 0;
    m_builder.clear();
}

void EFPS::CreateLabel()
{
    UiFactory ui;
    ::Canvas& canvas = ui.Canvas("FPSCanvas", SortingOrder, &GetTransform());
    ::Image& plate = ui.Image(canvas.GetTransform(), "FPSPlate", nullptr, PlateSize);
    plate.SetColor(PlateColor);
    plate.SetRaycastTarget(false);
    RectTransform& plateRect = *plate.GetRectTransform();
    // Anchors and pivot all sit on the parent's top right corner, so the negated margin moves the
    // plate 6 units left and 4 down.
    plateRect.SetAnchors(Vector2(1.f, 1.f), Vector2(1.f, 1.f));
    plateRect.SetPivot(Vector2(1.f, 1.f));
    plateRect.SetAnchoredPosition(Vector2(-PlateMargin.x, -PlateMargin.y));
    Text& label = ui.Text(plate.GetTransform(), "FPS", "", FontSize);
    UiFactory::Stretch(*label.GetRectTransform());
    label.SetAlignment(ETextAnchor::MiddleCenter);
    label.SetColor(Color::White);
    label.SetRaycastTarget(false);
    m_label = Handle<Text>(&label);
}

void EFPS::Update()
{
    ++mFrames;
    const double now = Time::RealtimeSinceStartup();
    // Dividing by the time really elapsed, not by mUpdateTime, allows for a late last frame: 31
    // frames in 0.516 s give about 60.08. Until the first window ends the rate stays 0.
    if (now > mStartTimer + mUpdateTime) {
        mFPS = static_cast<float>(mFrames / (now - mStartTimer));
        mFrames = 0;
        mStartTimer = now;
    }
}

void EFPS::LateUpdate()
{
    m_builder = Format("FPS:{0:f2}", mFPS);
    if (m_label) {
        m_label->SetText(m_builder);
    }
}
