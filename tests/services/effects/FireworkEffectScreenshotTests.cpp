#include "TestWorld.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "services/effects/FireworkEffect.h"
#include "support/game/Screenshot.h"

#include <gtest/gtest.h>


// The poster panel's keep: the fireworks made over the photo, caught while the rockets burst.
TEST(FireworkEffectScreenshot, RocketsBurstOverThePhotoInTheirColours)
{
    TestWorld world(GameWorldOptions(GameContent(), true));
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL context";
    }
    UiFactory ui;
    Canvas& canvas = ui.Canvas("PosterCanvas", 10);
    ui.Panel(canvas.GetTransform(), "Backdrop").SetColor(Color(0.1f, 0.08f, 0.2f, 1.f));
    // The photo: 600 x 800 at the screen centre, so it spans 60..660 x 240..1040.
    Image& photo = ui.Image(canvas.GetTransform(), "Photo", nullptr, Vector2(600.f, 800.f));
    photo.SetColor(Color(0.22f, 0.16f, 0.36f, 1.f));
    world.Step();
    const Texture2D before = world.RenderScreen();

    const auto prefab = PrefabRegistry::Find(FireworkEffect::TEMPLATE_PATH);
    ASSERT_NE(prefab, nullptr);
    GameObject* effect = Object::Instantiate(*prefab, &photo.GetTransform());
    ASSERT_NE(effect, nullptr);
    ASSERT_NE(effect->GetComponent<FireworkEffect>(), nullptr);
    world.StepSeconds(1.25f);  // the flash is over and three rockets are in the air
    const Screenshot shot = SaveScreenshot(world, "album_firework_effect_mid_burst");
    const Texture2D during = world.RenderScreen();

    EXPECT_GT(ChangedShare(before, during, 60, 240, 660, 1040), 0.05f) << "sparks over the photo: " << shot.file;
    EXPECT_LT(ChangedShare(before, during, 0, 0, 720, 200), 0.02f) << "the show stays on the photo";
    // Around each rocket that has burst the photo is covered in sparks; the ones still waiting
    // leave it as it was. The canvas is an overlay, so world positions are screen pixels.
    int burst = 0;
    for (ParticleSystem* rocket : ParticleSystem::InHierarchy(*effect)) {
        if (rocket->GetName() != "FireworkBurst") {
            continue;
        }
        const Vector3 at = rocket->GetTransform().GetPosition();
        const int x = static_cast<int>(at.x);
        const int y = static_cast<int>(at.y);
        const float share = ChangedShare(before, during, x - 80, y - 80, x + 80, y + 80);
        if (rocket->GetParticleCount() > 0) {
            ++burst;
            EXPECT_GT(share, 0.08f) << "rocket at " << x << ", " << y;
        }
    }
    EXPECT_GE(burst, 3) << "three rockets by now";
}
