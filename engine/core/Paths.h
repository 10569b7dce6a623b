#pragma once
#include <filesystem>
#include <string_view>

// Where the game's files live. The engine configures the folders once at start; until then the
// data folder is the user's default and the content folder is the source tree's.
class Paths {
public:
    static void Configure(std::filesystem::path persistentData, std::filesystem::path content);
    static void SetGeneratedResources(std::filesystem::path dir);  // default: GENERATED_RESOURCES_DIR
    static void Reset();  // the folders of a process that configured none, as an engine leaves them

    [[nodiscard]] static const std::filesystem::path& PersistentData();
    [[nodiscard]] static const std::filesystem::path& Content();
    [[nodiscard]] static std::filesystem::path StreamingAssets();  // <content>/streaming
    [[nodiscard]] static std::filesystem::path TemporaryCache();   // <data>/cache
    [[nodiscard]] static const std::filesystem::path& GeneratedResources();

    // $XDG_DATA_HOME/ballet, else ~/.local/share/ballet.
    [[nodiscard]] static std::filesystem::path DefaultPersistentData();
    // The first of: explicitDir when given, $BALLET_CONTENT, <executableDir>/content, the source tree.
    [[nodiscard]] static std::filesystem::path FindContent(const std::filesystem::path& explicitDir,
                                                           const std::filesystem::path& executableDir);

    // Resource and album paths: relative, "/"-separated, no "." or ".." segment, no empty segment,
    // no backslash and no absolute or drive form, so they can never leave their root folder.
    [[nodiscard]] static bool IsSafeRelative(std::string_view path);
};
