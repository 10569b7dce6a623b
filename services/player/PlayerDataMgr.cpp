/*
 * Keeps the player's progress in the preference store, partly as JSON records and partly as plain
 * integers. The unlock record is read when the singleton is made; adding an item edits
 * m_unlockData, saves the whole record and then sends "FreshRedPoint". Album, leaderboard and
 * level records go through LoadedRecord, which reads the store on first need and hands out the
 * copy in memory afterwards. Coins, chosen items and dressing-room levels have no such copy and
 * are read from the store on each call. The item table must be loaded before default items can be
 * granted or old ids cleaned out.
 */
#include "services/player/PlayerDataMgr.h"
#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "framework/Event/GlobalEvent.h"
#include "services/items/ItemManager.h"
#include <algorithm>
#include <cstdint>

namespace {

// Absent and Corrupt both mean the caller holds a fresh record. They are kept apart because only a
// Corrupt one has old text in the store that still needs replacing.
enum class ERecordState { Loaded, Absent, Corrupt };

// A record reads faithfully when everything it writes back matches what was stored, where a stored
// object may leave keys out or set them null (those read as the field's default). Anything else, a
// value of the wrong kind or a list with a bad element, is a damaged record.
bool ReadsFaithfully(const nlohmann::ordered_json& stored, const nlohmann::ordered_json& written)
{
    if (written.is_object()) {
        if (!stored.is_object()) {
            return false;
        }
        // Only keys the record writes are compared, so an extra stored key passes. Stored
        // {"m_level":3} passes against written {"m_level":3,"m_starCount":0}, while
        // {"m_level":"3"} fails because a text does not equal a number.
        for (const auto& [key, value] : written.items()) {
            const auto found = stored.find(key);
            if (found != stored.end() && !found->is_null() && !ReadsFaithfully(*found, value)) {
                return false;
            }
        }
        return true;
    }
    // The sizes must match, or a list that lost an element while being read would pass and the
    // next save would drop that element.
    if (written.is_array()) {
        if (!stored.is_array() || stored.size() != written.size()) {
            return false;
        }
        for (std::size_t i = 0; i < written.size(); ++i) {
            if (!ReadsFaithfully(stored[i], written[i])) {
                return false;
            }
        }
        return true;
    }
    return stored == written;
}

// Reads the JSON record under `key` into `record`. Text that is not a faithful record is logged and
// kept aside under "<key>.corrupt", and `record` is left as a new one, so nothing is lost for good.
template<class T>
ERecordState LoadRecord(const std::string& key, std::string_view operation, T& record)
{
    const std::string text = Prefs::GetString(key);
    // An empty text counts as no record: nothing is logged or kept aside, and `record` stays as
    // the caller passed it.
    if (text.empty()) {
        return ERecordState::Absent;
    }
    std::string error;
    const auto json = BoundedJson::Parse(text, error);
    if (json && json->is_object()) {
        ReadJson(*json, record);
        // Text that parses can still hold fields of the wrong kind, so the record is written out
        // again and compared with its source before it is accepted.
        if (ReadsFaithfully(*json, WriteJson(record))) {
            return ERecordState::Loaded;
        }
    }
    // Some fields may have been filled before the mismatch showed, so the half-read record is
    // dropped whole.
    record = T{};
    // There is one such copy per key; a later damaged text replaces an earlier one.
    Prefs::SetString(key + ".corrupt", text);
    Log::Error(std::string(operation) + ": saved \"" + key + "\" is damaged; kept aside under \"" + key +
               ".corrupt\" and started afresh");
    return ERecordState::Corrupt;
}

template<class T>
void SaveRecord(const std::string& key, const T& record)
{
    Prefs::SetString(key, WriteJson(record).dump());
}

// The optional tells a record not yet read from one that was read and is empty, so the store is
// parsed once until an Init method resets it. The returned reference points into the optional and
// ends with that reset.
template<class T>
T& LoadedRecord(std::optional<T>& record, const std::string& key, std::string_view operation)
{
    if (!record) {
        record.emplace();
        // The fresh record replaces the damaged text at once, so the next start does not report
        // the same damage again. An Absent record is not written until something is saved.
        if (LoadRecord(key, operation, *record) == ERecordState::Corrupt) {
            SaveRecord(key, *record);
        }
    }
    return *record;
}

bool Contains(const std::vector<int>& ids, int id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Only these four types can carry a red point, and only when the item is not hidden in the
// interface.
bool ShowsRedPoint(const Items_Data& item)
{
    switch (item.item_type) {
    case EItemType::Environment:
    case EItemType::Model:
    case EItemType::Cloth:
    case EItemType::Shoe_Equip: return !item.hide_in_ui;
    default: return false;
    }
}

void DispatchFreshRedPoint()
{
    GlobalEvent::DispatchEvent("FreshRedPoint");
}

}  // namespace

void PlayerDataMgr::OnSingletonCreated()
{
    InitUnlockData();
}

// An Absent and a Corrupt record both end with the default items granted and stored. Without the
// item table nothing is written, so the text under the key stays and the next start tries again.
void PlayerDataMgr::InitUnlockData()
{
    m_redPointDisplayMap.clear();
    m_unlockData = UnlockData{};
    if (LoadRecord(UNLOCKITEMS_KEY, "PlayerDataMgr->InitUnlockData", m_unlockData) == ERecordState::Loaded) {
        return;
    }
    const ItemManager& items = *ItemManager::Instance();
    if (!items.IsCatalogueLoaded()) {
        // Storing an empty list now would make the next start believe the player owns nothing.
        Log::Error("PlayerDataMgr->InitUnlockData: item table \"Items\" is missing or empty; the default items are not stored");
        return;
    }
    for (const Items_Data* item : items.GetDefaultItemDatas()) {
        m_unlockData.m_unlockIds.push_back(item->id);
    }
    SaveUnlockData();
}

void PlayerDataMgr::SaveUnlockData()
{
    SaveRecord(UNLOCKITEMS_KEY, m_unlockData);
}

bool PlayerDataMgr::IsUnlocked(int id) const
{
    return Contains(m_unlockData.m_unlockIds, id);
}

// An id without a row in the item table gets no red point, but UnlockItem still goes on to unlock
// it. The duplicate check keeps an id at most once in its type's list.
void PlayerDataMgr::GiveRedPoint(int id)
{
    const Items_Data* item = ItemManager::Instance()->GetItemDataById(id);
    if (!item || !ShowsRedPoint(*item)) {
        return;
    }
    auto& ids = m_redPointDisplayMap[item->item_type];
    if (!Contains(ids, id)) {
        ids.push_back(id);
    }
}

// An id already owned returns false with no save and no event. Otherwise the save comes before the
// event, so a listener that asks about the item finds it owned and stored.
bool PlayerDataMgr::UnlockItem(int id, bool ignoreRedPoint)
{
    if (IsUnlocked(id)) {
        return false;
    }
    if (!ignoreRedPoint) {
        GiveRedPoint(id);
    }
    m_unlockData.AddUnlockItemID(id);
    SaveUnlockData();
    DispatchFreshRedPoint();
    return true;
}

// The guide flag is raised when the batch takes the player from default items only to owning
// another one. With defaults 1 and 2 owned, unlocking 7 raises it; unlocking 8 later does not.
// UnlockItem called on its own leaves the flag alone.
void PlayerDataMgr::UnlockItems(const std::vector<int>& ids, bool ignoreRedPoint)
{
    const bool ownedBefore = HasUnlockItem();
    for (int id : ids) {
        UnlockItem(id, ignoreRedPoint);
    }
    if (!ownedBefore && HasUnlockItem()) {
        SetNeedShowUnlockGuide(true);
    }
}

// An owned id that has no row in the item table does not count here, though IsUnlocked still
// reports it.
bool PlayerDataMgr::HasUnlockItem() const
{
    const ItemManager& items = *ItemManager::Instance();
    return std::any_of(m_unlockData.m_unlockIds.begin(), m_unlockData.m_unlockIds.end(), [&items](int id) {
        const Items_Data* item = items.GetItemDataById(id);
        return item && !item->is_default;
    });
}

// Works on the pending list without asking IsUnlocked, and gives the red point while the item is
// still pending.
void PlayerDataMgr::CacheUnlockItem(int id)
{
    GiveRedPoint(id);
    m_unlockData.AddCacheUnlockItemID(id);
    SaveUnlockData();
    DispatchFreshRedPoint();
}

void PlayerDataMgr::CacheUnlockItems(const std::vector<int>& ids)
{
    for (int id : ids) {
        CacheUnlockItem(id);
    }
}

bool PlayerDataMgr::IsCacheUnlockItem(int id) const
{
    return Contains(m_unlockData.m_cacheUnlockIDs, id);
}

bool PlayerDataMgr::HasCacheUnlockItem() const
{
    return !m_unlockData.m_cacheUnlockIDs.empty();
}

bool PlayerDataMgr::NeedShowUnlockGuide() const
{
    return Prefs::GetInt(UNLOCK_GUIDE_KEY, 0) == 1;
}

void PlayerDataMgr::SetNeedShowUnlockGuide(bool value)
{
    Prefs::SetInt(UNLOCK_GUIDE_KEY, value ? 1 : 0);
}

void PlayerDataMgr::DressRewardItems(int id)
{
    // Id 0 cannot be queued, because PopDressRewardItemId gives 0 when nothing is waiting.
    if (id == 0) {
        return;
    }
    m_unlockData.AddDressRewardItemId(id);
    SaveUnlockData();
    DispatchFreshRedPoint();
}

bool PlayerDataMgr::PopDressRewardItemId(int& id)
{
    auto& ids = m_unlockData.m_dressRewardIds;
    if (ids.empty()) {
        id = 0;
        return false;
    }
    // Taken from the back of the list and saved at once, so a reward already handed out does not
    // return after a restart.
    id = ids.back();
    ids.pop_back();
    SaveUnlockData();
    return true;
}

int PlayerDataMgr::DressRewardCount() const
{
    return static_cast<int>(m_unlockData.m_dressRewardIds.size());
}

bool PlayerDataMgr::HasDressRewardItem() const
{
    return !m_unlockData.m_dressRewardIds.empty();
}

bool PlayerDataMgr::GetRedPointActive(int itemID) const
{
    return std::any_of(m_redPointDisplayMap.begin(), m_redPointDisplayMap.end(),
        [itemID](const auto& entry) { return Contains(entry.second, itemID); });
}

// SetRedPointFalse can leave a type with an empty list, so finding the type in the map is not
// enough.
bool PlayerDataMgr::HasRedPointActiveByItemType(EItemType type) const
{
    const auto found = m_redPointDisplayMap.find(type);
    return found != m_redPointDisplayMap.end() && !found->second.empty();
}

bool PlayerDataMgr::HasRedPointActive() const
{
    return std::any_of(m_redPointDisplayMap.begin(), m_redPointDisplayMap.end(),
        [](const auto& entry) { return !entry.second.empty(); });
}

// Looks through each type's list, as the caller gives only the id. It sends no event, unlike the
// methods that add a red point.
void PlayerDataMgr::SetRedPointFalse(int itemId)
{
    for (auto& [type, ids] : m_redPointDisplayMap) {
        std::erase(ids, itemId);
    }
}

int PlayerDataMgr::GetSelectedItemId(EItemType type) const
{
    return Prefs::GetInt(ToString(type), ItemManager::Instance()->GetDefaultItemId(type));
}

bool PlayerDataMgr::SetSelectedItem(int id)
{
    const Items_Data* item = ItemManager::Instance()->GetItemDataById(id);
    if (!item) {
        Log::Warning("PlayerDataMgr->SetSelectedItem: no item with id " + std::to_string(id));
        return false;
    }
    // With nothing stored, GetSelectedItemId gives the type's default, so choosing that default
    // returns false and writes nothing.
    if (GetSelectedItemId(item->item_type) == id) {
        return false;
    }
    Prefs::SetInt(ToString(item->item_type), id);
    return true;
}

int PlayerDataMgr::Currency() const
{
    return Prefs::GetInt(GAME_CURRENCY, 0);
}

void PlayerDataMgr::SetCurrency(int currency)
{
    // Read before the write, because the event carries both balances and the store holds only one.
    const int old = Currency();
    Prefs::SetInt(GAME_CURRENCY, currency);
    GlobalEvent::DispatchEvent("GameCurrencyChange", EventArgs{currency, old});
}

// A negative amount counts as 0 and still sends the event. With 99990 coins, adding 20 gives
// 100010, which is stored as 99999.
void PlayerDataMgr::AddCurrency(int addMoney)
{
    // In 64 bits, so a huge payout clamps to the maximum instead of wrapping into a loss.
    const std::int64_t sum = std::int64_t{std::max(addMoney, 0)} + Currency();
    SetCurrency(static_cast<int>(std::clamp<std::int64_t>(sum, 0, GAME_MAX_CURRENCY_VAL)));
}

// Pays in full or not at all: with 50 coins, a price of 80 returns false, leaves the balance alone
// and sends no event. Refusing negative amounts keeps a price of -10 from adding coins.
bool PlayerDataMgr::ReduceCurrency(int reduceMoney)
{
    if (reduceMoney < 0) {
        Log::Warning("PlayerDataMgr->ReduceCurrency: refused a negative amount " + std::to_string(reduceMoney));
        return false;
    }
    const int balance = Currency();
    if (balance < reduceMoney) {
        return false;
    }
    const std::int64_t rest = std::int64_t{balance} - reduceMoney;
    // The upper limit matters when SetCurrency stored a balance above it: 150000 less 10 is
    // written as 99999.
    SetCurrency(static_cast<int>(std::clamp<std::int64_t>(rest, 0, GAME_MAX_CURRENCY_VAL)));
    return true;
}

bool PlayerDataMgr::HasEnoughMoney(int reduceMoney) const
{
    return Currency() >= reduceMoney;
}

int PlayerDataMgr::GetDressSceneUpgradeLevel(EDressSceneUpgradeType type) const
{
    return Prefs::GetInt(ToString(type), 1);
}

// A type without a stored level reads as 1, so its first upgrade stores 2.
void PlayerDataMgr::DressSceneLevelUp(EDressSceneUpgradeType type)
{
    Prefs::SetInt(ToString(type), GetDressSceneUpgradeLevel(type) + 1);
}

void PlayerDataMgr::ResetDressSceneLevel()
{
    for (const auto& member : EnumMembers<EDressSceneUpgradeType>()) {
        // The member name must stay equal to what ToString gives for the type, or the reset would
        // miss the keys GetDressSceneUpgradeLevel reads.
        Prefs::SetInt(member.name, 1);
    }
}

// Drops the copy in memory and reads the store again, which ends any reference GetAlbumData gave
// out before.
void PlayerDataMgr::InitAlbumData()
{
    m_albumDatas.reset();
    LoadedRecord(m_albumDatas, ALBUM_DATA_STR, "PlayerDataMgr->InitAlbumData");
}

// The append may move the list's elements, so references to single entries from GetAlbumData do
// not last across this call.
void PlayerDataMgr::AddNewAlbumData(const AlbumSaveData& albumData)
{
    LoadedRecord(m_albumDatas, ALBUM_DATA_STR, "PlayerDataMgr->InitAlbumData").m_Datas.push_back(albumData);
    SaveAlbumDatas();
}

void PlayerDataMgr::SaveAlbumDatas()
{
    SaveRecord(ALBUM_DATA_STR, LoadedRecord(m_albumDatas, ALBUM_DATA_STR, "PlayerDataMgr->InitAlbumData"));
}

const std::vector<AlbumSaveData>& PlayerDataMgr::GetAlbumData()
{
    return LoadedRecord(m_albumDatas, ALBUM_DATA_STR, "PlayerDataMgr->InitAlbumData").m_Datas;
}

void PlayerDataMgr::InitLeadboardData()
{
    m_leadboardDatas.reset();
    LoadedRecord(m_leadboardDatas, LEADBOARD, "PlayerDataMgr->InitLeadboardData");
}

void PlayerDataMgr::SaveRankingSaveDatas(std::vector<RankUserInfo> datas)
{
    // Loaded even though its list is replaced: on first use this sets a damaged text aside before
    // the save below overwrites it.
    auto& record = LoadedRecord(m_leadboardDatas, LEADBOARD, "PlayerDataMgr->InitLeadboardData");
    record.m_Datas = std::move(datas);
    SaveRecord(LEADBOARD, record);
}

const std::vector<RankUserInfo>& PlayerDataMgr::GetRankingSaveDatas()
{
    return LoadedRecord(m_leadboardDatas, LEADBOARD, "PlayerDataMgr->InitLeadboardData").m_Datas;
}

void PlayerDataMgr::InitLevelData()
{
    m_levelDatas.reset();
    LoadedRecord(m_levelDatas, LEVEL_DATA_STR, "PlayerDataMgr->InitLevelData");
}

const std::vector<LevelData>& PlayerDataMgr::GetLevelData()
{
    return LoadedRecord(m_levelDatas, LEVEL_DATA_STR, "PlayerDataMgr->InitLevelData").m_datas;
}

void PlayerDataMgr::AddNewLevelData(int level, int star)
{
    LoadedRecord(m_levelDatas, LEVEL_DATA_STR, "PlayerDataMgr->InitLevelData").m_datas.push_back({level, star});
    SaveLevelDatas();
}

void PlayerDataMgr::SaveLevelDatas()
{
    SaveRecord(LEVEL_DATA_STR, LoadedRecord(m_levelDatas, LEVEL_DATA_STR, "PlayerDataMgr->InitLevelData"));
}

bool PlayerDataMgr::HandleOverrideInstalLogic()
{
    // An empty table knows no id, so without this check ClearUnusedItemData would remove all the
    // player's items and HandleUnlockData would save the loss.
    if (!ItemManager::Instance()->IsCatalogueLoaded()) {
        Log::Error("PlayerDataMgr->HandleOverrideInstalLogic: item table \"Items\" is missing or empty; "
                   "clean-up skipped, saved data left as it is");
        return false;
    }
    HandleUnlockData();
    HandleSelectedItemId();
    return true;
}

void PlayerDataMgr::HandleUnlockData()
{
    ClearUnusedItemData(m_unlockData.m_unlockIds);
    ClearUnusedItemData(m_unlockData.m_cacheUnlockIDs);
    ClearUnusedItemData(m_unlockData.m_dressRewardIds);
    SaveUnlockData();
}

void PlayerDataMgr::HandleSelectedItemId()
{
    const ItemManager& items = *ItemManager::Instance();
    // Walks the enum by number, so the types to clean must lie between Environment and Shoe_Equip
    // without gaps.
    for (int type = static_cast<int>(EItemType::Environment); type <= static_cast<int>(EItemType::Shoe_Equip); ++type) {
        const auto itemType = static_cast<EItemType>(type);
        const std::string key = ToString(itemType);
        // A type with no stored choice is left that way, so it goes on following the table's
        // default instead of being tied to the present one.
        if (Prefs::HasKey(key) && !items.GetItemDataById(Prefs::GetInt(key))) {
            Prefs::SetInt(key, items.GetDefaultItemId(itemType));
        }
    }
}

void PlayerDataMgr::ClearUnusedItemData(std::vector<int>& ids) const
{
    const ItemManager& items = *ItemManager::Instance();
    std::erase_if(ids, [&items](int id) { return !items.GetItemDataById(id); });
}
