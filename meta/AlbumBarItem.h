#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string>

class AlubmData;
class Texture2D;
class GameObject;
class Image;

// One album slot: a saved poster set into its ballet's frame, or the lock of a filler slot.
class AlbumBarItem : public Component {
public:
    static constexpr float PosterScale = 0.32f;
    static inline const std::string ScreenshootPath = "Mask/Screenshoot";

    void Refresh(const std::shared_ptr<AlubmData>& data);
    // The frame of the record's ballet under the slot, its photo delivered when it has loaded.
    void CreatPoster(const std::shared_ptr<AlubmData>& data);

    [[nodiscard]] const std::shared_ptr<AlubmData>& Data() const { return m_data; }
    // The photo image of the slot's frame; none while the slot has no frame.
    [[nodiscard]] Image* PhotoImage() const;

    Handle<GameObject> m_unlock;    // lock mark
    Handle<GameObject> m_unlockbg;  // lock background
    Handle<GameObject> m_Instantiate;

private:
    void ShowPhoto(const Handle<GameObject>& frame, const std::shared_ptr<AlubmData>& data, const std::shared_ptr<Texture2D>& texture);

    std::shared_ptr<AlubmData> m_data;
};
