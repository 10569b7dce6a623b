#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// One spelling of an enum member in an animation file.
template <class E>
struct NamedValue {
    std::string_view name;
    E value;
};

template <class E>
[[nodiscard]] std::optional<E> ParseNamed(std::span<const NamedValue<E>> table, std::string_view text)
{
    for (const NamedValue<E>& entry : table) {
        if (entry.name == text) {
            return entry.value;
        }
    }
    return std::nullopt;
}

// Reads the fields of one object of an animation file (clip, controller, override, avatar). A field
// of the wrong kind logs one error line, "<prefix>: <key>: ...", and gives the fallback, so a bad
// value never stops the rest of the file from loading.
class AnimJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // The prefix names the operation and the place: "AnimationClip->LoadFromFile: Face/Happy curve 2".
    AnimJsonReader(const Json& object, std::string prefix);

    [[nodiscard]] static std::optional<Json> Parse(const std::vector<std::uint8_t>& bytes, std::string_view prefix);
    // An asset's LoadFromFile: parses the file and hands it to fromJson(json, prefix), logging
    // under "<operation>: <file name>".
    template <class FromJson>
    static auto ReadFile(std::string_view operation, const std::filesystem::path& file,
                         const std::vector<std::uint8_t>& bytes, FromJson fromJson)
    {
        const std::string prefix = std::string(operation) + ": " + file.filename().string();
        const std::optional<Json> json = Parse(bytes, prefix);
        return json ? fromJson(*json, prefix) : nullptr;
    }

    [[nodiscard]] bool IsObject() const;  // logs when it is not
    [[nodiscard]] bool Has(std::string_view key) const;
    [[nodiscard]] float Float(std::string_view key, float fallback) const;
    [[nodiscard]] bool Bool(std::string_view key, bool fallback) const;
    [[nodiscard]] std::string String(std::string_view key, std::string_view fallback) const;
    // Null when absent; null and a log line when of another kind.
    [[nodiscard]] const Json* Array(std::string_view key) const;
    [[nodiscard]] const Json* Object(std::string_view key) const;

    void Error(std::string_view message) const;
    [[nodiscard]] const std::string& Prefix() const { return m_prefix; }

private:
    [[nodiscard]] const Json* Find(std::string_view key) const;
    void WrongKind(std::string_view key, std::string_view expected) const;
    template <class T>
    [[nodiscard]] T Read(std::string_view key, T fallback, bool (Json::*isKind)() const noexcept, std::string_view expected) const
    {
        const Json* value = Find(key);
        if (value == nullptr) {
            return fallback;
        }
        if (!((*value).*isKind)()) {
            WrongKind(key, expected);
            return fallback;
        }
        return value->get<T>();
    }

    const Json& m_object;
    std::string m_prefix;
};

}  // namespace engine::detail
