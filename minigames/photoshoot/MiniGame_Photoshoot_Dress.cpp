// The photoshoot's dress lists: what they offer and in which order, trying an item on, and the
// show outfit that the staged show puts on.
#include "minigames/photoshoot/MiniGame_Photoshoot.h"

#include "dancer/CharacterSuitFactory.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Camera.h"
#include "minigames/photoshoot/MiniGame_Photoshoot_Ani_Character.h"
#include "minigames/photoshoot/MiniPhotoshootUI.h"
#include "minigames/photoshoot/PhotoshootDecorateUI.h"
#include "services/ads/AdsHelper.h"
#include "services/config/Items.h"
#include "services/items/ItemManager.h"
#include "services/player/PlayerDataMgr.h"

#include <algorithm>

namespace {
bool IsMadeFor(const Items_Data& item, PosterType type)
{
    return std::find(item.poster_types.begin(), item.poster_types.end(), type) != item.poster_types.end();
}

// Without player data nothing counts as owned, so the lists then offer just the items made for the
// poster.
bool IsOwned(const Items_Data& item)
{
    const PlayerDataMgr* player = PlayerDataMgr::Instance();
    return player != nullptr && player->IsUnlocked(item.id);
}
}  // namespace

void MiniGame_Photoshoot::InitShoesData(std::function<void()> onNext)
{
    // Filled only while empty, so a return to this step keeps the same entries and their
    // LastSelect marks. The panel gets the address of the member list, not a temporary one.
    if (DecorateShoesGroups.empty()) {
        DecorateShoesGroups = InitDataFromType(EItemType::Shoe_Equip);
    }
    if (m_UI && m_UI->m_Decorate) {
        // The last argument, the back action, is empty here: unlike the cloth and hair steps, this
        // one has no step to return to.
        m_UI->m_Decorate->Init(&DecorateShoesGroups, EItemType::Shoe_Equip, std::move(onNext), {});
    }
}

void MiniGame_Photoshoot::InitClothData(std::function<void()> onNext, Step back)
{
    if (DecorateClothGroups.empty()) {
        DecorateClothGroups = InitDataFromType(EItemType::Cloth);
    }
    if (m_UI && m_UI->m_Decorate) {
        m_UI->m_Decorate->Init(&DecorateClothGroups, EItemType::Cloth, std::move(onNext), BackTo(back));
    }
}

void MiniGame_Photoshoot::InitHairData(std::function<void()> onNext, Step back)
{
    if (DecorateHairGroups.empty()) {
        DecorateHairGroups = InitDataFromType(EItemType::Model);
    }
    // The interstitial point comes before the pose step; the step goes on in its continue action.
    auto afterPoint = [onNext = std::move(onNext)] { AdsHelper::ShowInterstitialAd(PhotoshootPoint, onNext); };
    if (m_UI && m_UI->m_Decorate) {
        m_UI->m_Decorate->Init(&DecorateHairGroups, EItemType::Model, std::move(afterPoint), BackTo(back));
    }
}

MiniGame_Photoshoot::DressList MiniGame_Photoshoot::InitDataFromType(EItemType type)
{
    const ItemManager* catalogue = ItemManager::Instance();
    std::vector<Items_Data const*> items = catalogue != nullptr ? catalogue->GetItemsByItemType(type, false) : std::vector<Items_Data const*>{};
    // Read again for each list that is built; without level data the type is None. The poster and
    // the album entry use this member later as well.
    m_posterType = CurrentLevelData ? CurrentLevelData->poster_type : PosterType::None;
    DressList list;
    for (Items_Data const* item : SortDressDatas(std::move(items), m_posterType)) {
        auto info = std::make_shared<DressInfo>();
        info->m_ItemData = item;
        // The entry owns this closure, so it holds itself only weakly; a shared pointer would form
        // a cycle and keep the entry alive for good. The handle makes a tap that comes after the
        // photoshoot is gone do nothing.
        info->OnClickEvent = [game = Handle<MiniGame_Photoshoot>(this), entry = std::weak_ptr<DressInfo>(info), type] {
            if (const auto tapped = entry.lock(); game && tapped) {
                game->OnDressTapped(tapped, type);
            }
        };
        auto row = std::make_shared<PhotoshootDecorateDataGroup>();
        row->DressInfos.push_back(std::move(info));
        list.push_back(std::move(row));
    }
    return list;
}

// Splits the items into unowned ones made for the poster and owned ones, and puts the first group
// in front. Unowned items for other posters drop out. For poster P, unowned A for P, owned B for
// another poster, owned C for P and unowned D for another give A, C, B.
std::vector<Items_Data const*> MiniGame_Photoshoot::SortDressDatas(std::vector<Items_Data const*> items, PosterType posterType)
{
    // ListItemSort reads the poster type from this member, so it has to be set before the sorts
    // below.
    m_posterType = posterType;
    std::vector<Items_Data const*> owned;
    std::vector<Items_Data const*> recommended;
    for (Items_Data const* item : items) {
        if (item == nullptr || item->hide_in_ui || item->is_default) {
            continue;
        }
        if (IsOwned(*item)) {
            owned.push_back(item);
        } else if (IsMadeFor(*item, posterType)) {
            recommended.push_back(item);
        }
    }
    const auto before = [this](Items_Data const* a, Items_Data const* b) { return ListItemSort(*a, *b) < 0; };
    std::sort(recommended.begin(), recommended.end(), before);
    std::sort(owned.begin(), owned.end(), before);
    recommended.insert(recommended.end(), owned.begin(), owned.end());
    return recommended;
}

// Answers -1 when a goes first, 1 when b does and 0 for a tie. Two items that both match the
// poster, or both miss it, tie, so the "less than zero" test above is a valid strict order for
// std::sort.
int MiniGame_Photoshoot::ListItemSort(const Items_Data& a, const Items_Data& b) const
{
    if (&a == &b) {
        return 0;
    }
    const bool aMatches = IsMadeFor(a, m_posterType);
    const bool bMatches = IsMadeFor(b, m_posterType);
    if (aMatches == bMatches) {
        return 0;
    }
    return aMatches ? -1 : 1;
}

// Hair is filed under Model. Any type besides Model and Cloth gets the shoe list, so a new dress
// type needs its own case here.
MiniGame_Photoshoot::DressList& MiniGame_Photoshoot::ListOf(EItemType type)
{
    switch (type) {
    case EItemType::Model: return DecorateHairGroups;
    case EItemType::Cloth: return DecorateClothGroups;
    default: return DecorateShoesGroups;
    }
}

void MiniGame_Photoshoot::OnDressTapped(const std::shared_ptr<DressInfo>& info, EItemType type)
{
    if (info->m_ItemData == nullptr) {
        return;
    }
    const auto last = m_record_LastSelectItem.find(type);
    // A second tap on the item chosen last for this type skips the try-on, so she is not dressed
    // again and no clip starts. The marks below are still set.
    if (last == m_record_LastSelectItem.end() || last->second == nullptr || last->second->id != info->m_ItemData->id) {
        m_record_LastSelectItem[type] = info->m_ItemData;
        TryOn(*info->m_ItemData);
    }
    ResetDressSelectState(*info);
    info->LastSelect = true;
}

// Clears the mark on the entries with another id in the list of the item's own type. Entries with
// the same id are left as they are, so the caller sets the tapped one's mark itself.
void MiniGame_Photoshoot::ResetDressSelectState(const DressInfo& info)
{
    if (info.m_ItemData == nullptr) {
        return;
    }
    for (const auto& row : ListOf(info.m_ItemData->item_type)) {
        for (const auto& entry : row->DressInfos) {
            if (entry && entry->m_ItemData != nullptr && entry->m_ItemData->id != info.m_ItemData->id) {
                entry->LastSelect = false;
            }
        }
    }
}

void MiniGame_Photoshoot::TryOn(const Items_Data& item)
{
    PhotoshootDecorateUI* panel = m_UI ? m_UI->m_Decorate.Get() : nullptr;
    if (panel != nullptr) {
        panel->HideCTAText();
    }
    // HasNewUnlockOnCharacter and the reward step read this record: an item that is worn here but
    // not owned is what opens the offer at the end.
    CacheCurrentSelect(item);
    ChangeDress(item.item_type, item.id);
    if (panel != nullptr) {
        panel->RefreshUI();
    }
    PlayDressClip(item.item_type);
}

// Her reaction clip and the step's camera clip; while a clip still plays they wait as one
// command, of which only the newest survives.
void MiniGame_Photoshoot::PlayDressClip(EItemType type)
{
    MiniGame_Photoshoot_Ani_Character* dancer = m_dress_character_anim.Get();
    // IsPlayingClip is true while the clip is not the one showing, so this leaves early when her
    // reaction for the type is already on screen.
    if (dancer == nullptr || !dancer->IsPlayingClip(type)) {
        return;
    }
    // The step is copied now, so a command that has to wait still plays the camera clip of the
    // step it was made in. Both handles are tested when it runs, as either object may be gone by
    // then.
    auto play = [dancer = m_dress_character_anim, camera = m_dress_camera_anima, type, step = m_GameStep] {
        if (dancer) {
            dancer->SetAnimation(type, false, std::string());
        }
        if (camera) {
            camera->SetAnimation(step);
        }
    };
    CanPlayAnim = dancer->IsCanPlay();
    if (CanPlayAnim) {
        play();
    } else if (IsUseCacheCommand) {
        m_Orde_Dress.push_back(std::move(play));
    }
}

void MiniGame_Photoshoot::CacheCurrentSelect(const Items_Data& item) { m_CharacterDress[item.item_type] = &item; }

bool MiniGame_Photoshoot::HasNewUnlockOnCharacter() const
{
    // One entry per type is kept, the last one tried on, so a locked item that was swapped for an
    // owned one no longer counts. False when nothing was tried on.
    return std::any_of(m_CharacterDress.begin(), m_CharacterDress.end(),
                       [](const auto& worn) { return worn.second != nullptr && !IsOwned(*worn.second); });
}

// Puts one item on her, then settles the shoes against the outfit, because an outfit may hide
// them. An id already worn for the type returns before any of this.
void MiniGame_Photoshoot::ChangeDress(EItemType type, int id)
{
    const auto selected = m_selectDrssIdMap.find(type);
    if (selected != m_selectDrssIdMap.end() && selected->second == id) {
        return;
    }
    m_selectDrssIdMap[type] = id;
    const auto cloth = m_selectDrssIdMap.find(EItemType::Cloth);
    const PlayerDataMgr* player = PlayerDataMgr::Instance();
    // The outfit tried on here wins over the player's saved one, and 0 stands in when there is
    // neither. Trying on cloth 7 has stored 7 just above, so it uses its own id; a shoe tapped
    // before any cloth is fitted to the saved outfit.
    const int clothId = cloth != m_selectDrssIdMap.end() ? cloth->second : (player != nullptr ? player->GetSelectedItemId(EItemType::Cloth) : 0);
    if (m_girl) {
        CharacterSuitFactory::GenerateItem(*m_girl, type, id, clothId);
        const ItemManager* catalogue = ItemManager::Instance();
        const Items_Data* clothRow = catalogue != nullptr ? catalogue->GetItemDataById(clothId) : nullptr;
        const auto shoe = m_selectDrssIdMap.find(EItemType::Shoe_Equip);
        // Runs after a change of any type, not just shoes. An outfit with hide_shoe beats a
        // tried-on shoe, but the shoe's id stays in the map, so it goes on again with the next
        // outfit that shows shoes.
        if (clothRow != nullptr && clothRow->hide_shoe) {
            CharacterSuitFactory::ClearDress(*m_girl, EItemType::Shoe_Bandage);
        } else if (shoe != m_selectDrssIdMap.end()) {
            CharacterSuitFactory::GenerateItem(*m_girl, EItemType::Shoe_Equip, shoe->second, clothId);
        } else if (type == EItemType::Cloth) {
            // No shoe tried on: her own shoes go on again, so an outfit that hid their ribbons
            // does not leave her without them.
            CharacterSuitFactory::GenerateItem(*m_girl, EItemType::Shoe_Equip, 0, clothId);
        }
    }
    // Outside the check for the dancer, so the choice is stored even when she is absent. There is
    // one key per type, and a later choice overwrites it.
    Prefs::SetInt(ShowOutfitKeyPrefix + ToString(type), id);
}
