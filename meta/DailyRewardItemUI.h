#pragma once
#include "engine/core/Handle.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "services/config/DailyRewardData.h"
#include "services/config/RewardPoolData.h"

#include <functional>
#include <memory>
#include <string>

class Button;
class GameObject;
class Image;
class ScaleIdleEffect;
class Sprite;
class Text;

// One cell of the daily reward: the day, what it pays (coins, a surprise box or an item) and
// whether it is claimed, the current one or still to come. Its parts are found by child name each
// time it is refreshed; a tap runs the popup's handler with whether this is the current cell.
class DailyRewardItemUI : public Component {
public:
    static constexpr Color UpcomingCountColor{0.42745098f, 0.21176471f, 0.52156866f, 1.f};

    void Awake() override;

    void Init();
    // Draws the cell at `index` for the day counter, the week's row count and its row (none: past
    // the end of a short week, drawn empty and never current). True for the current day's cell.
    bool SetRewardData(int index, int currentDay, int rowCount, const DailyRewardData_Data* row,
                       const RewardPoolData_Data* poolRow);
    void HideAllFx();
    void OnTap();

    [[nodiscard]] bool IsCurrentDay() const { return m_isCurrentDay; }

    std::function<void(bool isCurrentDay)> HandleClaimDailyReward;

    Handle<GameObject> m_dayBg;
    Handle<GameObject> m_dayCurrentBg;
    Handle<Text> m_dayText;
    Handle<GameObject> m_bgClaimed;
    Handle<GameObject> m_bgUnClaimed;
    Handle<GameObject> m_currencyReward;
    Handle<GameObject> m_boxReward;
    Handle<GameObject> m_currentGo;
    Handle<GameObject> m_claimed;
    Handle<GameObject> m_itemReward;
    Handle<Image> m_itemRewardIcon;
    Handle<Image> m_itemRewardIcon_envir;
    Handle<GameObject> m_Icon_content;
    Handle<GameObject> m_Icon_content_white;
    Handle<GameObject> m_Icon_content_gray;
    Handle<GameObject> m_Icon_content_ui;
    Handle<Text> m_currencyRewardText;
    Handle<GameObject> m_boxRewardLight;
    Handle<ScaleIdleEffect> m_currencyRewardAnim;
    Handle<ScaleIdleEffect> m_boxRewardAnim;
    Handle<ScaleIdleEffect> m_itemRewardAnim;
    Handle<GameObject> m_currencyRewardFx;
    Handle<GameObject> m_boxRewardFx;
    Handle<GameObject> m_itemRewardFx;
    std::string m_spriteName;

private:
    void ShowEmpty();
    void ShowReward(const DailyRewardData_Data& row, const RewardPoolData_Data* poolRow, bool claimed);
    void ShowItem(const DailyRewardData_Data& row, bool claimed, bool current);
    void ShowMarks(bool claimed, bool current, bool smallBoxLight);

    bool m_isCurrentDay = false;
    std::shared_ptr<Sprite> m_sprite;
};
