/*
 * Builds a settings screen in a running game world and checks which of its three buttons show for
 * each consent state, when their listeners attach and what a click does. The fixture waits for a
 * level, then makes an inactive screen that holds the component and its buttons. A test activates
 * the screen and steps the world before looking at the result. Outcomes are read from the buttons,
 * the log, the SDK object and the static list of opened URLs.
 */
#include "flow/FlowWorld.h"
#include "engine/app/Application.h"
#include "engine/ui/Button.h"
#include "sdk/publisher/PublisherSdk.h"
#include "services/ads/PrivacySettingsManager.h"

#include <gtest/gtest.h>

namespace {

class PrivacySettingsManagerTest : public ::testing::Test {
protected:
    PrivacySettingsManagerTest() : m_world(StartSceneOptions())
    {
        EXPECT_TRUE(StepUntilLevelLoaded(m_world));
        m_screen = &GameObject::CreateUI("SettingsScreen");
        // Inactive before the component is added, so it is not enabled until its three button
        // handles are set and the test has chosen the consent state or the core flag.
        m_screen->SetActive(false);
        m_privacy = &m_screen->AddComponent<PrivacySettingsManager>();
        m_privacy->btnPrivacyPolicy = MakeButton("PrivacyPolicy");
        m_privacy->btnTermsOfUse = MakeButton("TermsOfUse");
        m_privacy->btnPrivacySettings = MakeButton("PrivacySettings");
    }

    Button& MakeButton(const std::string& name)
    {
        return GameObject::CreateUI(name, &m_screen->GetTransform()).AddComponent<Button>();
    }

    static bool Shown(const Handle<Button>& button) { return button->GetGameObject().IsActiveSelf(); }
    static int Listeners(const Handle<Button>& button) { return button->OnClick().ListenerCount(); }

    std::vector<std::string> UrlsSince(std::size_t from) const
    {
        // The list is static and may already hold entries, so a test notes its size first and
        // compares only the tail. A start equal to the size gives an empty vector; a larger one
        // would be out of range.
        const auto& urls = Application::OpenedUrls();
        return {urls.begin() + static_cast<std::ptrdiff_t>(from), urls.end()};
    }

    TestWorld m_world;
    GameObject* m_screen = nullptr;
    PrivacySettingsManager* m_privacy = nullptr;
};

}  // namespace

TEST_F(PrivacySettingsManagerTest, TheConsentStatePicksThePrivacySettingsOrTheTwoLinks)
{
    struct Case {
        EConsentState consent;
        bool settings;
    };
    // NPA and PA show the settings button and hide both links; UA, NE and UNKNOWN do the opposite.
    // The screen is hidden at the end of each round, so the next activation has to pick the
    // buttons afresh.
    for (const Case& c : std::vector<Case>{{EConsentState::UA, false}, {EConsentState::NPA, true}, {EConsentState::PA, true},
                                           {EConsentState::NE, false}, {EConsentState::UNKNOWN, false}}) {
        m_world.Sdk().SetConsentState(c.consent);
        m_screen->SetActive(true);
        m_world.Step();
        const std::string label = ToString(c.consent);
        EXPECT_EQ(Shown(m_privacy->btnPrivacySettings), c.settings) << label;
        EXPECT_EQ(Shown(m_privacy->btnPrivacyPolicy), !c.settings) << label;
        EXPECT_EQ(Shown(m_privacy->btnTermsOfUse), !c.settings) << label;
        EXPECT_TRUE(m_world.Log().Contains("ShouldShowPrivacySettings -> currentConsent = " + label)) << label;
        m_screen->SetActive(false);
    }
}

TEST_F(PrivacySettingsManagerTest, TheButtonsWaitForThePublisherToBeSetUp)
{
    // Cleared before the screen is shown, so the wait starts with the flag off. Five frames pass
    // without a listener, then one frame with the flag on is enough.
    Game().IsCoreInitialized = false;
    m_screen->SetActive(true);
    m_world.Step(5);
    EXPECT_EQ(Listeners(m_privacy->btnPrivacyPolicy), 0);
    EXPECT_FALSE(m_world.Log().Contains("ShouldShowPrivacySettings"));
    Game().IsCoreInitialized = true;
    m_world.Step();
    EXPECT_EQ(Listeners(m_privacy->btnPrivacyPolicy), 1);
}

TEST_F(PrivacySettingsManagerTest, EachShowingWiresEachButtonOnceAndTheLinksOpenWithoutAShell)
{
    m_screen->SetActive(true);
    m_world.Step();
    m_screen->SetActive(false);
    m_screen->SetActive(true);
    m_world.Step();
    m_privacy->SetEnabled(false);  // only the component: its waiting routine must not run on
    m_privacy->SetEnabled(true);
    // Two frames give a routine left over from before the disable time to add a second listener,
    // which the count below would reveal.
    m_world.Step(2);
    for (const Handle<Button>& button : {m_privacy->btnPrivacyPolicy, m_privacy->btnTermsOfUse, m_privacy->btnPrivacySettings}) {
        EXPECT_EQ(Listeners(button), 1) << button->GetName();
    }

    const std::size_t opened = Application::OpenedUrls().size();
    m_privacy->btnPrivacyPolicy->OnClick().Invoke();
    m_privacy->btnTermsOfUse->OnClick().Invoke();
    EXPECT_EQ(UrlsSince(opened), (std::vector<std::string>{m_privacy->PrivacyPolicyLink, m_privacy->TermsOfUseLink}));
    EXPECT_TRUE(m_world.Log().Contains("ShowPrivacyPolicy -> URL = " + m_privacy->PrivacyPolicyLink));
    EXPECT_TRUE(m_world.Log().Contains("ShowTermsOfUse -> URL = " + m_privacy->TermsOfUseLink));

    m_privacy->btnPrivacySettings->OnClick().Invoke();
    EXPECT_EQ(m_world.Sdk().PrivacyDialogOpened(), 1);

    m_screen->SetActive(false);
    EXPECT_EQ(Listeners(m_privacy->btnPrivacyPolicy), 0) << "hidden, the screen keeps no listeners";
}
