/*
 * Converts the preference map to compact JSON text and back. Both directions rest on one shared
 * order: the variant index, SectionNames and SectionReaders line up, so index 1 is float, "floats"
 * and ReadFloat, and a new type must be added at the same place in each. A malformed document
 * fails as a whole with a reason, while a bad entry is only dropped and listed.
 */
#include "engine/prefs/PrefsJson.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

using Json = nlohmann::ordered_json;

// Decode accepts this number alone, so changing it rejects every file saved before the change.
constexpr int Format = 1;
constexpr const char* SectionNames[] = {"ints", "floats", "strings"};  // in PrefsValue's type order

std::optional<PrefsValue> ReadInt(const Json& value)
{
    // Must come first: is_number_integer is true for unsigned values too, and its branch checks
    // only the lower bound, so 3000000000 would pass there.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return number <= std::numeric_limits<int>::max() ? std::optional<PrefsValue>(static_cast<int>(number))
                                                         : std::nullopt;
    }
    if (value.is_number_integer()) {  // the parser keeps only negative integers signed
        const auto number = value.get<std::int64_t>();
        return number >= std::numeric_limits<int>::min() ? std::optional<PrefsValue>(static_cast<int>(number))
                                                         : std::nullopt;
    }
    return std::nullopt;
}

std::optional<PrefsValue> ReadFloat(const Json& value)
{
    if (value.is_number()) {
        // Whole numbers are accepted, so 2 reads as 2.0. A value such as 1e39 fits a double but
        // becomes infinite as a float, and is refused below.
        const auto number = static_cast<float>(value.get<double>());
        if (std::isfinite(number)) {
            return number;
        }
    }
    return std::nullopt;
}

std::optional<PrefsValue> ReadString(const Json& value)
{
    if (value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

using Reader = std::optional<PrefsValue> (*)(const Json&);
constexpr Reader SectionReaders[] = {&ReadInt, &ReadFloat, &ReadString};

}  // namespace

std::string PrefsJson::Encode(const PrefsMap& values)
{
    Json root = {{"format", Format}};
    // Every section is created even when it stays empty, because Decode rejects a file that lacks
    // one.
    for (const char* name : SectionNames) {
        root[name] = Json::object();
    }
    for (const auto& entry : values) {
        Json& section = root[SectionNames[entry.second.index()]];
        // A float is widened to double here: 0.1f is written as 0.10000000149011612 and narrows
        // back to the same float.
        std::visit([&](const auto& value) { section[entry.first] = value; }, entry.second);
    }
    // Text that is not valid UTF-8 is written with replacement characters rather than failing the
    // whole save.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<PrefsJson::Decoded> PrefsJson::Decode(std::string_view text, std::string& error)
{
    // The false argument turns off exceptions; a syntax error yields a discarded value instead.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    // The order matters: contains guards the const operator[], which must not be used with a
    // missing key.
    if (!root.is_object() || !root.contains("format") || root["format"] != Format) {
        error = "not a format 1 preference file";
        return std::nullopt;
    }
    Decoded decoded;
    for (std::size_t section = 0; section < std::size(SectionNames); ++section) {
        const auto it = root.find(SectionNames[section]);
        if (it == root.end() || !it->is_object()) {
            error = std::string("no \"") + SectionNames[section] + "\" object";
            return std::nullopt;
        }
        for (const auto& [key, value] : it->items()) {
            const std::string where = std::string(SectionNames[section]) + "." + key;
            std::optional<PrefsValue> read = SectionReaders[section](value);
            if (!read) {
                decoded.skipped.push_back(where + ": wrong type or out of range");
            } else if (!decoded.values.emplace(key, std::move(*read)).second) {
                decoded.skipped.push_back(where + ": key already in another section");
            }
        }
    }
    return decoded;
}

}  // namespace engine::detail
