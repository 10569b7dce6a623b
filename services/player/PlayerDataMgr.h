#pragma once
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "services/config/ConfigEnums.h"
#include "services/items/UnlockData.h"
#include "services/player/AlbumSaveData.h"
#include "services/player/LevelDatas.h"
#include "services/player/RankUserInfo.h"
#include <map>
#include <optional>
#include <string>
#include <vector>

// The player's saved inventory and records in the preference store: unlocked and pending items, the
// chosen item per item type, coins, dressing-room levels, album and leaderboard records. Every change
// is stored at once. "New item" red points live in memory only.
class PlayerDataMgr : public Nuvo::Core::Singleton::GeneralDefaultSingleton<PlayerDataMgr>,
                      public Nuvo::Core::Singleton::ISingletonCreateHandler {
public:
    struct AlbumSaveDatas {
        std::vector<AlbumSaveData> m_Datas;
    };
    struct RankingSaveDatas {
        std::vector<RankUserInfo> m_Datas;
    };

    static inline const std::string UNLOCKITEMS_KEY = "UNLOCKED_ITEMS";
    static inline const std::string GAME_CURRENCY = "GAME_CURRENCY_MONEY";
    static constexpr int GAME_MAX_CURRENCY_VAL = 99999;
    static inline const std::string LEVEL_DATA_STR = "LEVEL_DATAS";
    static inline const std::string ALBUM_DATA_STR = "AlbumSaveDatas";
    static inline const std::string LEADBOARD = "Leadboard_Rank";
    static inline const std::string UNLOCK_GUIDE_KEY = "UNLOCK_ITEM";

    void OnSingletonCreated() override;  // loads the unlock data

    // Unlocks.
    [[nodiscard]] bool IsUnlocked(int id) const;
    bool UnlockItem(int id, bool ignoreRedPoint);  // false when already owned
    void UnlockItems(const std::vector<int>& ids, bool ignoreRedPoint);
    [[nodiscard]] bool HasUnlockItem() const;      // owns an item that is not a default one
    void CacheUnlockItem(int id);
    void CacheUnlockItems(const std::vector<int>& ids);
    [[nodiscard]] bool IsCacheUnlockItem(int id) const;
    [[nodiscard]] bool HasCacheUnlockItem() const;
    [[nodiscard]] bool NeedShowUnlockGuide() const;
    void SetNeedShowUnlockGuide(bool value);
    [[nodiscard]] const UnlockData& GetUnlockData() const { return m_unlockData; }

    // Dress rewards: queued newest first, handed out oldest first.
    void DressRewardItems(int id);
    bool PopDressRewardItemId(int& id);  // false with id 0 when none is waiting
    [[nodiscard]] int DressRewardCount() const;
    [[nodiscard]] bool HasDressRewardItem() const;

    // Red points.
    [[nodiscard]] bool GetRedPointActive(int itemID) const;
    [[nodiscard]] bool HasRedPointActiveByItemType(EItemType type) const;
    [[nodiscard]] bool HasRedPointActive() const;
    void SetRedPointFalse(int itemId);

    // Chosen items, stored under the type's member name.
    [[nodiscard]] int GetSelectedItemId(EItemType type) const;
    bool SetSelectedItem(int id);  // false when already chosen or when "Items" has no such row

    // Coins. Setting the balance stores it and dispatches "GameCurrencyChange" (new, old).
    [[nodiscard]] int Currency() const;
    void SetCurrency(int currency);  // unclamped: the debug reset
    void AddCurrency(int addMoney);
    bool ReduceCurrency(int reduceMoney);
    [[nodiscard]] bool HasEnoughMoney(int reduceMoney) const;

    // Dressing room.
    [[nodiscard]] int GetDressSceneUpgradeLevel(EDressSceneUpgradeType type) const;
    void DressSceneLevelUp(EDressSceneUpgradeType type);
    void ResetDressSceneLevel();

    // Records, loaded on first use.
    void InitAlbumData();
    void AddNewAlbumData(const AlbumSaveData& albumData);
    void SaveAlbumDatas();
    [[nodiscard]] const std::vector<AlbumSaveData>& GetAlbumData();
    void InitLeadboardData();
    void SaveRankingSaveDatas(std::vector<RankUserInfo> datas);
    [[nodiscard]] const std::vector<RankUserInfo>& GetRankingSaveDatas();
    void InitLevelData();
    [[nodiscard]] const std::vector<LevelData>& GetLevelData();
    void AddNewLevelData(int level, int star);
    void SaveLevelDatas();

    // The clean-up after an update: drops unlocked ids that "Items" no longer has and resets chosen
    // slots that hold one. Refused (false, nothing changed) while "Items" is missing or empty, so the
    // caller keeps the data version as it was and the clean-up runs again on the next start.
    bool HandleOverrideInstalLogic();

private:
    void InitUnlockData();
    void SaveUnlockData();
    void HandleUnlockData();
    void HandleSelectedItemId();
    void ClearUnusedItemData(std::vector<int>& ids) const;
    void GiveRedPoint(int id);

    UnlockData m_unlockData;
    std::map<EItemType, std::vector<int>> m_redPointDisplayMap;
    std::optional<AlbumSaveDatas> m_albumDatas;
    std::optional<RankingSaveDatas> m_leadboardDatas;
    std::optional<LevelDatas> m_levelDatas;
};

JSON_FIELDS(PlayerDataMgr::AlbumSaveDatas, m_Datas);
JSON_FIELDS(PlayerDataMgr::RankingSaveDatas, m_Datas);
