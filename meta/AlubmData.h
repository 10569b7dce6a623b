#pragma once
#include "services/player/AlbumSaveData.h"

#include "engine/core/Handle.h"

#include <functional>
#include <memory>

class Texture2D;
namespace Nuvo::Core {
class CorontineHandler;
}

// One slot of the album grid: a poster record, or a locked filler slot, with the record's photo
// loaded from the album folder the first time the slot is shown. Always owned by a shared_ptr:
// a load that finishes after the slot data is gone finds nothing to change.
class AlubmData : public std::enable_shared_from_this<AlubmData> {
public:
    using TextureCallback = std::function<void(const std::shared_ptr<Texture2D>& texture)>;

    explicit AlubmData(AlbumSaveData data) : m_Data(std::move(data)) {}
    AlubmData(const AlubmData&) = delete;
    AlubmData& operator=(const AlubmData&) = delete;
    ~AlubmData();

    // Calls back at once with the photo as it is now (none until it has loaded). While it is not
    // loaded one load runs on a routine queue; asking again meanwhile starts no second load, it
    // only changes who is told: the photo goes to the latest callback when it arrives.
    void GetTexture(TextureCallback callback);
    // Stops a running load, gives its routine queue back and destroys the photo.
    void UnloadTexture();

    [[nodiscard]] const std::shared_ptr<Texture2D>& Texture() const { return m_texture; }
    [[nodiscard]] bool IsLoading() const { return static_cast<bool>(m_corontineHandler); }

    AlbumSaveData m_Data;

private:
    void OnLoaded(const std::shared_ptr<Texture2D>& texture);
    void ReleaseHandler();

    std::shared_ptr<Texture2D> m_texture;
    Handle<Nuvo::Core::CorontineHandler> m_corontineHandler;
    TextureCallback m_loadEndedCallBack;
};
