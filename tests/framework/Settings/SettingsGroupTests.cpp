/*
 * Exercises how settings groups are found, filled and written back. A group comes from a JSON
 * asset in the resources if there is one; otherwise a default group is made and filled from an
 * override file in the streaming folder. The fixture gives every test a temporary content folder
 * and clears the singletons, because a group obtained through Instance is kept and would hide
 * files written later. Files therefore have to be written before the group is first asked for.
 * Much of the behaviour is visible only in the log, so exact log texts are part of what is
 * checked.
 */
#include "TempDir.h"
#include "TestWorld.h"
#include "engine/core/Directory.h"
#include "engine/core/File.h"
#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/JsonUtility.h"
#include "engine/resources/Resources.h"
#include "framework/Settings/DebugSettings.h"
#include "framework/Settings/GameSettings.h"
#include "framework/Settings/ModuleDebugData.h"
#include "framework/Settings/SimulationSettings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace Nuvo::Core;

namespace Tests {

// The defaults differ from the values used in the test JSON, so a check can tell a loaded field
// from an untouched one.
struct ProbeSettings : SettingsModule::SettingsBase {
    bool showFps = false;
    int level = 1;
    std::string label = "default";
};
// The order of the names matters: the JSON text expected in ToJsonWritesTheOverrideForm lists the
// fields in this order.
JSON_FIELDS(ProbeSettings, showFps, level, label);

// Gives the tests read access to the inherited settings, so that their address and values can be
// compared with what SettingsInstance returns.
class ProbeDebugData : public ModuleDebugData<ProbeDebugData, ProbeSettings> {
public:
    [[nodiscard]] const ProbeSettings& Settings() const { return settings; }
};

// Shares its settings type with the probe, so a lookup has to tell modules apart by module type
// and not by settings type.
class OtherDebugData : public ModuleDebugData<OtherDebugData, ProbeSettings> {};

// Goes into the separate editor-only list of a group, which GetModule does not search.
class ToolData : public EditorOnlyDebugData<ToolData, ProbeSettings> {};

}  // namespace Tests

namespace {

using Tests::ProbeDebugData;

constexpr const char* ProviderKey = "[Nuvo Settings] SettingsGroupProvider->ProvideSingleton: ";

// A content folder of its own, so each test decides which resources and streaming files exist.
class SettingsTest : public ::testing::Test {
protected:
    // The world is an optional filled here, not a plain member, because its options need the path
    // of the content folder first. Clearing comes before the new world, so nothing cached from an
    // earlier test answers for this one.
    void SetUp() override
    {
        // Fresh groups and resources also when every test runs in one process.
        Singleton::SingletonUtil::ResetAll();
        Resources::UnloadUnusedSync();
        // These names link JSON to classes: they appear as "type" in a group asset and as keys in
        // an override file. A name that is not registered, such as Tests.Gone, cannot be turned
        // into a module.
        TypeRegistry::RegisterSettingsAsset<ProbeDebugData>("Tests.ProbeDebugData");
        TypeRegistry::RegisterSettingsAsset<Tests::OtherDebugData>("Tests.OtherDebugData");
        TypeRegistry::RegisterSettingsAsset<Tests::ToolData>("Tests.ToolData");
        TestWorldOptions options;
        options.content = content.Path();
        world.emplace(options);
    }

    // Creates the folders on the way before writing. It returns void because the ASSERT macros can
    // only be used in such functions.
    void WriteContent(const std::string& relative, const std::string& text)
    {
        const std::filesystem::path file = content / relative;
        ASSERT_TRUE(Directory::Create(file.parent_path()));
        ASSERT_TRUE(File::WriteAllText(file, text));
    }
    void WriteOverride(const std::string& text) { WriteContent("streaming/debug/debug_settings.json", text); }
    // Has to match the path in the provider's log line character for character.
    [[nodiscard]] std::string StreamingPath() const { return (content / "streaming/debug/debug_settings.json").string(); }
    LogCapture& Log() { return world->Log(); }

    // Declared before the world so that it is destroyed after it; the folder outlives the world
    // that reads from it.
    TempDir content;
    std::optional<TestWorld> world;
};

TEST_F(SettingsTest, AGroupAssetInTheResourcesIsUsedAsItIs)
{
    WriteContent("resources/debug/debug_settings.json", R"({
        "isEnabled": true,
        "moduleDatas": [{"type": "Tests.ProbeDebugData", "name": "Probe", "settings": {"level": 5}}, {"type": "Tests.Gone"}],
        "editorOnlyDatas": [{"type": "Tests.ToolData", "settings": {"label": "tool"}}]
    })");
    // The override asks for level 9 and the asset for 5, so the level read below shows which
    // source was used.
    WriteOverride(R"({"Tests.ProbeDebugData": "{\"settings\": {\"level\": 9}}"})");

    DebugSettings* settings = DebugSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->IsEnabled());
    EXPECT_FALSE(Log().Contains("try to load from streaming path")) << "no streaming file is read";
    EXPECT_EQ(settings->ModuleDatas().size(), 2u) << "an unknown module type leaves an empty entry";

    const std::shared_ptr<ProbeDebugData> probe = settings->GetModule<ProbeDebugData>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->GetName(), "Probe");
    // SettingsInstance hands out the settings inside the module of the current group, not a copy,
    // hence the comparison of addresses.
    const Tests::ProbeSettings* probeSettings = ProbeDebugData::SettingsInstance();
    ASSERT_EQ(probeSettings, &probe->Settings());
    EXPECT_EQ(probeSettings->level, 5);
    EXPECT_EQ(probeSettings->label, "default") << "fields the asset leaves out keep their defaults";

    // The asset gives this entry no name, so the module answers with its class name without the
    // namespace.
    EXPECT_EQ(settings->GetEditorData<Tests::ToolData>()->GetName(), "ToolData");
    ASSERT_NE(Tests::ToolData::SettingsInstance(), nullptr);
    EXPECT_EQ(Tests::ToolData::SettingsInstance()->label, "tool");
    EXPECT_EQ(settings->GetModule<Tests::ToolData>(), nullptr) << "editor-only modules are not modules";
}

TEST_F(SettingsTest, WithoutAssetOrOverrideTheGroupIsEmptyAndSwitchedOff)
{
    DebugSettings* settings = DebugSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->IsEnabled());
    EXPECT_TRUE(settings->ModuleDatas().empty());
    EXPECT_EQ(settings->GetModule<ProbeDebugData>(), nullptr);
    EXPECT_TRUE(Log().Contains(ELogLevel::Warning, std::string(ProviderKey) +
                                                       "can NOT load from resource path: debug/debug_settings, provide default"));
    EXPECT_TRUE(Log().Contains(ELogLevel::Warning, std::string(ProviderKey) + "try to load from streaming path: " + StreamingPath()));
    EXPECT_FALSE(Log().Contains("override by json"));
    EXPECT_EQ(DebugSettings::Instance(), settings) << "made once";

    // SettingsInstance looks in the group that DebugSettings::Instance returned, so adding the
    // module to that group is enough to make the settings appear.
    EXPECT_EQ(ProbeDebugData::SettingsInstance(), nullptr);
    ASSERT_TRUE(settings->AddModule(std::make_shared<ProbeDebugData>()));
    EXPECT_NE(ProbeDebugData::SettingsInstance(), nullptr) << "a missing module is looked for again on the next read";
}

TEST_F(SettingsTest, StreamingOverridesFillADefaultGroup)
{
    // One override file and the state it should leave behind. Entries are applied in file order
    // and an error stops the rest without undoing earlier ones, so probeLevel and otherAdded
    // together show how far the override got.
    struct Case {
        const char* name;
        const char* file;
        // In the case of module text that is not JSON the level is 1 and not none: the module was
        // added before its text was parsed, so it stays with its defaults.
        std::optional<int> probeLevel;  // none: no probe module
        bool otherAdded;
        std::vector<std::string> logged;
    };
    const std::string overrideKey = "[Nuvo Settings] SettingsUtil->OverrideFromJson: ";
    // Each key is a registered type name and each value is a string that itself holds JSON, which
    // is why the inner quotes are escaped.
    const std::vector<Case> cases{
        {"a missing module is made, added and filled",
         R"({"Tests.ProbeDebugData": "{\"settings\": {\"level\": 3, \"showFps\": true}}"})",
         3,
         false,
         {overrideKey + "create module instance: Tests.ProbeDebugData", overrideKey + "module: Tests.ProbeDebugData, added",
          std::string(ProviderKey) + "override by json: "}},
        {"a value that is not a text is skipped",
         R"({"Tests.ProbeDebugData": 7, "Tests.OtherDebugData": "{}"})",
         std::nullopt,
         true,
         {overrideKey + "can NOT get module data json: Tests.ProbeDebugData"}},
        {"an unknown type ends the override, keeping what came before",
         R"({"Tests.ProbeDebugData": "{\"settings\": {\"level\": 4}}", "Tests.Nope": "{}", "Tests.OtherDebugData": "{}"})",
         4,
         false,
         {std::string(ProviderKey) +
          "load failed from streaming path failed, exception: no settings module type is registered as Tests.Nope"}},
        {"module text that is not JSON ends the override",
         R"({"Tests.ProbeDebugData": "level=4"})",
         1,
         false,
         {std::string(ProviderKey) +
          "load failed from streaming path failed, exception: the module data of Tests.ProbeDebugData is not a JSON object"}},
        {"a malformed file keeps the defaults", R"({"Tests.ProbeDebugData": )", std::nullopt, false,
         {overrideKey + "can NOT parse json: {\"Tests.ProbeDebugData\": "}},
        {"an empty file applies nothing", "", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        // Replaces the file of the previous case; all cases share one path.
        WriteOverride(c.file);
        // Without clearing, a line logged by an earlier case could satisfy the checks of this one.
        Log().Clear();
        // Calls the provider directly, since DebugSettings::Instance would keep returning the
        // group made for the first case.
        const std::shared_ptr<DebugSettings> group = DebugSettingsSingletonProvider().ProvideSingleton();
        ASSERT_NE(group, nullptr) << c.name;
        const std::shared_ptr<ProbeDebugData> probe = group->GetModule<ProbeDebugData>();
        // Checks presence in both directions: a probe that should not exist fails just like a
        // missing one. The log is added to the message to show where the override stopped.
        ASSERT_EQ(probe != nullptr, c.probeLevel.has_value()) << c.name << "\n" << Log().Dump();
        if (probe) {
            EXPECT_EQ(probe->Settings().level, *c.probeLevel) << c.name;
            EXPECT_EQ(probe->Settings().label, "default") << c.name << ": fields the file leaves out stay";
        }
        EXPECT_EQ(group->GetModule<Tests::OtherDebugData>() != nullptr, c.otherAdded) << c.name;
        // The override files carry only module data, so the switch of the default group stays off.
        EXPECT_FALSE(group->IsEnabled()) << c.name;
        for (const std::string& line : c.logged) {
            EXPECT_TRUE(Log().Contains(line)) << c.name << ": " << line << "\n" << Log().Dump();
        }
    }
}

TEST_F(SettingsTest, ModulesAreFoundBySimpleNameAndAddedOncePerName)
{
    GameSettings group;
    EXPECT_EQ(group.GetModule<ProbeDebugData>(), nullptr);
    EXPECT_TRUE(group.AddModule(std::make_shared<ProbeDebugData>()));
    // The second probe is a different object with the same name, and the name decides. Both
    // refusals return false and leave the list at one entry.
    EXPECT_FALSE(group.AddModule(std::make_shared<ProbeDebugData>()));
    EXPECT_FALSE(group.AddModule(nullptr));
    EXPECT_EQ(group.ModuleDatas().size(), 1u);
    // The text lookup uses the name without "Tests.", unlike the JSON keys, which use the
    // registered name.
    EXPECT_NE(group.GetModule("ProbeDebugData"), nullptr);
    EXPECT_EQ(group.GetModule<Tests::OtherDebugData>(), nullptr);
}

TEST_F(SettingsTest, ToJsonWritesTheOverrideForm)
{
    GameSettings source;
    auto probe = std::make_shared<ProbeDebugData>();
    // Given a name that differs from the type, to show which of the two is written: the JSON key
    // is the registered type name, while "Probe" turns up only in the log line.
    probe->SetName("Probe");
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"settings": {"level": 8, "label": "x"}})", *probe));
    source.AddModule(probe);
    const std::string json = SettingsUtil::ToJson(source);
    // The untouched showFps is written too, so the text holds all fields and not just the changed
    // ones.
    EXPECT_EQ(json, R"({"Tests.ProbeDebugData":"{\"settings\":{\"showFps\":false,\"level\":8,\"label\":\"x\"}}"})");
    EXPECT_TRUE(Log().Contains("[Nuvo Settings] SettingsUtil->ToJson: module: Probe, json: "));

    GameSettings copy;
    // The copy starts empty, so reading the text back also has to create the module before filling
    // it.
    SettingsUtil::OverrideFromJson(copy, json);
    ASSERT_NE(copy.GetModule<ProbeDebugData>(), nullptr);
    EXPECT_EQ(copy.GetModule<ProbeDebugData>()->Settings().label, "x");

    // Empty text is not treated as malformed JSON; it has a warning of its own.
    SettingsUtil::OverrideFromJson(copy, "");
    EXPECT_TRUE(Log().Contains(ELogLevel::Warning, "[Nuvo Settings] SettingsUtil->OverrideFromJson: NO override because empty json"));
}

TEST_F(SettingsTest, SimulationSettingsRefuseToBeMadeAtRunTime)
{
    SimulationSettings* settings = SimulationSettings::Instance();
    // The refusal is an error in the log, not a null result: callers still get a group, with no
    // modules in it. The expected text names Linux, so the check holds on that platform.
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->ModuleDatas().empty());
    EXPECT_TRUE(Log().Contains(ELogLevel::Error, "[Nuvo Settings] SimulationSettingsProvider->ProvideSingleton: "
                                                 "simulation setting can NOT use on runtime platform: Linux"));
}

TEST_F(SettingsTest, ReadAllTextReadsFilesAndRefusesRemoteUrls)
{
    WriteContent("streaming/note.txt", "hello");
    EXPECT_EQ(SettingsUtil::ReadAllText((content / "streaming/note.txt").string()), "hello");
    EXPECT_EQ(SettingsUtil::ReadAllText("file://" + (content / "streaming/note.txt").string()), "hello");
    EXPECT_EQ(SettingsUtil::ReadAllText((content / "streaming/absent.txt").string()), "");
    EXPECT_EQ(SettingsUtil::ReadAllText(""), "");
    EXPECT_EQ(SettingsUtil::ReadAllText("jar://package/assets/x.json"), "");
    EXPECT_TRUE(Log().Contains(ELogLevel::Warning, "[Nuvo Settings] SettingsUtil->ReadAllText: can NOT fetch"));
}

}  // namespace
