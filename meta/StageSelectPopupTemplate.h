#pragma once
#include <string>

class BuildContext;
class GameObject;

// The stage map's templates: the popup "UI/StageSelectPopup" (title, close button, the scroll list
// of pages), its two page templates (the first stage's and every later one's: ten level buttons
// along a winding path) and the hand hint "UI/PopItTips".
class StageSelectPopupTemplate {
public:
    static inline const std::string FIRST_PAGE = "UI/StageSelectGroup_First";
    static inline const std::string LATER_PAGE = "UI/StageSelectGroup";

    static void Register();

    static GameObject& BuildPopup(BuildContext& context);
    static GameObject& BuildFirstPage(BuildContext& context);
    static GameObject& BuildLaterPage(BuildContext& context);
    static GameObject& BuildHandTip(BuildContext& context);
};
