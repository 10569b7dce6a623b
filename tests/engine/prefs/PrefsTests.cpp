/*
 * Checks the static Prefs interface on top of an in-memory store: typed reads with defaults, exact
 * keys, deletion, and when a change counts as dirty. Prefs keeps its store in static state that
 * outlives a test, so each test begins by installing its own store or, in one case, none. Calls go
 * through Prefs, while the returned store reference is used to load values and inspect the
 * contents and flush count.
 */
#include "engine/prefs/Prefs.h"

#include "engine/core/Log.h"
#include "engine/prefs/MemoryPrefsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Installs a fresh memory store for one test and hands it back for inspection.
MemoryPrefsStore& InstallMemoryStore()
{
    auto store = std::make_unique<MemoryPrefsStore>();
    // Taken before the move, which hands over ownership but leaves the object in place. The
    // reference holds as long as Prefs keeps this store.
    MemoryPrefsStore& view = *store;
    Prefs::SetStore(std::move(store));
    return view;
}

}  // namespace

TEST(Prefs, WorksWithoutAnInstalledStore)
{
    Prefs::SetStore(nullptr);
    // Passing null does not leave Prefs without a store; a usable one takes its place.
    ASSERT_NE(Prefs::GetStore(), nullptr);
    Prefs::SetInt("LEVEL", 3);
    EXPECT_EQ(Prefs::GetInt("LEVEL", 1), 3);
    Prefs::Save();
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST(Prefs, AKeyHoldsOneTypeAndOtherTypesReadAsTheDefault)
{
    InstallMemoryStore();
    Prefs::SetInt("k", 5);
    EXPECT_EQ(Prefs::GetInt("k", 1), 5);
    // There is no conversion between numbers: the stored int 5 reads as the float default 1.5.
    EXPECT_EQ(Prefs::GetFloat("k", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("k", "def"), "def");
    EXPECT_TRUE(Prefs::HasKey("k"));

    Prefs::SetString("k", "text");  // a set replaces the type too
    EXPECT_EQ(Prefs::GetInt("k", 7), 7);
    EXPECT_EQ(Prefs::GetString("k"), "text");

    Prefs::SetFloat("k", 0.25f);
    EXPECT_EQ(Prefs::GetString("k", "def"), "def");
    EXPECT_EQ(Prefs::GetFloat("k"), 0.25f);

    EXPECT_EQ(Prefs::GetInt("absent", 1), 1);
    EXPECT_EQ(Prefs::GetInt("absent"), 0);
    EXPECT_FALSE(Prefs::HasKey("absent"));
}

TEST(Prefs, KeysAreExactAndCaseSensitive)
{
    InstallMemoryStore();
    Prefs::SetInt("LEVEL", 4);
    Prefs::SetInt("Level", 9);
    // The trailing space makes this a third key, since keys are not trimmed.
    Prefs::SetInt("LEVEL ", 11);
    EXPECT_EQ(Prefs::GetInt("LEVEL"), 4);
    EXPECT_EQ(Prefs::GetInt("Level"), 9);
    EXPECT_EQ(Prefs::GetInt("LEVEL "), 11);
    EXPECT_FALSE(Prefs::HasKey("level"));
}

TEST(Prefs, DeletesAndLargeStrings)
{
    MemoryPrefsStore& store = InstallMemoryStore();
    std::string json = "{\"m_Datas\":[";
    while (json.size() < 60000) {
        json += "{\"Rank\":1,\"Name\":\"Zoë\",\"Gift\":false},";
    }
    // The loop leaves a trailing comma, which becomes the closing bracket so that the text is
    // well-formed JSON.
    json.back() = ']';
    json += '}';
    Prefs::SetString("Leadboard_Rank", json);
    Prefs::SetInt("GAME_CURRENCY_MONEY", 120);
    EXPECT_EQ(Prefs::GetString("Leadboard_Rank"), json);

    Prefs::DeleteKey("GAME_CURRENCY_MONEY");
    EXPECT_FALSE(Prefs::HasKey("GAME_CURRENCY_MONEY"));
    EXPECT_EQ(Prefs::GetInt("GAME_CURRENCY_MONEY", -1), -1);
    Prefs::DeleteAll();
    EXPECT_TRUE(store.Snapshot().empty());
}

TEST(Prefs, OnlyRealChangesMakeTheStoreDirty)
{
    MemoryPrefsStore& store = InstallMemoryStore();
    // Loading sets the starting values and does not count as a change.
    store.Load({{"LEVEL", 2}, {"Name", std::string("a")}});
    EXPECT_FALSE(Prefs::IsDirty());

    struct Step { const char* what; void (*change)(); bool dirties; };
    // The steps build on each other, so their order matters. LEVEL is already 3 when the float 3
    // is set, which leaves the type as the sole difference, and Floor must be added before it can
    // be deleted.
    const Step steps[] = {
        {"same int", [] { Prefs::SetInt("LEVEL", 2); }, false},
        {"same string", [] { Prefs::SetString("Name", "a"); }, false},
        {"delete absent", [] { Prefs::DeleteKey("nothing"); }, false},
        {"new value", [] { Prefs::SetInt("LEVEL", 3); }, true},
        {"new type, equal number", [] { Prefs::SetFloat("LEVEL", 3.f); }, true},
        {"new key", [] { Prefs::SetInt("Floor", 1); }, true},
        {"delete present", [] { Prefs::DeleteKey("Floor"); }, true},
        {"delete all", [] { Prefs::DeleteAll(); }, true},
        {"delete all of nothing", [] { Prefs::DeleteAll(); }, false},
    };
    for (const Step& step : steps) {
        const int before = store.FlushCount();
        step.change();
        EXPECT_EQ(Prefs::IsDirty(), step.dirties) << step.what;
        Prefs::FlushIfDirty();
        EXPECT_EQ(store.FlushCount(), before + (step.dirties ? 1 : 0)) << step.what;
        EXPECT_FALSE(Prefs::IsDirty()) << step.what;
    }

    Prefs::Save();  // an explicit save writes even when nothing changed
    // Five of the steps dirty the store and cause one flush each, and the explicit save adds the
    // sixth.
    EXPECT_EQ(store.FlushCount(), 6);
}

TEST(Prefs, NonFiniteFloatsAreRefused)
{
    InstallMemoryStore();
    Prefs::SetFloat("volume", 0.5f);
    LogCapture log;
    Prefs::SetFloat("volume", std::numeric_limits<float>::quiet_NaN());
    Prefs::SetFloat("volume", std::numeric_limits<float>::infinity());
    // A refused set keeps the earlier value rather than storing a default, and each refusal is
    // logged.
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(log.CountContaining("Prefs->SetFloat: volume is not a finite number"), 2) << log.Dump();
}
