#pragma once
#include "meta/AlubmDataGroup.h"
#include "services/Singleton/SingletonTool.h"

#include <functional>
#include <string>
#include <vector>

class Texture2D;

// The album's single instance: the saved poster records, the new-photo flag that the main menu
// shows as a badge, and the grid of slots the album screen shows.
class AlbumManager : public SingletonTool<AlbumManager> {
public:
    static inline const std::string NEW_ALBUM = "NEW_ALBUM";
    static constexpr int AlbumCount = 9;  // slots shown while fewer photos exist
    static constexpr int RowCount = 3;
    static constexpr int GroupItemMaxNum = 3;

    void Init() override {}

    // Writes the photo as "<name>.png" into the album folder, then appends the record and sets the
    // new-photo flag. A photo that cannot be written (logged) adds no record: false.
    bool SavePhoto(const Texture2D& texture, const std::string& name, PosterType posterType);
    // Deletes the album folder with every photo in it.
    void CleallAllPhoto();

    [[nodiscard]] const std::vector<AlbumSaveData>& RecordAlubmData();
    [[nodiscard]] bool UnlockNewPhoto() const;
    void UnlockNewPhoto(bool value);

    // The records, then locked slots up to nine slots, or past nine up to a full row (a full last
    // row gets a whole locked row behind it), in rows of three. The callback is not passed on.
    [[nodiscard]] std::vector<AlubmDataGroup> GetAlubmDataGroup(const std::function<void()>& callback = {});
};
