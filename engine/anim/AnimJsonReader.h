#pragma once
#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::detail {

// Reads the fields of one object of an animation file (clip, controller, override, avatar). A field
// of the wrong kind logs one error line, "<prefix>: <key>: ...", and gives the fallback, so a bad
// value never stops the rest of the file from loading.
class AnimJsonReader {
public:
    using Json = nlohmann::ordered_json;

    // The prefix names the operation and the place: "AnimationClip->LoadFromFile: Face/Happy curve 2".
    AnimJsonReader(const Json& object, std::string prefix);

    [[nodiscard]] static std::optional<Json> Parse(const std::vector<std::uint8_t>& bytes, std::string_view prefix);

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

    const Json& m_object;
    std::string m_prefix;
};

}  // namespace engine::detail
