#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Parses JSON that comes from outside (content files, saved records) within limits that keep a
// damaged or hostile text from exhausting the stack: the parser itself does not recurse, but
// copying, comparing and writing a document do, one call per level of nesting.
class BoundedJson {
public:
    static constexpr std::size_t MaxBytes = std::size_t{64} << 20;
    static constexpr int MaxDepth = 256;  // content nests a few dozen levels at most

    // Whether `text` is within the limits (one pass, no parse); the reason in `error` when not.
    [[nodiscard]] static bool IsWithinLimits(std::string_view text, std::string& error);

    // The document, or none with the reason in `error` when the text is beyond the limits or not JSON.
    template<class Json = nlohmann::ordered_json>
    [[nodiscard]] static std::optional<Json> Parse(std::string_view text, std::string& error)
    {
        if (!IsWithinLimits(text, error)) {
            return std::nullopt;
        }
        Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
        if (json.is_discarded()) {
            error = "malformed JSON";
            return std::nullopt;
        }
        return json;
    }
};
