#pragma once
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "framework/Event/EventHandle.h"

#include <functional>
#include <string>

class BuildContext;
class GameObject;
class Text;
class Transform;

// The coin display of the main menu: the saved balance in the "N0" format, counting toward each
// new balance, and the payouts, which fly coins to its icon and credit the saved balance when the
// first coin lands. Showing and hiding switch its visible root; while locked, hiding does nothing.
class CurrencyUI : public Component {
public:
    static inline const std::string COUNTER_SOUND = "Audio/Coin_Counter_new";
    // The coins of payouts under way: stored in the frame a payout starts, taken off in the frame
    // its coins are credited, and credited at the next start when the game ended in between.
    static inline const std::string PENDING_COINS = "PENDING_COINS";

    [[nodiscard]] static CurrencyUI* Instance() { return m_instance.Get(); }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Show();
    void Hide();
    void HideIgnoreLock();
    void SetLockState(bool locked) { m_currencyLock = locked; }
    void RecorderShowState();
    void BackToOriginShowState();
    [[nodiscard]] bool IsLocked() const { return m_currencyLock; }

    // Pays `amount` coins with a flight from `origin` (none: the display's own origin). Each payout
    // credits its own amount once, however many are in flight, and is owed from the moment it is
    // asked for: a quit or crash before its coins land credits them at the next start. The callback runs right after the
    // credit; it may come after the caller's scene is gone, so it must not assume its caller lives.
    void AddCurrency(int amount, Transform* origin = nullptr);
    void AddCurrency(int amount, std::function<void()> coinCallBack, Transform* origin = nullptr);

    void HandleCurrencyChangeLogic(const EventArgs& args);

    [[nodiscard]] int ShownCurrency() const { return m_currentCurrency; }
    [[nodiscard]] int TargetCurrency() const { return m_targetCurrency; }

    Handle<GameObject> m_root;
    Handle<Transform> m_CurrentFlyTarget;  // the coin icon, where the coins land
    Handle<Transform> m_CurrentFlyOrigin;  // where a flight starts by default
    Handle<Text> m_currency;
    float m_currencyIncreaseTime = 1.f;

private:
    Routine PlayFlyCoin(int amount, Handle<Transform> origin, std::function<void()> callback);
    void Credit(int amount, const std::function<void()>& callback) const;
    static void CreditOwedCoins();
    void SetRootActive(bool active);
    void ShowCurrency(int value);

    static inline Handle<CurrencyUI> m_instance;
    int m_currentCurrency = 0;
    int m_targetCurrency = 0;
    bool m_showState = false;
    bool m_currencyLock = false;
    EventHandle m_onCurrencyChange;
};

// The coin display under `parent`: a pill at the top right with the coin icon and the balance.
CurrencyUI& BuildCurrencyUI(BuildContext& context, Transform& parent);
