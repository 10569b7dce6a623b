/*
 * Builds the two debug advert screens and registers their builders under the template paths. Both
 * start from one shared canvas with a backdrop and a title, then add their own component and
 * buttons. The rewarded screen's buttons are wired here, while the interstitial's button is left
 * for its component to find in Start.
 */
#include "services/ads/DebugAdsCanvasTemplates.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "services/ads/DebugInterstitialCanvas.h"
#include "services/ads/DebugRewardedAdsCanvas.h"

namespace {

// Above every game screen, below the publisher's own overlays.
constexpr int DebugAdsSortingOrder = 25000;
constexpr Color Backdrop{0.08f, 0.06f, 0.12f, 0.92f};
constexpr int TitleFontSize = 40;

// A full-screen blocking canvas with a title in its upper half.
Canvas& BuildScreen(BuildContext& context, const char* name, const char* title)
{
    Canvas& canvas = context.Ui().Canvas(name, DebugAdsSortingOrder);
    context.Ui().Panel(canvas.GetTransform(), "Backdrop").SetColor(Backdrop);
    // The two corners are fractions of the canvas: at 1000 by 2000 units the title area spans 100
    // to 900 across and 1100 to 1400 up.
    Image& titleArea = context.Ui().Panel(canvas.GetTransform(), "TitleArea", Vector2(0.1f, 0.55f), Vector2(0.9f, 0.7f));
    // Fully transparent, since this panel only positions the title and the backdrop has to show
    // through.
    titleArea.SetColor(Color{0.f, 0.f, 0.f, 0.f});
    Text& label = context.Ui().Text(titleArea.GetTransform(), "Title", title, TitleFontSize);
    label.SetColor(Color{1.f, 1.f, 1.f, 1.f});
    return canvas;
}

// Returns the button so that a caller can chain its listener. A lower y sits further down: -140
// and -280 leave 140 units between the two reward buttons.
Button& PlaceButton(BuildContext& context, Transform& parent, const char* name, const char* label, float y)
{
    Button& button = context.Ui().Button(parent, name, label);
    RectTransform* rect = button.GetGameObject().GetRectTransform();
    rect->SetAnchoredPosition(Vector2(0.f, y));
    return button;
}

GameObject& BuildDebugInterstitialsCanvas(BuildContext& context)
{
    Canvas& canvas = BuildScreen(context, DebugInterstitialCanvas::OBJECT_NAME, "Debug interstitial");
    canvas.GetGameObject().AddComponent<DebugInterstitialCanvas>();
    // DebugInterstitialCanvas::Start takes the first Button among the children, so another button
    // placed ahead of this one would become the closing one.
    PlaceButton(context, canvas.GetTransform(), "CloseBtn", "Close", -200.f);
    return canvas.GetGameObject();
}

GameObject& BuildDebugRewardedAdsCanvas(BuildContext& context)
{
    Canvas& canvas = BuildScreen(context, DebugRewardedAdsCanvas::OBJECT_NAME, "Debug rewarded video");
    // Bound by reference because the listeners below capture it and must reach the component on
    // the canvas, not a copy.
    auto& screen = canvas.GetGameObject().AddComponent<DebugRewardedAdsCanvas>();
    PlaceButton(context, canvas.GetTransform(), "RewardBtn", "Reward", -140.f)
        .OnClick()
        .AddListener(screen, [&screen] { screen.ClickReward(true); });
    PlaceButton(context, canvas.GetTransform(), "NoRewardBtn", "No reward", -280.f)
        .OnClick()
        .AddListener(screen, [&screen] { screen.ClickReward(false); });
    return canvas.GetGameObject();
}

}  // namespace

void RegisterDebugAdsCanvasTemplates()
{
    PrefabRegistry::Register(DebugInterstitialCanvas::TEMPLATE_PATH, &BuildDebugInterstitialsCanvas);
    PrefabRegistry::Register(DebugRewardedAdsCanvas::TEMPLATE_PATH, &BuildDebugRewardedAdsCanvas);
}
