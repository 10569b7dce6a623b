/*
 * Sends pointer and click calls to the sound-making button components and counts the one-shots
 * that reach the audio log. No pointer input is simulated: the handlers are called directly, in
 * the order a real press would take. The counts run on within a test, so a table of cases clears
 * the log before each row.
 */
#include "support/TestWorld.h"
#include "engine/audio/AudioLog.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "services/sound/AudioButton.h"
#include "services/sound/CommonSoundButton.h"
#include "services/sound/SoundManagerPlayer.h"
#include "services/sound/UIButtonSound.h"

#include <gtest/gtest.h>

namespace {

class ButtonSoundTest : public ::testing::Test {
protected:
    // The lambda fills in the options inside the initializer list, because the world needs its
    // content folder at construction.
    ButtonSoundTest() : m_world([] {
        TestWorldOptions options;
        options.content = GameContent();
        return options;
    }())
    {
    }

    int OneShots(const std::string& clip) const { return m_world.Audio().Count(EAudioAction::OneShot, clip); }

    // Mutable lets the const OneShots use the world's non-const members.
    mutable TestWorld m_world;
    PointerEventData m_pointer;
};

}  // namespace

TEST_F(ButtonSoundTest, AnAudioButtonClicksWithItsOwnSoundOrTheDefaultClick)
{
    auto& plain = GameObject::CreateUI("Plain").AddComponent<AudioButton>();
    auto& own = GameObject::CreateUI("Own").AddComponent<AudioButton>();
    own.AudioName = "Audio/coin";
    plain.OnPointerClick(m_pointer);
    own.OnPointerClick(m_pointer);
    EXPECT_EQ(OneShots("Audio/click_sfx"), 1);
    EXPECT_EQ(OneShots("Audio/coin"), 1);
    EXPECT_TRUE(SoundManagerPlayer::Instance()->IsPlaying("Audio/coin", SoundType::SFX)) << "on the effects layer";
}

TEST_F(ButtonSoundTest, ACommonSoundButtonSoundsOnTheClickOrOnThePressAsSet)
{
    struct Case {
        AudioPlayType type;
        int afterPress, afterRelease, afterClick, afterCodeClick;
    };
    // The numbers are running totals. On Click the press and release are silent, then the pointer
    // click gives 1 and the click from code 2. On PressDown the press gives 1 and nothing later
    // adds to it.
    for (const Case& c : std::vector<Case>{{AudioPlayType::Click, 0, 0, 1, 2}, {AudioPlayType::PressDown, 1, 1, 1, 1}}) {
        m_world.Audio().Clear();
        auto& button = GameObject::CreateUI("Button").AddComponent<CommonSoundButton>();
        button.m_soundPlayType = c.type;
        button.m_commonSound = "Audio/star";
        const std::string label = ToString(c.type);
        button.OnPointerDown(m_pointer);
        EXPECT_EQ(OneShots("Audio/star"), c.afterPress) << label;
        button.OnPointerUp(m_pointer);
        EXPECT_EQ(OneShots("Audio/star"), c.afterRelease) << label;
        button.OnPointerClick(m_pointer);
        EXPECT_EQ(OneShots("Audio/star"), c.afterClick) << label;
        button.OnButtonClick();
        EXPECT_EQ(OneShots("Audio/star"), c.afterCodeClick) << label;
    }
}

TEST_F(ButtonSoundTest, ACommonSoundButtonWithoutASoundIsSilent)
{
    auto& button = GameObject::CreateUI("Button").AddComponent<CommonSoundButton>();
    EXPECT_EQ(button.m_soundPlayType, AudioPlayType::Click);
    button.OnPointerClick(m_pointer);
    EXPECT_EQ(m_world.Audio().Count(EAudioAction::OneShot), 0);
    EXPECT_FALSE(SoundManagerPlayer::Instance()->IsPlaying("", SoundType::SFX));
}

TEST_F(ButtonSoundTest, UIButtonSoundAddsOneSilentListenerToItsButton)
{
    GameObject& object = GameObject::CreateUI("Button");
    // The object stays inactive until both components are on it, so the sound component finds its
    // button when it wakes.
    object.SetActive(false);
    auto& button = object.AddComponent<Button>();
    object.AddComponent<Zelko::UIButtonSound>();
    object.SetActive(true);
    EXPECT_EQ(button.OnClick().ListenerCount(), 1);
    // The listener is really called here, and it still plays nothing.
    button.OnClick().Invoke();
    EXPECT_EQ(m_world.Audio().Count(EAudioAction::OneShot), 0);

    GameObject::CreateUI("Bare").AddComponent<Zelko::UIButtonSound>();  // no button: nothing to do
}
