#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "minigames/photoshoot/MiniGame_Photoshoot.h"
#include "services/config/ConfigEnums.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class Button;
class GameObject;
class PhotoshootDecorateGroup;
class Text;
namespace UI::LoopScrollList {
class LoopScrollView;
}

// The dress panel: the list of one dress type, its icon and title, the forward and back buttons,
// and a call to action shown the first time the panel opens for a ballet.
class PhotoshootDecorateUI : public Component {
public:
    static inline const std::string CtaKeySuffix = "_CTATEXT";

    // The panel's look of a dress type: its icon (0 outfit, 1 makeup, 2 shoe), title and call to action.
    struct Look {
        EItemType type;
        int icon;
        std::string title;
        std::string callToAction;
    };
    static inline const std::array<Look, 3> Looks{{
        {EItemType::Cloth, 0, "OUTFIT", "Outfit for the "},
        {EItemType::Model, 1, "MAKEUP", "Makeup for the "},
        {EItemType::Shoe_Equip, 2, "SHOE", "Shoe for the "},
    }};

    void Init(const MiniGame_Photoshoot::DressList* list, EItemType type, std::function<void()> onNext, std::function<void()> onLast);
    void HideCTAText();
    // Unmarks every cell of every row.
    void RefreshUI();
    // The ballet name of the current level, as its stored keys spell it; empty for none.
    [[nodiscard]] static std::string getlevelGame();
    [[nodiscard]] static std::string BalletName(PosterType type);

    std::array<Handle<GameObject>, 3> m_Icon;
    Handle<Text> m_Title;
    Handle<Button> m_Next;
    Handle<Button> m_Last;
    Handle<UI::LoopScrollList::LoopScrollView> _scrollView;
    std::vector<Handle<PhotoshootDecorateGroup>> m_Group;
    Handle<Text> m_TextCTA;

private:
    void SetSprite(EItemType type);
};
