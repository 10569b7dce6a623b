#pragma once
#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// A text or binary file as it is: tables, language files, raw bytes.
class TextAsset final : public Asset {
public:
    static constexpr std::array<std::string_view, 3> Extensions{".json", ".txt", ".bytes"};
    static std::shared_ptr<TextAsset> LoadFromFile(const std::filesystem::path& file, std::vector<std::uint8_t> bytes);

    explicit TextAsset(std::vector<std::uint8_t> bytes) : m_bytes(std::move(bytes)) {}

    [[nodiscard]] std::string_view GetText() const;  // without a leading UTF-8 byte-order mark
    [[nodiscard]] std::span<const std::uint8_t> GetBytes() const { return m_bytes; }  // the file exactly

private:
    std::vector<std::uint8_t> m_bytes;
};
