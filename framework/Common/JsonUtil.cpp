/*
 * Reads typed values out of a JSON object by key, and stores values into one. Every getter goes
 * through GetParam, which writes the default first, looks the key up and lets a converter for the
 * target type overwrite it. The getters that return a value wrap the same path and drop the
 * success flag. Converters accept related JSON types, such as numbers written as text, and except
 * for time spans they leave the target alone on failure, which is what keeps the default in place.
 */
#include "framework/Common/JsonUtil.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/time/DateTicks.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

namespace Nuvo::Common {

namespace {

// A JSON null counts as absent, so it yields the default just as a missing key does. The pointer
// refers into the parameters and must not outlive or survive changes to them.
const Json* FindParam(const Json& parameters, std::string_view key)
{
    if (!parameters.is_object() || parameters.empty()) {
        return nullptr;
    }
    const auto found = parameters.find(key);
    return found == parameters.end() || found->is_null() ? nullptr : &*found;
}

std::string_view Trim(std::string_view text)
{
    // The cast matters: isspace is undefined for negative char values, which bytes above 127 can
    // be.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// A number parsed from the whole text, with an optional leading "+".
template<class T>
bool ParseNumber(std::string_view text, T& out)
{
    text = Trim(text);
    // from_chars takes no leading plus, so it is removed here: "+5" gives 5. "+-5" keeps its plus
    // and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    T parsed{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    // The end check refuses trailing characters, so "12a" fails, and so does "3.7" when the target
    // is an int. The output is written only after this check.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    out = parsed;
    return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// Has a branch for every JSON type and so cannot fail; the bool is there to fit the converter
// signature. Arrays, objects and null come out as JSON text.
bool ToText(const Json& json, std::optional<std::string>& out)
{
    if (json.is_string()) {
        out = json.get<std::string>();
    } else if (json.is_boolean()) {
        out = Format("{0}", json.get<bool>());
    } else if (json.is_number_unsigned()) {
        out = std::to_string(json.get<std::uint64_t>());
    } else if (json.is_number_integer()) {
        out = std::to_string(json.get<std::int64_t>());
    } else if (json.is_number_float()) {
        out = Format("{0}", json.get<double>());
    } else {
        out = json.dump();
    }
    return true;
}

template<class Number>
bool StoreInRange(Number number, int& out)
{
    // in_range compares by true value across signed and unsigned types, so nothing wraps before
    // the check.
    if (!std::in_range<int>(number)) {
        return false;
    }
    out = static_cast<int>(number);
    return true;
}

bool ToInt(const Json& json, int& out)
{
    if (json.is_boolean()) {
        out = json.get<bool>() ? 1 : 0;
        return true;
    }
    // Must come before the integer test, which also answers true for unsigned numbers. Read as
    // signed, 18446744073709551615 would turn into -1 and pass the range check.
    if (json.is_number_unsigned()) {
        return StoreInRange(json.get<std::uint64_t>(), out);
    }
    if (json.is_number_integer()) {
        return StoreInRange(json.get<std::int64_t>(), out);
    }
    // Fractions round instead of being cut: 2.5 gives 2, 3.5 gives 4. The range is tested after
    // rounding and before the cast, since casting a double that does not fit an int is undefined.
    if (json.is_number_float()) {
        const double rounded = std::nearbyint(json.get<double>());  // the default mode rounds half to even
        if (!std::isfinite(rounded) || rounded < std::numeric_limits<int>::min() ||
            rounded > std::numeric_limits<int>::max()) {
            return false;
        }
        out = static_cast<int>(rounded);
        return true;
    }
    return json.is_string() && ParseNumber(json.get_ref<const std::string&>(), out);
}

// Any non-zero number is true, but text must be one of the two words in any letter case: the
// number 1 converts, the text "1" does not.
bool ToBool(const Json& json, bool& out)
{
    if (json.is_boolean()) {
        out = json.get<bool>();
        return true;
    }
    if (json.is_number()) {
        out = json.get<double>() != 0.0;
        return true;
    }
    if (!json.is_string()) {
        return false;
    }
    const std::string_view text = Trim(json.get_ref<const std::string&>());
    if (EqualsIgnoringCase(text, "true") || EqualsIgnoringCase(text, "false")) {
        out = EqualsIgnoringCase(text, "true");
        return true;
    }
    return false;
}

bool ToFloat(const Json& json, float& out)
{
    if (json.is_boolean()) {
        out = json.get<bool>() ? 1.f : 0.f;
        return true;
    }
    if (json.is_number()) {
        out = static_cast<float>(json.get<double>());
        return true;
    }
    return json.is_string() && ParseNumber(json.get_ref<const std::string&>(), out);
}

// Reads numbers and separators off the front of a text.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}
    [[nodiscard]] bool AtEnd() const { return m_text.empty(); }
    // Consumes the character only on a match, so a caller can test for an optional separator and
    // go on from the same place.
    bool Skip(char c)
    {
        if (m_text.empty() || m_text.front() != c) {
            return false;
        }
        m_text.remove_prefix(1);
        return true;
    }
    // minDigits to maxDigits decimal digits; count receives how many there were.
    bool Digits(int minDigits, int maxDigits, std::int64_t& value, int& count)
    {
        count = 0;
        std::int64_t parsed = 0;
        // Stops at maxDigits even if more digits follow; the next separator or end test then
        // refuses them. Digits already read stay consumed when there are too few.
        while (count < maxDigits && !m_text.empty() && std::isdigit(static_cast<unsigned char>(m_text.front())) != 0) {
            parsed = parsed * 10 + (m_text.front() - '0');
            m_text.remove_prefix(1);
            ++count;
        }
        value = parsed;
        return count >= minDigits;
    }
    bool Digits(int minDigits, int maxDigits, std::int64_t& value)
    {
        int count = 0;
        return Digits(minDigits, maxDigits, value, count);
    }

private:
    std::string_view m_text;
};

// ":ss[.fffffff]" after hours and minutes, when present; the fraction as ticks.
bool ReadSeconds(Scanner& scan, std::int64_t& seconds, std::int64_t& ticks)
{
    seconds = 0;
    ticks = 0;
    // No colon means no seconds part, which is a success with zeros; what remains is left for the
    // caller's end test.
    if (!scan.Skip(':')) {
        return true;
    }
    if (!scan.Digits(2, 2, seconds)) {
        return false;
    }
    if (!scan.Skip('.')) {
        return true;
    }
    int count = 0;
    if (!scan.Digits(1, 7, ticks, count)) {
        return false;
    }
    // Pads the fraction to seven digits: ".25" is read as 25 with a count of 2, and five more
    // factors of ten make it 2500000 ticks.
    for (; count < 7; ++count) {
        ticks *= 10;
    }
    return true;
}

// Accepts days alone, hours and minutes with optional seconds, or days, a dot and then the time,
// each with an optional minus. "-1.02:30" is minus one day, two hours and thirty minutes.
bool ParseTimeSpan(std::string_view text, std::int64_t& out)
{
    Scanner scan(Trim(text));
    const bool negative = scan.Skip('-');
    std::int64_t first = 0;
    int firstDigits = 0;
    if (!scan.Digits(1, 8, first, firstDigits)) {
        return false;
    }
    std::int64_t days = 0, hours = 0, minutes = 0, seconds = 0, ticks = 0;
    // What follows the first number decides its unit: "5" is five days, "5:30" is five hours and
    // thirty minutes. As hours it may have two digits at most, so "123:00" is refused.
    if (!scan.AtEnd()) {
        if (scan.Skip('.')) {
            days = first;
            if (!scan.Digits(1, 2, hours)) {
                return false;
            }
        } else if (firstDigits <= 2) {
            hours = first;
        } else {
            return false;
        }
        if (!scan.Skip(':') || !scan.Digits(2, 2, minutes) || !ReadSeconds(scan, seconds, ticks) || !scan.AtEnd()) {
            return false;
        }
    } else {
        days = first;
    }
    // Larger parts do not carry over: "24:00" is refused, and a full day has to be written as "1"
    // or "1.00:00".
    if (hours >= 24 || minutes >= 60 || seconds >= 60) {
        return false;
    }
    const std::int64_t span = days * DateTicks::TicksPerDay + hours * DateTicks::TicksPerHour +
                              minutes * DateTicks::TicksPerMinute + seconds * DateTicks::TicksPerSecond + ticks;
    out = negative ? -span : span;
    return true;
}

bool ParseDateTime(std::string_view text, std::int64_t& out)
{
    const std::optional<std::int64_t> ticks = DateTicks::FromIso8601(Trim(text));
    if (ticks) {
        out = *ticks;
    }
    return ticks.has_value();
}

template<class T, class Convert>
bool GetParam(const Json& parameters, std::string_view key, T& value, const T& defaultValue, Convert convert)
{
    // The default goes in before the lookup, so a missing key and a failed conversion both leave
    // it there. A converter must therefore not touch the value before it is sure to succeed.
    value = defaultValue;
    const Json* found = FindParam(parameters, key);
    return found != nullptr && convert(*found, value);
}

template<class T, class Convert>
T GetParamOr(const Json& parameters, std::string_view key, const T& defaultValue, Convert convert)
{
    T value{};
    // The result flag is dropped, so callers of this form cannot tell a stored value from the
    // default.
    GetParam(parameters, key, value, defaultValue, convert);
    return value;
}

// Text parses that leave the zero value, not the default, when the text does not parse.
template<class T, class Parse>
auto TextParse(Parse parse)
{
    return [parse](const Json& json, T& value) {
        std::optional<std::string> text;
        // Going through ToText lets a JSON number take part: 3 becomes "3", which as a time span
        // is three days. For a key holding "abc" the result is zero and false, while a missing key
        // still gives the default.
        ToText(json, text);
        if (parse(*text, value)) {
            return true;
        }
        value = T{};
        return false;
    };
}

bool ToDateTime(const Json& json, std::int64_t& value)
{
    // Only text is accepted here; a JSON number fails and the default stays.
    return json.is_string() && ParseDateTime(json.get_ref<const std::string&>(), value);
}

bool CopyJson(const Json& json, Json& value)
{
    value = json;
    return true;
}

}  // namespace

bool JsonUtil::GetParamValue(const Json& parameters, std::string_view key, Json& value, const Json& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, &CopyJson);
}
Json JsonUtil::GetParamValue(const Json& parameters, std::string_view key, const Json& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, &CopyJson);
}

bool JsonUtil::GetParamString(const Json& parameters, std::string_view key, std::optional<std::string>& value,
                              const std::optional<std::string>& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, &ToText);
}
std::optional<std::string> JsonUtil::GetParamString(const Json& parameters, std::string_view key,
                                                    const std::optional<std::string>& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, &ToText);
}

bool JsonUtil::GetParamInt(const Json& parameters, std::string_view key, int& value, const int& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, &ToInt);
}
int JsonUtil::GetParamInt(const Json& parameters, std::string_view key, const int& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, &ToInt);
}

bool JsonUtil::GetParamBool(const Json& parameters, std::string_view key, bool& value, const bool& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, &ToBool);
}
bool JsonUtil::GetParamBool(const Json& parameters, std::string_view key, const bool& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, &ToBool);
}

bool JsonUtil::GetParamFloat(const Json& parameters, std::string_view key, float& value, const float& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, &ToFloat);
}
float JsonUtil::GetParamFloat(const Json& parameters, std::string_view key, const float& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, &ToFloat);
}

bool JsonUtil::GetParamDateTime(const Json& parameters, std::string_view key, std::int64_t& value,
                                const std::int64_t& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, &ToDateTime);
}
std::int64_t JsonUtil::GetParamDateTime(const Json& parameters, std::string_view key, const std::int64_t& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, &ToDateTime);
}

bool JsonUtil::GetParamTimeSpan(const Json& parameters, std::string_view key, std::int64_t& value,
                                const std::int64_t& defaultValue)
{
    return GetParam(parameters, key, value, defaultValue, TextParse<std::int64_t>(&ParseTimeSpan));
}
std::int64_t JsonUtil::GetParamTimeSpan(const Json& parameters, std::string_view key, const std::int64_t& defaultValue)
{
    return GetParamOr(parameters, key, defaultValue, TextParse<std::int64_t>(&ParseTimeSpan));
}

void JsonUtil::Store(Json& parameters, std::string_view key, Json value, bool overwrite)
{
    // A null value is turned into an object, so callers can start from an empty Json. Any other
    // non-object is left unchanged.
    if (parameters.is_null()) {
        parameters = Json::object();
    }
    if (!parameters.is_object()) {
        Log::Warning(Format("JsonUtil->AddParam: the parameters are not an object; {0} not stored", key));
        return;
    }
    // A key that holds JSON null counts as present here, unlike in the getters, so without
    // overwrite the null stays.
    if (overwrite || !parameters.contains(key)) {
        parameters[std::string(key)] = std::move(value);
    }
}

}  // namespace Nuvo::Common
