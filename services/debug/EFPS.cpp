/*
 * Builds a screen label in Start, counts frames in Update and writes the latest rate in
 * LateUpdate, after that frame's count. The shown rate changes only when a window closes, and
 * stays 0 until the first one does.
 */
#include "services/debug/EFPS.h"

#include "engine/app/Application.h"
#include "engine/core/Format.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace {
// The label's rectangle from the screen's top left corner, in design pixels.
constexpr Vector2 LabelPosition{20.f, 20.f};
constexpr Vector2 LabelSize{200.f, 200.f};
}  // namespace

void EFPS::Start()
{
    CreateLabel();
    Application::SetTargetFrameRate(TargetFrameRate);
    // The first window opens here, so time spent before Start does not lower the first rate.
    mStartTimer = Time::RealtimeSinceStartup();
    mFrames = 0;
    m_builder.clear();
}

void EFPS::CreateLabel()
{
    UiFactory ui;
    ::Canvas& canvas = ui.Canvas("FPSCanvas", SortingOrder, &GetTransform());
    Text& label = ui.Text(canvas.GetTransform(), "FPS", "", FontSize);
    RectTransform& rect = *label.GetRectTransform();
    rect.SetAnchors(Vector2(0.f, 1.f), Vector2(0.f, 1.f));
    rect.SetPivot(Vector2(0.f, 1.f));
    // Anchor and pivot are both the top left corner and y points up, so moving down 20 takes a
    // negative y.
    rect.SetAnchoredPosition(Vector2(LabelPosition.x, -LabelPosition.y));
    rect.SetSizeDelta(LabelSize);
    label.SetAlignment(ETextAnchor::UpperLeft);
    label.SetColor(Color::Red);
    m_label = Handle<Text>(&label);
}

void EFPS::Update()
{
    ++mFrames;
    const double now = Time::RealtimeSinceStartup();
    if (now > mStartTimer + mUpdateTime) {
        // Dividing by the real elapsed time, not mUpdateTime, corrects for the overshoot: 31
        // frames in 0.62 s give 50.
        mFPS = static_cast<float>(mFrames / (now - mStartTimer));
        mFrames = 0;
        mStartTimer = now;
    }
}

void EFPS::LateUpdate()
{
    m_builder = Format("FPS:{0:f2}", mFPS);
    // The handle is tested before use because the label may be gone, while m_builder is still
    // updated for Label().
    if (m_label) {
        m_label->SetText(m_builder);
    }
}
