/*
 * Poses a dressed figure, freezes it at a chosen moment and saves pictures of it. Start spawns and
 * dresses the figure and plays the animation; Update stops the animator once the moment is
 * reached. Grab writes a square shot from the assigned camera as it is, while CaptureScreenshot
 * goes through Capture, which works out transparency from two shots on different backgrounds.
 */
#include "dancer/GirlAnimTakePhoto.h"

#include "dancer/CameraShot.h"
#include "dancer/CharacterSuitFactory.h"
#include "dancer/FigureAnimator.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Screen.h"
#include "services/helpers/LoadTool.h"
#ifdef GAME_DEBUG_TOOLS
#include "sdk/debugpanel/DebugPanel.h"
#endif

namespace {
constexpr float GrabEndDelay = 0.1f;
const std::string DebugGroup = "GirlAnimTakePhoto";

// The main camera's picture on a solid background colour, as ARGB.
std::shared_ptr<Texture2D> ShotOn(Camera& camera, const Rect& rect, const Color& background)
{
    // The camera keeps these settings afterwards; Capture restores the old ones.
    camera.SetClearFlags(ECameraClearFlags::SolidColor);
    camera.SetBackgroundColor(background);
    return CameraShot::GetScreenShotWithRect(rect, &camera, ETextureFormat::ARGB32);
}
}  // namespace

void GirlAnimTakePhoto::Start()
{
    GameObject* girl = LoadTool::Instantiate(m_girl, m_cameraParent.Get(), LoadTool::TransStayOption::Local);
    if (girl == nullptr) {
        Log::Warning("GirlAnimTakePhoto->Start: no template \"" + m_girl + "\"");
        return;
    }
    girl->SetName("PoseGirl");
    girl->GetTransform().SetLocalPosition(Vector3(0.f));
    girl->GetTransform().SetLocalRotation(Quat::Euler(0.f, m_rot, 0.f));
    girl->GetTransform().SetLocalScale(m_localScale);
    SetFigureAnimator(*girl, m_controller, m_avatar, "GirlAnimTakePhoto->Start");
    CharacterSuitFactory::GenerateCharacter(*girl);
    girl->SetActive(false);
    girl->SetActive(true);   // the animator starts again on its new controller
    m_animator = Handle<Animator>(girl->GetComponent<Animator>());
    // A figure without an animator still stands in the scene; the handle stays empty and Update
    // does nothing.
    if (Animator* animator = m_animator.Get()) {
        animator->SetEnabled(true);
        animator->Play(m_animName);
    }
#ifdef GAME_DEBUG_TOOLS
    // The panel's action holds a handle and tests it, so it does not depend on this component
    // still being alive.
    DebugPanel::AddAction(DebugGroup, "Grab", [self = Handle<GirlAnimTakePhoto>(this)] {
        if (self) {
            self->Grab();
        }
    });
#endif
}

void GirlAnimTakePhoto::OnDestroy()
{
#ifdef GAME_DEBUG_TOOLS
    DebugPanel::RemoveGroup(DebugGroup);
#endif
}

void GirlAnimTakePhoto::Update()
{
    Animator* animator = m_animator.Get();
    // normalizedTime counts in clip lengths, so an m_animTime of 0.5 freezes the first frame at or
    // past the middle. The IsEnabled test makes this happen once.
    if (animator != nullptr && animator->IsEnabled() && animator->GetCurrentAnimatorStateInfo(0).normalizedTime >= m_animTime) {
        animator->SetEnabled(false);   // the pose freezes
    }
}

void GirlAnimTakePhoto::Grab()
{
    // An empty file name turns grabbing off.
    if (m_fileName.empty()) {
        return;
    }
    const float side = static_cast<float>(m_textureSize);
    const auto photo = CameraShot::GetScreenShotWithRect(Rect(0.f, 0.f, side, side), m_camera.Get(), ETextureFormat::RGBA32);
    CameraShot::SaveTextureToAnyPath(Paths::PersistentData() / "Grab", m_fileName, photo.get());
    Tween::DelayedCall(*this, GrabEndDelay, [] { Log::Info("Grab End!!!"); });
}

std::shared_ptr<Texture2D> GirlAnimTakePhoto::Capture(const Rect& rect)
{
    Camera* camera = m_camera ? m_camera.Get() : Camera::Main();
    if (camera == nullptr) {
        Log::Warning("GirlAnimTakePhoto->Capture: no camera");
        return nullptr;
    }
    // ShotOn overwrites both settings, so they are saved here and put back as soon as the two
    // shots are taken.
    const ECameraClearFlags clearFlags = camera->GetClearFlags();
    const Color background = camera->GetBackgroundColor();
    // The shots follow each other within one call, so the figure has no frame in which to move;
    // the arithmetic below needs matching pixels.
    const std::shared_ptr<Texture2D> onBlack = ShotOn(*camera, rect, Color(0.f, 0.f, 0.f, 0.f));
    const std::shared_ptr<Texture2D> onWhite = ShotOn(*camera, rect, Color(1.f, 1.f, 1.f, 1.f));
    camera->SetClearFlags(clearFlags);
    camera->SetBackgroundColor(background);
    for (int y = 0; y < onWhite->GetHeight(); ++y) {
        for (int x = 0; x < onWhite->GetWidth(); ++x) {
            const Color black = onBlack->GetPixel(x, y);
            if (black.r == 0.f && black.g == 0.f && black.b == 0.f && black.a == 0.f) {
                continue;   // nothing drawn here: the white background stays
            }
            // A colour c with coverage a gives c*a on black and c*a + 1 - a on white, so this sum
            // leaves a. With red 0.8 at half coverage the shots read 0.4 and 0.9: 0.4 + 1 - 0.9 =
            // 0.5. Red alone is enough, as the backgrounds differ equally in each channel.
            const float alpha = black.r + 1.f - onWhite->GetPixel(x, y).r;
            // Dividing by the coverage recovers the full colour, 0.4 / 0.5 = 0.8; at zero or below
            // there is nothing to divide by. The scaled alpha is discarded and the computed one
            // stored instead.
            const Color colour = alpha > 0.f ? black * (1.f / alpha) : black;
            onWhite->SetPixel(x, y, Color(colour.r, colour.g, colour.b, alpha));
        }
    }
    onWhite->Apply();
    return onWhite;
}

void GirlAnimTakePhoto::CaptureScreenshot(const std::string& category, const std::string& fileName)
{
    const std::filesystem::path folder = Paths::PersistentData() / category;
    Log::Info("capture path = " + (folder / fileName).string());
    const auto picture = Capture(Rect(0.f, 0.f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())));
    CameraShot::SaveTextureToAnyPath(folder, fileName, picture.get());
}
