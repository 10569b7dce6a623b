/*
 * Follows a text lookup from the choice of language to the line of its table. The language comes
 * from the stored preference, else from LANG, else it is English, and it is settled when the
 * manager is created on first use. So each test sets LANG and the preference before its first
 * lookup. A key that has no entry comes back as the text itself, which is how a missing table
 * shows up too.
 */
#include "support/TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "services/localization/LanguageSettings.h"
#include "services/localization/LocalizationMgr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace {

// The device language comes from LANG; none set reads as unknown.
void SetLang(const std::optional<std::string>& lang)
{
    // The environment belongs to the whole process and outlives a test, so an unset value has to
    // be removed explicitly, not just left alone.
    if (lang) {
        ::setenv("LANG", lang->c_str(), 1);
    } else {
        ::unsetenv("LANG");
    }
}

std::string Lookup(const std::string& key) { return LocalizationMgr::Instance()->GetLocalization(key); }

}  // namespace

TEST(LocalizationMgr, ReadsKeyValueLinesSplitAtTheFirstSeparator)
{
    SetLang("C");
    TestWorld world;
    struct Case {
        std::string key, text;
    };
    // A line splits at its first " = ", so the text of Equation keeps the later ones. Of two lines
    // with one key the first wins and the other is logged. Empty is a known key with empty text,
    // whereas Unknown has no line and returns its key.
    for (const Case& c : std::vector<Case>{
             {"Greeting", "Hello"},
             {"Equation", "a = b = c"},
             {"TwoLines", "first\nsecond"},
             {"Placeholder", "{script=Missing} coins"},
             {"Duplicate", "first"},
             {"Empty", ""},
             {"NoSeparator", "NoSeparator"},
             {"Unknown", "Unknown"},
             {"", ""},
         }) {
        EXPECT_EQ(Lookup(c.key), c.text) << c.key;
    }
    EXPECT_TRUE(world.Log().Contains("Same value : Duplicate _ second"));
    EXPECT_TRUE(world.Log().Contains("line 8 of \"English\" has no \" = \"; skipped"));
}

TEST(LocalizationMgr, PicksTheStoredLanguageElseTheDeviceLanguageElseEnglish)
{
    struct Case {
        std::optional<std::string> lang;
        std::optional<std::string> stored;
        std::string greeting;
    };
    // A stored name that is not a language counts as none: "Klingon" gives Bonjour on a French
    // device and Hello under "C". German is recognised but has no table, so the key itself is
    // shown instead of English text.
    for (const Case& c : std::vector<Case>{
             {std::nullopt, std::nullopt, "Hello"},
             {"C", std::nullopt, "Hello"},
             {"POSIX", std::nullopt, "Hello"},
             {"fr_FR.UTF-8", std::nullopt, "Bonjour"},
             {"de_DE.UTF-8", std::nullopt, "Greeting"},  // a known language without a table
             {"C", "French", "Bonjour"},
             {"fr_FR.UTF-8", "English", "Hello"},
             {"fr_FR.UTF-8", "Klingon", "Bonjour"},
             {"C", "Klingon", "Hello"},
             {"C", "", "Hello"},
         }) {
        const std::string label = c.lang.value_or("(unset)") + " / " + c.stored.value_or("(none)");
        SetLang(c.lang);
        TestWorld world;
        if (c.stored) {
            // Has to be written before the lookup below, which creates the manager and fixes its
            // language.
            Prefs::SetString(LanguageSettings::SAVEKEY, *c.stored);
        }
        EXPECT_EQ(Lookup("Greeting"), c.greeting) << label;
    }
}

TEST(LocalizationMgr, AnUnknownStoredLanguageIsReportedOnceAcrossLookups)
{
    SetLang("C");
    TestWorld world;
    Prefs::SetString(LanguageSettings::SAVEKEY, "Klingon");
    // The warning must not be repeated on every lookup, since views ask for text often.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Lookup("Greeting"), "Hello");
    }
    EXPECT_EQ(world.Log().CountContaining("\"Klingon\" is unknown"), 1);
    EXPECT_EQ(LanguageSettings::Language(), ESystemLanguage::English);
}

TEST(LocalizationMgr, ALanguageChosenAfterTheTableLoadedShowsKeys)
{
    SetLang("C");
    TestWorld world;
    EXPECT_EQ(Lookup("Greeting"), "Hello");
    LanguageSettings::SetLanguage(ESystemLanguage::French);
    EXPECT_EQ(Prefs::GetString(LanguageSettings::SAVEKEY), "French");
    // The setting is stored at once, yet the loaded table stays the English one. A lookup then
    // finds no French entry and falls back to the key.
    EXPECT_EQ(Lookup("Greeting"), "Greeting") << "only the table of the language at creation is loaded";
}

TEST(LocalizationMgr, TheShippedEnglishTableReadsCleanly)
{
    SetLang("C");
    TestWorldOptions options;
    // Replaces the small test tables with the game's own content.
    options.content = GameContent();
    TestWorld world(options);
    EXPECT_EQ(Lookup("TIP_NOT_ENOUGH_COINS"), "NOT ENOUGH COINS");
    EXPECT_EQ(Lookup("PHOTO_CTA_OUTFIT"), "Outfit for the ") << "the trailing space is part of the text";
    // Any message the manager logs while reading the table, such as a skipped line, fails the
    // test, and the log is printed with it.
    EXPECT_EQ(world.Log().CountContaining("LocalizationMgr->"), 0) << world.Log().Dump();
    EXPECT_EQ(world.Log().CountContaining("Same value"), 0) << world.Log().Dump();
}
