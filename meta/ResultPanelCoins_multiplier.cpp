/*
 * Shows the coins a level paid and lets the player take them as they are or multiplied for a
 * rewarded video. The builder makes the widgets and hands them to the component; ResultCoinShow
 * sets the base amount and Update derives the tripled one from it on each run. The swinging
 * pointer is display only: the payout follows m_CurrentRation, and a tap moves the pointer to a
 * segment that agrees with it. Video success and refusal share m_clicked, so the first of them
 * after OnEnable is the showing's one result.
 */
#include "meta/ResultPanelCoins_multiplier.h"

#include "engine/core/Format.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "meta/GameRvButton.h"
#include "engine/ui/HandleWidgets.h"
#include "framework/Widget/TemplateUi.h"

#include <array>
#include <cmath>
#include <string_view>

namespace {
constexpr int OfferedFactor = 3;  // the offer is always three times, and the pointer stops on a x3
constexpr float BarWidth = 520.f;
constexpr float PointerSwingTime = 0.6f;
constexpr std::array<const char*, 5> Segments{"x2", "x3", "x5", "x3", "x2"};

// x is measured from the middle of the bar. Each of the five segments is 520 / 5 = 104 wide, so
// index 0 is centred at -260 + 52 = -208, index 1 at -104 and index 2 at 0.
float SegmentCentre(std::size_t index)
{
    const float width = BarWidth / static_cast<float>(Segments.size());
    return -BarWidth * 0.5f + width * (static_cast<float>(index) + 0.5f);
}

// The centre of the offered factor's segment nearest to x.
float NearestOfferedSegment(float x)
{
    // Starts from the left x3, and the strict comparison below keeps it on a tie: x = 0 gives
    // -104, while x = 30 is 134 from the left x3 and 74 from the right one, so it gives 104.
    float best = SegmentCentre(1);
    for (std::size_t i = 0; i < Segments.size(); ++i) {
        // The string_view makes this compare the characters; two const char* would compare
        // addresses.
        if (Segments[i] == std::string_view("x3") && std::abs(SegmentCentre(i) - x) < std::abs(best - x)) {
            best = SegmentCentre(i);
        }
    }
    return best;
}

int Factor(ResultPanelCoins_multiplier::CoinRatio ratio)
{
    switch (ratio) {
        case ResultPanelCoins_multiplier::CoinRatio::x2: return 2;
        case ResultPanelCoins_multiplier::CoinRatio::x3: return 3;
        case ResultPanelCoins_multiplier::CoinRatio::x4: return 4;
        case ResultPanelCoins_multiplier::CoinRatio::x5: return 5;
    }
    // Reached only by a value outside the enum; the coins then stay unmultiplied.
    return 1;
}
}  // namespace

void ResultPanelCoins_multiplier::Awake()
{
    if (m_RvClaim) {
        m_RvClaim->OnRewardAdsSuccess = [this] { OnRvSuccess(); };
        // Restarts the swing that the tap stopped. A failure does not take m_clicked, so the
        // player can still try again or decline.
        m_RvClaim->OnRewardAdsFailed = [this] { PlayPointerAni(true); };
        m_RvClaim->OnClicked = [this] { StopPointerOnOffer(); };
    }
    if (m_noThanks) {
        m_noThanks->OnClick().AddListener(*this, [this] { OnNoThanks(); });
    }
}

// The pointer swings from the moment the panel shows.
void ResultPanelCoins_multiplier::OnEnable()
{
    // Frees the flag for a new result; without this a panel shown a second time would ignore both
    // buttons' outcomes.
    m_clicked.Reset();
    ShowNoThanks();
    PlayPointerAni(true);
}

void ResultPanelCoins_multiplier::Update()
{
    // Written on each update, so a new rewardCoins reaches both labels without a further call: 250
    // base coins show as 750. A ratio set from elsewhere lasts only until the next update.
    m_CurrentRation = CoinRatio::x3;
    GetMultiplierCoin = rewardCoins * OfferedFactor;
    HandleWidgets::SetText(m_Coins_multiplier_Rv, std::to_string(GetMultiplierCoin));
    HandleWidgets::SetText(m_Coins_multiplier_noRV, std::to_string(GetMultiplierCoin));
}

void ResultPanelCoins_multiplier::OnDestroy()
{
    // The amount is static and would otherwise outlast the panel.
    GetMultiplierCoin = 0;
    if (m_RvClaim) {
        // The callback captures this panel, so it must not stay on the button after the panel is
        // gone.
        m_RvClaim->OnRewardAdsSuccess = nullptr;
    }
}

void ResultPanelCoins_multiplier::ResultCoinShow(int coin)
{
    rewardCoins = coin;
    HandleWidgets::SetText(m_currencyShow, FormatNumberN0(coin));
    HandleWidgets::SetText(m_BottomCoinText, std::to_string(coin));
    HandleWidgets::SetText(m_BottomCoinVipText, std::to_string(coin));
}

int ResultPanelCoins_multiplier::GetfromRatioGetCoin(int coins) const { return coins * Factor(m_CurrentRation); }

void ResultPanelCoins_multiplier::PlayPointerAni(bool play)
{
    // Ends any running swing first, since OnEnable and a failed video both start one and two
    // tweens would fight over the same pointer.
    m_pointerSwing.Kill();
    if (!play || !m_PointerAni) {
        return;
    }
    RectTransform& pointer = *m_PointerAni;
    // Each swing starts at the left edge, x = -260, and runs to 260; yoyo brings it back the same
    // way until the tween is killed. Only x changes, y keeps its built value.
    pointer.SetAnchoredPosition(Vector2(-BarWidth * 0.5f, pointer.GetAnchoredPosition().y));
    m_pointerSwing = Tween::AnchorPos(pointer, Vector2(BarWidth * 0.5f, pointer.GetAnchoredPosition().y), PointerSwingTime)
                         .SetEase(Ease::InOutSine)
                         .SetLoops(-1, ELoopType::Yoyo);
}

// A tap on the video button stops the pointer on the nearest x3 segment: what the panel shows at the
// claim is what it pays.
void ResultPanelCoins_multiplier::StopPointerOnOffer()
{
    // Killed before the position is read and set, or the tween would carry the pointer off the
    // segment again.
    m_pointerSwing.Kill();
    if (!m_PointerAni) {
        return;
    }
    const Vector2 at = m_PointerAni->GetAnchoredPosition();
    m_PointerAni->SetAnchoredPosition(Vector2(NearestOfferedSegment(at.x), at.y));
}

void ResultPanelCoins_multiplier::ShowNoThanks()
{
    if (m_noThanks) {
        m_noThanks->GetGameObject().SetActive(true);
    }
}

void ResultPanelCoins_multiplier::OnRvSuccess()
{
    // A refused Take means this showing has already given its result, so a repeated success pays
    // nothing.
    if (!m_clicked.Take()) {
        return;
    }
    PlayPointerAni(false);
    const int amount = GetfromRatioGetCoin(rewardCoins);
    HandleWidgets::SetText(m_Coins_multiplier_Rv, std::to_string(amount));
    // Calls a copy, so the handler may replace or clear OnCoinResult while it runs.
    if (auto result = OnCoinResult) {
        result(amount);
    }
}

void ResultPanelCoins_multiplier::OnNoThanks()
{
    if (!m_clicked.Take()) {
        return;
    }
    if (auto result = OnContinueResult) {
        result();
    }
}

// The component is added first and its handles are filled as the widgets are made. The base coins
// and both result callbacks are left for the caller to set.
ResultPanelCoins_multiplier& BuildResultPanelCoins(BuildContext& context, Transform& parent,
                                                   const std::string& rvLocation)
{
    GameObject& root = context.CreateUI("ResultPanelCoins", &parent);
    UiFactory::Stretch(*root.GetRectTransform());
    auto& panel = root.AddComponent<ResultPanelCoins_multiplier>();
    Transform& t = root.GetTransform();

    Image& window = TemplateUi::Box(t, "Window", TemplateUi::Window, Vector2(0.f, -60.f), Vector2(640.f, 620.f));
    Transform& w = window.GetTransform();
    TemplateUi::Label(w, "Title", "YOUR COINS", 44, TemplateUi::Ink, Vector2(0.f, 250.f), Vector2(600.f, 70.f));
    TemplateUi::Box(w, "CoinIcon", TemplateUi::Gold, Vector2(-110.f, 160.f), Vector2(70.f));
    panel.m_currencyShow = Handle<Text>(
        TemplateUi::Label(w, "Coins", "0", 60, TemplateUi::Ink, Vector2(40.f, 160.f), Vector2(260.f, 80.f)));

    // The multiplier bar with its pointer.
    Image& bar = TemplateUi::Box(w, "MultiplierBar", TemplateUi::Purple, Vector2(0.f, 50.f), Vector2(BarWidth, 70.f));
    for (std::size_t i = 0; i < Segments.size(); ++i) {
        // Uses the same SegmentCentre that the tap snaps to, so the pointer stops exactly over a
        // drawn x3.
        TemplateUi::Label(bar.GetTransform(), Segments[i], Segments[i], 34, TemplateUi::White, Vector2(SegmentCentre(i), 0.f),
                          Vector2(BarWidth / static_cast<float>(Segments.size()), 70.f));
    }
    // Must be a child of the bar: its anchored x is then in the coordinates SegmentCentre works
    // in.
    Image& pointer = TemplateUi::Box(bar.GetTransform(), "Pointer", TemplateUi::Pink, Vector2(0.f, 50.f), Vector2(18.f, 40.f));
    panel.m_PointerAni = Handle<RectTransform>(pointer.GetRectTransform());
    panel.m_Coins_multiplier_noRV = Handle<Text>(
        TemplateUi::Label(w, "MultipliedCoins", "0", 40, TemplateUi::Ink, Vector2(0.f, -30.f), Vector2(400.f, 60.f)));

    GameRvButton& claim = BuildGameRvButton(context, w, "RvClaim", "CLAIM", rvLocation, Vector2(0.f, -130.f),
                                            Vector2(420.f, 100.f));
    panel.m_RvClaim = Handle<GameRvButton>(claim);
    panel.m_Coins_multiplier_Rv = Handle<Text>(TemplateUi::Label(claim.GetTransform(), "Amount", "0", 30,
                                                                 TemplateUi::White, Vector2(150.f, 0.f), Vector2(110.f, 60.f)));

    Button& noThanks = TemplateUi::ColouredButton(w, "NoThanks", "NO THANKS", TemplateUi::Grey, Vector2(0.f, -245.f),
                                                  Vector2(340.f, 80.f));
    panel.m_noThanks = Handle<Button>(noThanks);
    panel.m_BottomCoinText = Handle<Text>(TemplateUi::Label(w, "BottomCoins", "0", 28, TemplateUi::Ink,
                                                            Vector2(250.f, -245.f), Vector2(100.f, 60.f)));
    panel.m_BottomCoinVipText = Handle<Text>(TemplateUi::Label(claim.GetTransform(), "BaseCoins", "0", 24,
                                                               TemplateUi::White, Vector2(-160.f, 0.f), Vector2(80.f, 50.f)));
    return panel;
}
