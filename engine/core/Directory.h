#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

// Folder operations. Nothing here throws: a failure logs one line "Directory->Operation: ..."
// and returns false or an empty list.
class Directory {
public:
    static bool Create(const std::filesystem::path& dir);  // with its parents; true when it exists afterwards
    [[nodiscard]] static bool Exists(const std::filesystem::path& dir);
    static bool Delete(const std::filesystem::path& dir, bool recursive = false);  // true when nothing is left

    // Regular files directly in `dir` whose names end with `suffix` (".png", ".mat.json"; empty for
    // all), sorted by name. A missing folder has no files.
    [[nodiscard]] static std::vector<std::filesystem::path> Files(const std::filesystem::path& dir,
                                                                  std::string_view suffix = {});
};
