#pragma once
#include <functional>
#include <optional>
#include <string>

class Component;
class Image;

// What the four localisation views share: following the manager's redraw event, and what a key
// puts on a text or an image.
class LocalizationViewSupport {
public:
    // The listener goes with the view: it is never called once the view is destroyed.
    static void Subscribe(const Component& view, std::function<void()> onLocalize);
    static void Unsubscribe(const Component& view);

    // The key's text, or none for an empty key or an empty text (the view keeps what it shows).
    [[nodiscard]] static std::optional<std::string> Text(const std::string& key);
    // Puts the sprite at the path the key gives on the image, at its native size when asked; a key
    // without a text or a path with no sprite leaves the image as it is.
    static void ApplySprite(Image& image, const std::string& key, bool resetImageSize);
};
