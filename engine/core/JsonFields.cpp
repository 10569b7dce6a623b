#include "engine/core/JsonFields.h"

#include "engine/core/Log.h"

#include <charconv>

namespace engine::detail {

namespace {
constexpr std::size_t MaxQuotedLength = 60;  // keeps a warning about a huge value readable
}

bool IsJsonObject(const Json& json, std::string_view typeName)
{
    if (json.is_object()) {
        return true;
    }
    Log::Warning(std::string(typeName) + "->ReadJson: expected an object, found " + json.type_name());
    return false;
}

void WarnJsonField(std::string_view typeName, std::string_view key, std::string_view expected, const Json& found)
{
    std::string text = found.dump();
    if (text.size() > MaxQuotedLength) {
        text = text.substr(0, MaxQuotedLength) + "...";
    }
    Log::Warning(std::string(typeName) + "->ReadJson: field \"" + std::string(key) + "\" expects " +
                 std::string(expected) + ", found " + text + "; value kept");
}

double FloatToJsonNumber(float value)
{
    char buffer[32];
    const auto written = std::to_chars(std::begin(buffer), std::end(buffer), value);
    double shortest = 0.0;
    std::from_chars(std::begin(buffer), written.ptr, shortest);
    // Falls back to the exact widening in the rare case the decimal does not read back to the float.
    return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace engine::detail
