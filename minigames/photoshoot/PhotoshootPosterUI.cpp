/*
 * Shows the finished photo on its ballet's poster and takes the player's choice. CreatPoster makes
 * the poster and hides its title; keeping the photo then sets off the fireworks, reveals the title
 * and tells the caller, while retake and album go straight to the caller's actions. The poster's
 * parts are looked up by name in the current poster, m_PosterObj, so these calls do nothing to it
 * until one has been made.
 */
#include "minigames/photoshoot/PhotoshootPosterUI.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/PosterLooks.h"
#include "services/effects/FireworkEffect.h"

void PhotoshootPosterUI::Init(std::function<void()> onNext, std::function<void()> onLast, std::function<void()> onAlbum,
                              const Handle<RectTransform>& canvas)
{
    m_onNext = std::move(onNext);
    m_Canvas = canvas;
    Bind(m_LastBtn, std::move(onLast));
    Bind(m_AlbumBtn, std::move(onAlbum));
    // Keep goes through OnKeep rather than straight to the caller, because the panel has its own
    // steps to do first.
    WireButton(m_NextBtn, *this, &PhotoshootPosterUI::OnKeep);
}

void PhotoshootPosterUI::Bind(const Handle<Button>& button, std::function<void()> action)
{
    if (!button) {
        return;
    }
    button->OnClick().RemoveListeners(*this);
    if (action) {
        button->OnClick().AddListener(*this, std::move(action));
    }
}

void PhotoshootPosterUI::OnKeep()
{
    const auto fireworks = PrefabRegistry::Find(FireworkEffect::TEMPLATE_PATH);
    if (fireworks && m_PhotoParent) {
        Object::Instantiate(*fireworks, m_PhotoParent.Get(), false);
    }
    // Comes before the callback, so the caller already finds the buttons hidden and the title
    // shown.
    OnNextButton();
    if (m_onNext) {
        m_onNext();
    }
}

void PhotoshootPosterUI::OnNextButton()
{
    SetUseUI(false);
    if (GameObject* title = PosterChild(TitleName)) {
        title->SetActive(true);
    }
}

void PhotoshootPosterUI::SetUseUI(bool on)
{
    HandleWidgets::SetShown(m_NextBtn, on);
    HandleWidgets::SetShown(m_LastBtn, on);
}

void PhotoshootPosterUI::CreatPoster(const std::shared_ptr<Sprite>& sprite, PosterType type)
{
    const std::string path = PosterLooks::PosterPath(type);
    const auto poster = path.empty() ? nullptr : PrefabRegistry::Find(path);
    // With no poster for this type the current one is left untouched and visible.
    if (!poster) {
        return;
    }
    if (m_PosterObj) {
        // Must happen while m_PosterObj still names the old poster, since PosterChild searches
        // whatever that handle points at.
        if (GameObject* photo = PosterChild(ScreenshootName)) {
            if (Image* image = photo->GetComponent<Image>()) {
                image->SetSprite(nullptr);
            }
        }
        m_PosterObj->SetActive(false);
    }
    GameObject* made = Object::Instantiate(*poster, m_PhotoParent.Get(), false);
    if (made == nullptr) {
        Log::Error("PhotoshootPosterUI->CreatPoster: the poster " + path + " could not be made");
        return;
    }
    // From here on PosterChild finds the parts of the new poster; after a failed instantiation the
    // handle stays on the old, hidden one.
    m_PosterObj = Handle<GameObject>(made);
    if (GameObject* photo = PosterChild(ScreenshootName)) {
        if (Image* image = photo->GetComponent<Image>()) {
            image->SetSprite(sprite);
        }
    }
    if (GameObject* title = PosterChild(TitleName)) {
        title->SetActive(false);
    }
}

void PhotoshootPosterUI::Resize()
{
    GameObject* bg = PosterChild(BgName);
    if (bg == nullptr || !m_Canvas) {
        return;
    }
    const Vector2 canvas = m_Canvas->GetRect().Size();
    const float h = canvas.y / DesignHeight;
    // A canvas without height would otherwise lead to a division by zero in the width ratio below.
    if (h <= 0.f) {
        return;
    }
    Transform& backdrop = bg->GetTransform();
    if (h > 1.f) {
        backdrop.SetLocalScale(Vector3(h));
    }
    // The width still lacking after the height scale. A canvas of 2160 x 2732 gives h = 2 and w =
    // 2160 / (2 * 720) = 1.5, so the backdrop ends at scale 3 and is 2160 wide.
    const float w = canvas.x / (h * DesignWidth);
    if (w > 1.f) {
        backdrop.SetLocalScale(backdrop.GetLocalScale() * w);
    }
}

// Null when there is no poster or it has no child of that name; callers check for it.
GameObject* PhotoshootPosterUI::PosterChild(const std::string& name) const
{
    Transform* child = m_PosterObj ? m_PosterObj->GetTransform().Find(name) : nullptr;
    return child != nullptr ? &child->GetGameObject() : nullptr;
}
