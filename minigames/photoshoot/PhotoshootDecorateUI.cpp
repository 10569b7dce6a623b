/*
 * Fills the dress panel for one item type: it wires the buttons, rebuilds the scroll list, then
 * picks the icon, title and call to action. The ballet's name comes from the current funnel level
 * and goes into both the visible text and the key that remembers whether that text was shown.
 */
#include "minigames/photoshoot/PhotoshootDecorateUI.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ButtonWiring.h"
#include "engine/ui/HandleWidgets.h"
#include "flow/LevelFunnelMgr.h"
#include "minigames/photoshoot/PhotoshootDecorateGroup.h"
#include "services/helpers/Util.h"
#include "services/scrolllist/LoopScrollView.h"

#include <algorithm>

void PhotoshootDecorateUI::Init(const MiniGame_Photoshoot::DressList* list, EItemType type, std::function<void()> onNext,
                                std::function<void()> onLast)
{
    // Read before onLast is moved away below, since a moved-from function no longer tells whether
    // it held a callback.
    const bool hasBack = static_cast<bool>(onLast);
    RewireButton(m_Next, *this, std::move(onNext));
    RewireButton(m_Last, *this, std::move(onLast));
    m_Group.clear();
    if (_scrollView) {
        _scrollView->Clear();
        _scrollView->Init();
        if (list != nullptr) {
            _scrollView->InitItems(*list);
        }
        _scrollView->FreshAll();
    }
    if (list != nullptr) {
        SetSprite(type);
    }
    HandleWidgets::SetShown(m_Last, hasBack);
}

void PhotoshootDecorateUI::SetSprite(EItemType type)
{
    const std::string ballet = getlevelGame();
    HandleWidgets::SetShown(m_TextCTA, false);
    for (const auto& icon : m_Icon) {
        HandleWidgets::SetShown(icon, false);
    }
    const auto look = std::find_if(Looks.begin(), Looks.end(), [type](const Look& l) { return l.type == type; });
    // A type without a look leaves every icon and the call to action hidden, and the title as it
    // was.
    if (look == Looks.end()) {
        return;
    }
    HandleWidgets::SetShown(m_Icon[static_cast<std::size_t>(look->icon)], true);
    HandleWidgets::SetText(m_Title, look->title);
    // One flag per ballet and look title, so the hint appears once for each pair: a missing flag
    // reads as 0, the text is shown and 1 is stored, and the next visit skips it.
    const std::string key = ballet + look->title + CtaKeySuffix;
    if (Prefs::GetInt(key, 0) != 1) {
        HandleWidgets::SetText(m_TextCTA, Util::ToUpper(look->callToAction + ballet));
        HandleWidgets::SetShown(m_TextCTA, true);
        Prefs::SetInt(key, 1);
    }
}

void PhotoshootDecorateUI::HideCTAText() { HandleWidgets::SetShown(m_TextCTA, false); }

void PhotoshootDecorateUI::RefreshUI()
{
    // The rows are collected anew on each refresh, because Init clears and refills the scroll view
    // and older handles may no longer match it.
    m_Group.clear();
    if (!_scrollView) {
        return;
    }
    for (PhotoshootDecorateGroup* row : _scrollView->GetGameObject().GetComponentsInChildren<PhotoshootDecorateGroup>(true)) {
        m_Group.emplace_back(row);
        row->RefreshChildItem();
    }
}

std::string PhotoshootDecorateUI::getlevelGame()
{
    LevelFunnelMgr* funnel = LevelFunnelMgr::Instance();
    const auto row = funnel != nullptr ? funnel->GetCurrentLevelFunnels() : std::nullopt;
    return BalletName(row ? row->poster_type : PosterType::None);
}

// These names are also part of the stored hint keys, so changing one makes its call to action show
// once more.
std::string PhotoshootDecorateUI::BalletName(PosterType type)
{
    switch (type) {
    case PosterType::Giselle: return "Giselle";
    case PosterType::SwanLake: return "Swan Lake";
    case PosterType::Romeo_Juliette: return "R&J";
    case PosterType::Nutcracker: return "Nutcracker&J";
    case PosterType::Cinderella: return "Cinderella&J";
    case PosterType::None: break;
    }
    return {};
}
