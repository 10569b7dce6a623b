#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Whole-file reads and crash-safe writes. Nothing here throws: a failure logs one line
// "File->Operation: ..." and returns false or none.
class File {
public:
    [[nodiscard]] static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path);
    [[nodiscard]] static std::optional<std::string> ReadAllText(const std::filesystem::path& path);

    // Writes <path>.tmp, syncs it, renames it over <path> and syncs the folder, so after a crash the
    // file holds the old or the new bytes, never a mix. The folder must exist.
    static bool WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    static bool WriteAllText(const std::filesystem::path& path, std::string_view text);  // atomic as well

    [[nodiscard]] static bool Exists(const std::filesystem::path& path);  // a regular file
    static bool Delete(const std::filesystem::path& path);                // true when no file is left
    static bool Move(const std::filesystem::path& from, const std::filesystem::path& to);  // replaces `to`
};
