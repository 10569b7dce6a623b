/*
 * Shows one album entry in a slot, either as a framed photo or as a lock. Refresh stores the entry
 * and picks the look, CreatPoster puts up a new frame and requests the texture, and ShowPhoto
 * fills it in when it arrives. The stored entry and frame also decide whether a late texture still
 * belongs here.
 */
#include "meta/AlbumBarItem.h"

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/HandleWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "meta/AlubmData.h"
#include "meta/PosterLooks.h"
#include "services/helpers/VantelTool.h"

void AlbumBarItem::Refresh(const std::shared_ptr<AlubmData>& data)
{
    // Stored before CreatPoster runs, because ShowPhoto compares the arriving photo's entry with
    // it.
    m_data = data;
    const bool isPhoto = data && data->m_Data.m_Unlock;
    HandleWidgets::SetShown(m_unlock, !isPhoto);
    HandleWidgets::SetShown(m_unlockbg, !isPhoto);
    if (isPhoto) {
        CreatPoster(data);
    } else {
        // The old frame is only hidden; the next CreatPoster that has a path destroys it.
        HandleWidgets::SetShown(m_Instantiate, false);
    }
}

void AlbumBarItem::CreatPoster(const std::shared_ptr<AlubmData>& data)
{
    const std::string path = PosterLooks::FramePath(data->m_Data.m_PosterType);
    if (path.empty()) {
        return;
    }
    if (m_Instantiate) {
        Object::Destroy(*m_Instantiate);
        // Clearing the handle at once means that a photo requested for the old frame no longer
        // matches.
        m_Instantiate.Reset();
    }
    const auto frameTemplate = PrefabRegistry::Find(path);
    GameObject* frame = frameTemplate ? Object::Instantiate(*frameTemplate, &GetTransform(), false) : nullptr;
    if (frame == nullptr) {
        return;
    }
    m_Instantiate = Handle<GameObject>(frame);
    // The backdrop is 660 x 880, about 211 x 282 at PosterScale, which would spill over the 200 x
    // 272 slot.
    if (Transform* bg = frame->GetTransform().Find("Bg")) {
        bg->GetGameObject().SetActive(false);
    }
    if (RectTransform* rect = frame->GetRectTransform()) {
        rect->SetAnchoredPosition(Vector2(0.f));
    }
    frame->GetTransform().SetLocalScale(Vector3(PosterScale));
    frame->GetTransform().SetAsFirstSibling();
    // The slot may show other data, or be gone, by the time the photo arrives.
    const Handle<AlbumBarItem> self(this);
    const Handle<GameObject> shownFrame = m_Instantiate;
    // Weak, so that a waiting callback does not itself keep the entry alive after the album has
    // dropped it.
    const std::weak_ptr<AlubmData> shownData = data;
    data->GetTexture([self, shownFrame, shownData](const std::shared_ptr<Texture2D>& texture) {
        const auto current = shownData.lock();
        if (self && current) {
            self->ShowPhoto(shownFrame, current, texture);
        }
    });
}

void AlbumBarItem::ShowPhoto(const Handle<GameObject>& frame, const std::shared_ptr<AlubmData>& data,
                             const std::shared_ptr<Texture2D>& texture)
{
    // Rejects a photo whose frame is gone or has been replaced, or whose slot now shows another
    // entry, as happens when the row is recycled while the photo loads.
    if (!frame || frame != m_Instantiate || data != m_data) {
        return;
    }
    if (Image* photo = PhotoImage()) {
        // A null texture clears the sprite.
        photo->SetSprite(texture ? VantelTool::TextureToSprite(texture) : nullptr);
    }
}

Image* AlbumBarItem::PhotoImage() const
{
    // The path has to match the child names that BuildAlbumFrame gives the photo window and the
    // image inside it.
    Transform* photo = m_Instantiate ? m_Instantiate->GetTransform().Find(ScreenshootPath) : nullptr;
    return photo != nullptr ? photo->GetGameObject().GetComponent<Image>() : nullptr;
}
