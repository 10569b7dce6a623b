/*
 * Looks up a rendered text texture by font address, size, wrap width and string, and has the font
 * render it on a miss or when the stored font or texture is gone.
 */
#include "engine/render/TextCache.h"

#include "engine/render/Font.h"
#include "engine/render/Texture2D.h"

#include <map>
#include <string>
#include <tuple>

namespace {

using Key = std::tuple<const Font*, int, int, std::string>;

struct Entry {
    std::weak_ptr<Font> font;   // a font that died must not alias a new one at the same address
    std::shared_ptr<Texture2D> texture;
};

std::map<Key, Entry, std::less<>>& Entries()
{
    static std::map<Key, Entry, std::less<>> entries;
    return entries;
}

void DropUnused()
{
    auto& entries = Entries();
    for (auto it = entries.begin(); it != entries.end();) {
        // A use count of 1 means the map itself is the last holder.
        const bool unused = it->second.texture.use_count() == 1 || it->second.font.expired();
        it = unused ? entries.erase(it) : std::next(it);
    }
}

}  // namespace

std::shared_ptr<Texture2D> TextCache::Get(const std::shared_ptr<Font>& font, int pixelSize, std::string_view text,
                                          int wrapWidth)
{
    if (!font || text.empty()) {
        return nullptr;
    }
    auto& entries = Entries();
    Key key{font.get(), pixelSize, wrapWidth, std::string(text)};
    const auto found = entries.find(key);
    if (found != entries.end() && !found->second.font.expired() && !found->second.texture->IsDestroyed()) {
        return found->second.texture;
    }
    auto texture = font->RenderText(pixelSize, text, wrapWidth);
    if (!texture) {
        return nullptr;
    }
    // The limit is soft: textures still held elsewhere survive the sweep unless their font died,
    // and the new entry goes in regardless, so the map can grow past it.
    if (entries.size() >= SoftLimit) {
        DropUnused();
    }
    // Overwrites a stale entry under the same key, which a plain insert would leave in place.
    entries.insert_or_assign(std::move(key), Entry{font, texture});
    return texture;
}

std::size_t TextCache::Size() { return Entries().size(); }

void TextCache::Clear() { Entries().clear(); }
