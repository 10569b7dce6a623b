#pragma once
#include "services/config/ConfigEnums.h"

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>
#include <memory>

class Button;
class GameObject;
class Image;
class RectTransform;
class Sprite;
class Transform;

// The photoshoot's poster panel: the ballet's poster built around the photo, with the keep and
// retake buttons while the player chooses, and the fireworks and the poster's title once kept.
class PhotoshootPosterUI : public Component {
public:
    static inline const std::string ScreenshootName = "Screenshoot";
    static inline const std::string TitleName = "Title";
    static inline const std::string BgName = "Bg";
    // The design size the poster's backdrop is drawn for.
    static constexpr float DesignWidth = 720.f;
    static constexpr float DesignHeight = 1366.f;

    // Keep makes the fireworks, hides the choice and shows the title, then calls `onNext`; retake
    // calls `onLast`, the album button `onAlbum`. Earlier listeners are dropped.
    void Init(std::function<void()> onNext, std::function<void()> onLast, std::function<void()> onAlbum,
              const Handle<RectTransform>& canvas);
    // Shows or hides the keep and retake buttons.
    void SetUseUI(bool on);
    // A new poster of the ballet around the photo, its title hidden. The poster before it stays,
    // hidden, without its photo: the photo's texture goes with the retake.
    void CreatPoster(const std::shared_ptr<Sprite>& sprite, PosterType type);
    void OnNextButton();
    // Scales the poster's backdrop up to cover a canvas larger than the design.
    void Resize();

    Handle<Button> m_NextBtn;
    Handle<Button> m_LastBtn;
    Handle<Button> m_AlbumBtn;
    Handle<Transform> m_PhotoParent;
    Handle<GameObject> m_PosterObj;
    Handle<RectTransform> m_Canvas;

private:
    void OnKeep();
    // The button runs `action` (nothing when empty) in place of what this panel bound before.
    void Bind(const Handle<Button>& button, std::function<void()> action);
    [[nodiscard]] GameObject* PosterChild(const std::string& name) const;

    std::function<void()> m_onNext;
};
