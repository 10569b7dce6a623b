/*
 * Reads the saved photo records from the player data, keeps the new-photo flag in Prefs as 0 or 1,
 * and lays the records out as rows padded with locked slots.
 */
#include "meta/AlbumManager.h"

#include "engine/prefs/Prefs.h"
#include "services/player/PlayerDataMgr.h"

const std::vector<AlbumSaveData>& AlbumManager::RecordAlubmData() { return PlayerDataMgr::Instance()->GetAlbumData(); }

bool AlbumManager::UnlockNewPhoto() const { return Prefs::GetInt(NEW_ALBUM, 0) == 1; }

void AlbumManager::UnlockNewPhoto(bool value) { Prefs::SetInt(NEW_ALBUM, value ? 1 : 0); }

std::vector<AlubmDataGroup> AlbumManager::GetAlubmDataGroup(const std::function<void()>& /*callback*/)
{
    std::vector<AlubmData> slots;
    for (const AlbumSaveData& record : RecordAlubmData()) {
        slots.push_back(AlubmData{record});
    }
    const int saved = static_cast<int>(slots.size());
    // Either way the total is a multiple of three: 4 records get 5 locked slots, 10 get 2, and 9
    // get 3, since 9 % 3 is 0.
    const int locked = saved >= AlbumCount ? RowCount - saved % RowCount : AlbumCount - saved;
    slots.resize(slots.size() + static_cast<std::size_t>(locked));

    std::vector<AlubmDataGroup> rows;
    for (std::size_t first = 0; first < slots.size(); first += GroupItemMaxNum) {
        AlubmDataGroup row;
        row.ID = static_cast<int>(rows.size());
        for (std::size_t k = first; k < first + GroupItemMaxNum; ++k) {
            row.Alubm.push_back(k < slots.size() ? std::optional<AlubmData>(slots[k]) : std::nullopt);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}
