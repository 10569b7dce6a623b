/*
 * Builds the object tree of the firework show and wires its parts into one FireworkEffect on the
 * root. Spot makes an empty rect at a fraction of the area, and Place puts a particle template on
 * it. The flash, the glow and the bursts are handed to the component as they are made, and the
 * root is passed to ParticleSystemGraphic after all of them are under it.
 */
#include "services/effects/FireworkEffectTemplate.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleSystemGraphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/effects/FireworkEffect.h"

#include <array>
#include <string>

namespace {

constexpr const char* FireworkTemplate = "Particle/FireworkBurst";
constexpr const char* FlashTemplate = "Particle/CameraFlash";
constexpr float IntervalSeconds = 0.35f;
constexpr float FlashSeconds = 0.35f;

struct Rocket {
    Vector2 anchor;   // where it bursts, as fractions of the area
    Color from;
    Color to;
};

const std::array<Rocket, 5> Rockets{{
    {{0.26f, 0.74f}, Color(1.f, 0.85f, 0.35f, 1.f), Color(1.f, 0.55f, 0.2f, 1.f)},     // gold
    {{0.74f, 0.80f}, Color(1.f, 0.45f, 0.75f, 1.f), Color(0.95f, 0.3f, 0.5f, 1.f)},    // pink
    {{0.50f, 0.58f}, Color(0.45f, 0.85f, 1.f, 1.f), Color(0.3f, 0.55f, 1.f, 1.f)},     // sky
    {{0.22f, 0.40f}, Color(0.78f, 0.5f, 1.f, 1.f), Color(0.55f, 0.35f, 1.f, 1.f)},     // violet
    {{0.78f, 0.44f}, Color(0.55f, 1.f, 0.6f, 1.f), Color(0.95f, 1.f, 0.5f, 1.f)},      // lime
}};

// An empty point at `anchor` of the area for a particle template to sit on.
Transform& Spot(BuildContext& context, Transform& parent, std::string name, Vector2 anchor)
{
    RectTransform& rect = *context.CreateUI(std::move(name), &parent).GetRectTransform();
    // Equal anchors and a zero size make the rect a point that keeps its fraction when the area is
    // resized: an x of 0.26 in an area 400 wide lies 104 from the left edge.
    rect.SetAnchors(anchor, anchor);
    rect.SetAnchoredPosition(Vector2(0.f));
    rect.SetSizeDelta(Vector2(0.f));
    return rect;
}

ParticleSystem* Place(BuildContext& context, const char* path, Transform& spot)
{
    GameObject* made = context.Instantiate(path, &spot);
    // Null both when nothing was made and when the made object itself has no ParticleSystem.
    return made != nullptr ? made->GetComponent<ParticleSystem>() : nullptr;
}

}  // namespace

GameObject& BuildFireworkEffect(BuildContext& context)
{
    UiFactory& ui = context.Ui();
    GameObject& root = context.CreateUI("FireworkEffect");
    UiFactory::Stretch(*root.GetRectTransform());
    auto& effect = root.AddComponent<FireworkEffect>();
    effect.intervalTime = IntervalSeconds;
    // The fade lasts as long as the flash, so the curve's peak at 0.15 comes about 0.05 s into the
    // show.
    effect.cameraTimer = FlashSeconds;
    // A quick white-out that fades as the first rocket goes up.
    effect.flashWhiteAnimationCurve = AnimationCurve({Keyframe{0.f, 0.f, 0.f, 6.f}, Keyframe{0.15f, 0.7f, 0.f, 0.f},
                                                      Keyframe{1.f, 0.f, -0.8f, 0.f}});

    Image& flash = ui.Panel(root.GetTransform(), "FlashWhite");
    // Starts at alpha 0 so that the panel is unseen before the show; the fade keeps this white and
    // replaces only the alpha.
    flash.SetColor(Color(1.f, 1.f, 1.f, 0.f));
    flash.SetRaycastTarget(false);
    effect.flashWhite = Handle<Image>(flash);

    Transform& centre = Spot(context, root.GetTransform(), "CameraFlashLight", Vector2(0.5f));
    effect.cameraFlashLight = Handle<ParticleSystem>(Place(context, FlashTemplate, centre));

    for (std::size_t i = 0; i < Rockets.size(); ++i) {
        const Rocket& rocket = Rockets[i];
        Transform& spot = Spot(context, root.GetTransform(), "Firework" + std::to_string(i + 1), rocket.anchor);
        // A burst that could not be made is left out of the list, so the show spends no interval
        // on it; its empty spot stays in the tree.
        if (ParticleSystem* system = Place(context, FireworkTemplate, spot)) {
            system->Main().startColor = rocket.from;
            system->Main().startColorMax = rocket.to;
            effect.fireworks.emplace_back(*system);
        }
    }
    ParticleSystemGraphic::AddTo(root);
    return root;
}
