#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <functional>

class Button;
class Image;
class Text;

// A button that spends a fixed number of coins. It looks grey while the balance is short; it
// redraws when it is enabled or given a price, not on every balance change.
class GameCurrencyButton : public Component {
public:
    void Awake() override;
    void OnEnable() override { OnButtonStateChange(); }

    void SetRequireCurrencyValue(int price);
    void OnButtonStateChange();
    void SetActive(bool active);
    [[nodiscard]] int RequireCurrency() const { return m_requireCurrency; }

    Handle<Image> m_bg;
    Handle<Image> m_bgGrey;
    Handle<Text> m_coinText;

    std::function<void()> OnRewardSuccess;
    std::function<void()> OnRewardFailed;

private:
    void OnTap();

    Handle<Button> m_button;
    int m_requireCurrency = 0;
};
