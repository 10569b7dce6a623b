#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "meta/ClickedFlag.h"

#include <functional>
#include <string>

class BuildContext;
class Button;
class GameRvButton;
class RectTransform;
class Text;
class Transform;

// The result panel of a won level that offers to triple its coins for a rewarded video, or to
// take them as they are. It produces one result per showing.
class ResultPanelCoins_multiplier : public Component {
public:
    enum class CoinRatio { x2 = 0, x3 = 1, x4 = 2, x5 = 3 };

    // Base coins times three while a panel lives; 0 once it is gone.
    static inline int GetMultiplierCoin = 0;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void ResultCoinShow(int coin);
    [[nodiscard]] int GetfromRatioGetCoin(int coins) const;
    // Swings the pointer over the multiplier bar, or stops it.
    void PlayPointerAni(bool play);
    void ShowNoThanks();
    [[nodiscard]] bool IsClicked() const { return m_clicked.IsSet(); }

    Handle<RectTransform> m_PointerAni;
    Handle<Text> m_BottomCoinText;
    Handle<Text> m_BottomCoinVipText;
    Handle<Text> m_Coins_multiplier_Rv;
    Handle<Text> m_Coins_multiplier_noRV;
    Handle<Text> m_currencyShow;
    Handle<GameRvButton> m_RvClaim;
    Handle<Button> m_noThanks;
    CoinRatio m_CurrentRation = CoinRatio::x3;
    int rewardCoins = 0;

    std::function<void(int coins)> OnCoinResult;  // after a watched video, with the multiplied coins
    std::function<void()> OnContinueResult;      // when the player takes the base coins

private:
    void OnRvSuccess();
    void OnNoThanks();
    void StopPointerOnOffer();

    Tween m_pointerSwing;
    ClickedFlag m_clicked;
};

// The panel under `parent`, its video button bound to `rvLocation`.
ResultPanelCoins_multiplier& BuildResultPanelCoins(BuildContext& context, Transform& parent,
                                                   const std::string& rvLocation);
