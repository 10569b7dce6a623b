/*
 * Pays coins out through a flight and lets the shown number run after the saved balance.
 * AddCurrency notes the amount as owed in Prefs and starts PlayFlyCoin, which launches the coins
 * and schedules Credit; Credit raises the player's balance and takes the amount off the debt.
 * After Start, the number on screen moves only through the "GameCurrencyChange" event, whose
 * handler counts from the shown value to the new one. Each path through PlayFlyCoin that cannot
 * fly the coins still ends in Credit.
 */
#include "meta/CurrencyUI.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "framework/Event/GlobalEvent.h"
#include "meta/FlyCoin.h"
#include "framework/Widget/TemplateUi.h"
#include "services/player/PlayerDataMgr.h"
#include "services/sound/SoundManagerPlayer.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
constexpr Vector2 PillSize{250.f, 76.f};
constexpr Vector2 PillPosition{-150.f, -70.f};  // from the top-right corner
constexpr float CounterSoundLead = 0.1f;  // the counter sound stops this long before the count ends

// A missing key and a negative value both read as 0, so callers can add to the result without
// checking it.
int OwedCoins() { return std::max(Prefs::GetInt(CurrencyUI::PENDING_COINS, 0), 0); }

// Takes a wide integer so that the sum of two ints cannot overflow before it is capped:
// 2,000,000,000 owed plus 500,000,000 more is stored as 2,147,483,647. Zero or less removes the
// key instead of storing it.
void SetOwedCoins(long long owed)
{
    if (owed <= 0) {
        Prefs::DeleteKey(CurrencyUI::PENDING_COINS);
        return;
    }
    Prefs::SetInt(CurrencyUI::PENDING_COINS, static_cast<int>(std::min<long long>(owed, std::numeric_limits<int>::max())));
}
}  // namespace

void CurrencyUI::Awake() { m_instance = Handle<CurrencyUI>(this); }

// Owed coins are credited before the balance is read, so the first number shown already includes
// them. The final Hide respects the lock: a display locked before this point stays as it is.
void CurrencyUI::Start()
{
    m_onCurrencyChange = EventHandle(*this, &CurrencyUI::HandleCurrencyChangeLogic, "HandleCurrencyChangeLogic");
    GlobalEvent::AddEvent("GameCurrencyChange", m_onCurrencyChange, false);
    CreditOwedCoins();
    m_currentCurrency = PlayerDataMgr::Instance()->Currency();
    m_targetCurrency = m_currentCurrency;
    ShowCurrency(m_currentCurrency);
    Hide();
}

void CurrencyUI::OnDestroy()
{
    // The handle is filled in Start, so it is still empty if the object is destroyed before that.
    if (!m_onCurrencyChange.IsEmpty()) {
        GlobalEvent::RemoveEvent("GameCurrencyChange", m_onCurrencyChange);
    }
}

void CurrencyUI::Show() { SetRootActive(true); }

void CurrencyUI::Hide()
{
    if (!m_currencyLock) {
        SetRootActive(false);
    }
}

void CurrencyUI::HideIgnoreLock() { SetRootActive(false); }

// Keeps the root's own switch in a single slot; a second call overwrites the first.
void CurrencyUI::RecorderShowState() { m_showState = m_root && m_root->IsActiveSelf(); }

// Goes past the lock, unlike Hide. With nothing recorded before, it hides the root.
void CurrencyUI::BackToOriginShowState() { SetRootActive(m_showState); }

void CurrencyUI::SetRootActive(bool active)
{
    if (m_root) {
        m_root->SetActive(active);
    }
}

void CurrencyUI::ShowCurrency(int value)
{
    if (m_currency) {
        m_currency->SetText(FormatNumberN0(value));
    }
}

void CurrencyUI::HandleCurrencyChangeLogic(const EventArgs& args)
{
    // The type has to be exactly int: EventArg<int> below relies on it, and any other payload
    // leaves the count untouched.
    if (args.empty() || args[0].type() != typeid(int)) {
        Log::Warning("CurrencyUI->HandleCurrencyChangeLogic: the event carries no balance");
        return;
    }
    m_targetCurrency = EventArg<int>(args, 0);
    SoundManagerPlayer* sound = SoundManagerPlayer::Instance();
    if (sound != nullptr) {
        sound->PlaySound(COUNTER_SOUND, SoundType::SFX, true);
    }
    // A count already running goes on; both read the newest target, so both end on it.
    const int from = m_currentCurrency;
    Tween::Value(*this, 0.f, 1.f, m_currencyIncreaseTime, [this, from](float t) {
        // Computed in double because a float cannot hold every whole number above 16,777,216. From
        // 100 to 300, the half-way step shows 200, and t = 1 gives the target itself.
        const double shown = from + (static_cast<double>(m_targetCurrency) - from) * t;
        m_currentCurrency = static_cast<int>(shown);
        ShowCurrency(m_currentCurrency);
    }).SetEase(Ease::Linear);
    Tween::DelayedCall(*this, m_currencyIncreaseTime - CounterSoundLead, [] {
        // Fetched again instead of captured, since the sound manager may be gone by the time the
        // delay ends.
        if (SoundManagerPlayer* player = SoundManagerPlayer::Instance()) {
            player->StopSFX(COUNTER_SOUND);
        }
    });
}

void CurrencyUI::AddCurrency(int amount, Transform* origin) { AddCurrency(amount, nullptr, origin); }

void CurrencyUI::AddCurrency(int amount, std::function<void()> coinCallBack, Transform* origin)
{
    // A negative amount adds nothing to the debt; Credit uses the same clamp, so the two always
    // cancel out.
    SetOwedCoins(static_cast<long long>(OwedCoins()) + std::max(amount, 0));
    // Held as a handle because the routine waits a frame, in which the origin may be destroyed.
    Handle<Transform> from(origin != nullptr ? origin : m_CurrentFlyOrigin.Get());
    StartRoutine(PlayFlyCoin(amount, from, std::move(coinCallBack)));
}

// The amount travels with its own flight, so payouts that overlap each credit what they asked for.
Routine CurrencyUI::PlayFlyCoin(int amount, Handle<Transform> origin, std::function<void()> callback)
{
    co_await WaitFrame();
    // Covers both an origin lost during the wait and one that was never set.
    if (!origin) {
        origin = m_CurrentFlyOrigin;
    }
    const auto prefab = PrefabRegistry::Find(FlyCoin::TEMPLATE_PATH);
    if (!m_CurrentFlyTarget || !origin || !prefab) {
        Log::Error(Format("CurrencyUI->PlayFlyCoin: no coin flight (target, origin or \"{0}\" missing); {1} coins "
                          "credited at once",
                          FlyCoin::TEMPLATE_PATH, amount));
        Credit(amount, callback);
        co_return;
    }
    // Read once, so the coins head for where the icon is now, even if it moves later.
    const Vector3 target = m_CurrentFlyTarget->GetPosition();
    // Falls back to the payout's own origin, which the check above has proved to exist.
    Transform* defaultOrigin = m_CurrentFlyOrigin ? m_CurrentFlyOrigin.Get() : origin.Get();
    GameObject* copy = Object::Instantiate(*prefab, defaultOrigin);
    FlyCoin* flight = copy != nullptr ? copy->GetComponent<FlyCoin>() : nullptr;
    if (flight == nullptr) {
        Log::Error(Format("CurrencyUI->PlayFlyCoin: \"{0}\" has no coin flight; {1} coins credited at once",
                          FlyCoin::TEMPLATE_PATH, amount));
        Credit(amount, callback);
        co_return;
    }
    copy->GetTransform().SetParent(origin.Get(), true);
    if (RectTransform* rect = copy->GetRectTransform()) {
        // Puts the flight exactly on its new parent, wherever it was created.
        rect->SetAnchoredPosition(Vector2(0.f));
    }
    StartRoutine(flight->FlyCoinMethod(target), *flight);
    // Owned by the display, which outlives the level: the credit comes even if the origin is gone.
    Tween::DelayedCall(*this, flight->FirstFlytoTime, [this, amount, callback] { Credit(amount, callback); });
}

// The credit and the payout's release from the owed coins are written in one frame, so a kill
// leaves either both or neither.
void CurrencyUI::Credit(int amount, const std::function<void()>& callback) const
{
    PlayerDataMgr::Instance()->AddCurrency(amount);
    // Subtracts only this payout: with 50 and 30 in flight 80 are owed, and 30 remain after the
    // first lands.
    SetOwedCoins(static_cast<long long>(OwedCoins()) - std::max(amount, 0));
    // Runs a copy, so the function stays alive even if the call leads to the stored one being
    // destroyed.
    if (auto run = callback) {
        run();
    }
}

// Coins whose flight the last session did not see land.
void CurrencyUI::CreditOwedCoins()
{
    // Read before the key is deleted below. A key holding zero or less is simply removed, without
    // a credit.
    const int owed = OwedCoins();
    if (!Prefs::HasKey(PENDING_COINS)) {
        return;
    }
    Prefs::DeleteKey(PENDING_COINS);
    if (owed > 0) {
        Log::Info(Format("CurrencyUI->CreditOwedCoins: {0} coins were still on their way; credited now", owed));
        PlayerDataMgr::Instance()->AddCurrency(owed);
    }
}

CurrencyUI& BuildCurrencyUI(BuildContext& context, Transform& parent)
{
    GameObject& object = context.CreateUI("CurrencyUI", &parent);
    UiFactory::Stretch(*object.GetRectTransform());
    auto& display = object.AddComponent<CurrencyUI>();
    // The visible part is a child of its own, so hiding it leaves the component's object active,
    // and with it the event handler, counts and payouts.
    GameObject& root = context.CreateUI("Root", &object.GetTransform());
    UiFactory::Stretch(*root.GetRectTransform());
    display.m_root = Handle<GameObject>(root);

    const TemplateUi::Counter pill = TemplateUi::CounterPill(root.GetTransform(), Vector2(1.f), PillPosition, PillSize);
    display.m_CurrentFlyTarget = Handle<Transform>(pill.icon.GetTransform());
    display.m_currency = Handle<Text>(pill.number);

    // Flights start at the middle of the screen unless a caller names its own origin.
    GameObject& origin = context.CreateUI("FlyOrigin", &object.GetTransform());
    TemplateUi::Place(origin, Vector2(0.5f), Vector2(0.f), Vector2(10.f));
    // Lies beside the root, not under it, so coins that start here can be seen while the balance
    // is hidden.
    display.m_CurrentFlyOrigin = Handle<Transform>(origin.GetTransform());
    return display;
}
