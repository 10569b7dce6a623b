/*
 * Tests the components that put localized text and sprites on screen. They come in two forms: some
 * are themselves the text or image, others sit beside one and write to it. A view is given its
 * key, applies it when it comes to life in the world, and listens to the manager's event to apply
 * it again. A view without a usable entry leaves what is shown alone, so the tests put something
 * recognisable there first.
 */
#include "support/TestWorld.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/localization/Image_Localization.h"
#include "services/localization/LocalizationMgr.h"
#include "services/localization/Localization_View_Image.h"
#include "services/localization/Localization_View_Text.h"
#include "services/localization/Text_Localization.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class LocalizationViewTest : public ::testing::Test {
protected:
    // Fixes the device language to the English fallback. This has to come before a view first asks
    // the manager for text, because the manager keeps the language it was created with.
    LocalizationViewTest() { ::setenv("LANG", "C", 1); }

    // The key is assigned after the component is added but before the world steps, which is in
    // time for views that read it on their first frame.
    template <class View>
    View& MakeView(const std::string& key)
    {
        GameObject& object = GameObject::CreateUI("View");
        auto& view = object.AddComponent<View>();
        view.LocalizationKey = key;
        return view;
    }

    // A text beside its view, already showing something.
    Localization_View_Text& TextView(const std::string& key)
    {
        GameObject& object = GameObject::CreateUI("Label");
        object.AddComponent<Text>().SetText("before");
        auto& view = object.AddComponent<Localization_View_Text>();
        view.LocalizationKey = key;
        return view;
    }

    static int Listeners() { return LocalizationMgr::Instance()->OnUpdateLocalization().ListenerCount(); }

    TestWorld m_world;
};

}  // namespace

TEST_F(LocalizationViewTest, TextViewsShowTheTextOfTheirKeyAndKeepTheirTextWithoutOne)
{
    struct Case {
        std::string key, shown;
    };
    // Empty text and a missing entry differ: a key with empty text leaves "before" in place, while
    // an unknown key is shown as it stands.
    for (const Case& c : std::vector<Case>{{"Greeting", "Hello"}, {"TwoLines", "first\nsecond"}, {"", "before"},
                                           {"Empty", "before"}, {"Unknown", "Unknown"}}) {
        Localization_View_Text& beside = TextView(c.key);
        auto& itself = MakeView<Text_Localization>(c.key);
        itself.SetText("before");
        m_world.Step();
        EXPECT_EQ(beside.GetComponent<Text>()->GetText(), c.shown) << c.key;
        EXPECT_EQ(itself.GetText(), c.shown) << c.key;
    }
}

TEST_F(LocalizationViewTest, ImageViewsShowTheSpriteAtTheKeysPathAndKeepTheirSpriteWithoutOne)
{
    auto& sized = MakeView<Image_Localization>("Icon");
    sized.ResetImageSize = true;
    auto& unsized = MakeView<Image_Localization>("Icon");
    // An unusual size, so that a view resizing without being asked would be noticed.
    unsized.GetRectTransform()->SetSizeDelta({7.f, 9.f});
    auto& missing = MakeView<Image_Localization>("MissingIcon");
    // This view applies its key only when enabled: the key is set while its object is inactive.
    GameObject& besideObject = GameObject::CreateUI("Picture");
    besideObject.SetActive(false);
    auto& besideImage = besideObject.AddComponent<Image>();
    besideObject.AddComponent<Localization_View_Image>().LocalizationKey = "Icon";
    // Activation is what makes this view read its key, so the image and the key have to be in
    // place by now.
    besideObject.SetActive(true);
    m_world.Step();

    const auto icon = Resources::Load<Sprite>("RenderTests/icon");
    ASSERT_TRUE(icon);
    EXPECT_EQ(sized.GetSprite(), icon);
    EXPECT_EQ(besideImage.GetSprite(), icon);
    // A plain image sized by the engine supplies the expected value, so the test holds no pixel
    // size that depends on the icon file.
    auto& reference = GameObject::CreateUI("Reference").AddComponent<Image>();
    reference.SetSprite(icon);
    reference.SetNativeSize();
    EXPECT_EQ(sized.GetRectTransform()->GetSizeDelta(), reference.GetRectTransform()->GetSizeDelta()) << "native size";
    EXPECT_FLOAT_EQ(unsized.GetRectTransform()->GetSizeDelta().x, 7.f);
    EXPECT_EQ(missing.GetSprite(), nullptr);
}

TEST_F(LocalizationViewTest, ViewsRedrawOnTheManagersEventAndLeaveItWhenDestroyed)
{
    Localization_View_Text& beside = TextView("Greeting");
    auto& itself = MakeView<Text_Localization>("Greeting");
    auto& image = MakeView<Image_Localization>("Icon");
    GameObject& pictureObject = GameObject::CreateUI("Picture");
    pictureObject.AddComponent<Image>();
    pictureObject.AddComponent<Localization_View_Image>().LocalizationKey = "Icon";
    m_world.Step();
    // One listener for each of the four views; a view that subscribed twice would be caught here.
    ASSERT_EQ(Listeners(), 4);

    // Both texts are overwritten first, otherwise a redraw that did nothing would still read
    // "Hello".
    beside.GetComponent<Text>()->SetText("changed");
    itself.SetText("changed");
    LocalizationMgr::Instance()->OnUpdateLocalization().Invoke();
    EXPECT_EQ(beside.GetComponent<Text>()->GetText(), "Hello");
    EXPECT_EQ(itself.GetText(), "Hello");

    for (GameObject* object : {&beside.GetGameObject(), &itself.GetGameObject(), &image.GetGameObject(), &pictureObject}) {
        Object::Destroy(*object);
    }
    // Destroyed components are torn down during this step, and that is when they unsubscribe.
    m_world.Step();
    // A listener left behind would be called for a destroyed view the next time the event fires.
    EXPECT_EQ(Listeners(), 0);
}
