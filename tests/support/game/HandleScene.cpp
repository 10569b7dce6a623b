/*
 * Builds a small scene in which a dancer's handles can be seen and dragged: a tagged main camera,
 * a canvas, two inactive handle templates given to the anchor manager, and the rig itself. The
 * constructor sets the camera, the templates and the couple-level answer before it initialises the
 * rig, then shows the anchors and steps once so that the scene has run a frame before a test reads
 * it. LightStage is a separate call for tests that look at the picture.
 */
#include "game/HandleScene.h"

#include "dancer/AnchorCtlUI.h"
#include "dancer/AnchorCtlUIManager.h"
#include "dancer/MainCameraFlag.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

namespace {
// A round handle: an opaque rim around a see-through disc, so the dancer shows beneath.
std::shared_ptr<Sprite> HandleSprite()
{
    constexpr int Size = 64;
    auto texture = std::make_shared<Texture2D>(Size, Size, ETextureFormat::RGBA32, false);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            // Measured from the pixel's centre to the texture's centre, hence the half: column 31
            // lies at 31.5 - 32 = -0.5 and column 32 at +0.5, which keeps the disc symmetric.
            const float distance = std::hypot(static_cast<float>(x) + 0.5f - Size / 2.f, static_cast<float>(y) + 0.5f - Size / 2.f);
            // With a size of 64, pixels beyond 32 are clear, those between 26 and 32 form the
            // opaque rim, and the inside gets 0.35. The corner pixel, about 44.5 away, is clear.
            const float alpha = distance > Size / 2.f ? 0.f : (distance > Size / 2.f - 6.f ? 1.f : 0.35f);
            texture->SetPixel(x, y, Color(1.f, 1.f, 1.f, alpha));
        }
    }
    texture->Apply();
    return Sprite::Create(texture);
}
}  // namespace

HandleScene::HandleScene(bool rendering) : rig(rendering)
{
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.GetTransform().SetPosition({0.f, 1.07f, 4.5f});
    cameraObject.GetTransform().SetRotation(Quat::Euler(0.f, 180.f, 0.f));
    camera = &cameraObject.AddComponent<Camera>();
    cameraObject.AddComponent<MainCameraFlag>();
    GameObject& canvas = GameObject::CreateUI("Canvas");
    canvas.AddComponent<Canvas>();
    AnchorCtlUIManager& manager = *AnchorCtlUIManager::Instance();
    manager.m_bodyAnchorTemp = manager.m_bodyAnchorNormalTemp = Handle<GameObject>(&Template(canvas, "BodyAnchor"));
    manager.m_moveAnchorTemp = Handle<GameObject>(&Template(canvas, "MoveAnchor"));
    // The handles ask through this hook whether the level is a couple level; here the answer is
    // fixed to no, with the canvas passed as the hook's owner.
    AnchorCtlUI::OnIsCoupleLevel.Set(canvas, [] { return false; });
    rig.Init();
    manager.ShowAllAnchor();
    rig.World().Step();
}

GameObject& HandleScene::Template(GameObject& canvas, const std::string& name)
{
    // The builder captures the name by value, so it keeps its own copy and does not depend on the
    // caller's string.
    const Prefab prefab{"Test/" + name, [name](BuildContext& ctx) -> GameObject& {
                            GameObject& made = ctx.CreateUI(name);
                            made.AddComponent<Image>().SetSprite(HandleSprite());
                            made.AddComponent<AnchorCtlUI>();
                            return made;
                        }};
    GameObject& made = *Object::Instantiate(prefab, &canvas.GetTransform());
    made.SetActive(false);
    return made;
}

Vector2 HandleScene::ScreenOf(const AnchorCtlUI& handle) const
{
    // An overlay canvas has no camera of its own, so null is passed and the handle's position is
    // read as a screen position.
    return RectTransformUtility::WorldToScreenPoint(nullptr, handle.GetTransform().GetPosition());
}

void HandleScene::LightStage()
{
    constexpr int PoseFigureLayer = 9;
    GameObject& light = GameObject::Create("Key Light");
    light.GetTransform().SetRotation(Quat::Euler(40.f, 150.f, 0.f));
    light.AddComponent<Light>();
    // Clears bit 9 alone and leaves the other layers visible.
    camera->SetCullingMask(~(1 << PoseFigureLayer));
}
