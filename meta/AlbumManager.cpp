/*
 * Ties together three stores that change when a poster is saved: the photo file, the album record
 * held by PlayerDataMgr and the new-photo flag in Prefs. The manager keeps no copy of them, so
 * each query reads the current values. The grid is built anew from the records on each request.
 */
#include "meta/AlbumManager.h"

#include "engine/core/Directory.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/prefs/Prefs.h"
#include "services/helpers/TextureAssetUtils.h"
#include "services/player/PlayerDataMgr.h"

bool AlbumManager::SavePhoto(const Texture2D& texture, const std::string& name, PosterType posterType)
{
    // The file comes first, so a failed write leaves neither a record without a photo nor a raised
    // flag.
    if (!TextureAssetUtils::SavePhoto(texture, name)) {
        Log::Error("AlbumManager->SavePhoto: photo " + name + " was not written; no album record added");
        return false;
    }
    PlayerDataMgr::Instance()->AddNewAlbumData({name, true, posterType});
    UnlockNewPhoto(true);
    return true;
}

void AlbumManager::CleallAllPhoto()
{
    if (!Directory::Delete(Paths::PersistentData() / TextureAssetUtils::Album, true)) {
        Log::Error("AlbumManager->CleallAllPhoto: the album folder could not be deleted");
    }
}

const std::vector<AlbumSaveData>& AlbumManager::RecordAlubmData() { return PlayerDataMgr::Instance()->GetAlbumData(); }

// A flag that was never stored reads as 0, so it counts as no new photo.
bool AlbumManager::UnlockNewPhoto() const { return Prefs::GetInt(NEW_ALBUM, 0) == 1; }

void AlbumManager::UnlockNewPhoto(bool value) { Prefs::SetInt(NEW_ALBUM, value ? 1 : 0); }

std::vector<AlubmDataGroup> AlbumManager::GetAlubmDataGroup(const std::function<void()>& /*callback*/)
{
    std::vector<std::shared_ptr<AlubmData>> slots;
    for (const AlbumSaveData& record : RecordAlubmData()) {
        slots.push_back(std::make_shared<AlubmData>(record));
    }
    const int saved = static_cast<int>(slots.size());
    // Four photos get 9 - 4 = 5 locked slots; nine get 3 - 0 = 3, making twelve; ten get 3 - 1 =
    // 2, also twelve.
    const int locked = saved >= AlbumCount ? RowCount - saved % RowCount : AlbumCount - saved;
    for (int i = 0; i < locked; ++i) {
        // A default record stands for a locked slot.
        slots.push_back(std::make_shared<AlubmData>(AlbumSaveData{}));
    }

    std::vector<AlubmDataGroup> rows;
    for (std::size_t first = 0; first < slots.size(); first += GroupItemMaxNum) {
        AlubmDataGroup row;
        row.ID = static_cast<int>(rows.size());
        for (std::size_t k = first; k < first + GroupItemMaxNum; ++k) {
            // With the present constants the slot count is a multiple of three, so the null filler
            // only matters if they change.
            row.Alubm.push_back(k < slots.size() ? slots[k] : nullptr);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
