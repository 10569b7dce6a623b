/*
 * Converts the preference map to and from a JSON object with a format number and one section per
 * value type. Encode appends text directly, while Decode feeds parser events to DecodeHandler,
 * which fills the result without building a document. The handler tracks depth, section and key to
 * know what each scalar means. Single bad entries are skipped and reported, but a wrong overall
 * form fails the whole decode. Section names, readers and the variant's type order share one index
 * and must change together.
 */
#include "engine/prefs/PrefsJson.h"

#include "engine/core/Utf8.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

using Json = nlohmann::json;

constexpr int Format = 1;
constexpr const char* SectionNames[] = {"ints", "floats", "strings"};  // in PrefsValue's type order
constexpr std::size_t SectionCount = std::size(SectionNames);
// One past the last valid index, so it must be ruled out before SectionNames or SectionReaders is
// indexed.
constexpr std::size_t NoSection = SectionCount;

std::size_t SectionIndex(std::string_view name)
{
    for (std::size_t i = 0; i < SectionCount; ++i) {
        if (name == SectionNames[i]) {
            return i;
        }
    }
    return NoSection;
}

// One scalar of the text, before it is matched with the section it sits in.
using Scalar = std::variant<std::monostate, std::int64_t, std::uint64_t, double, std::string>;

// Takes whole numbers within int's range only. 2147483647 is read, 2147483648 is refused, and so
// is 3.0, which arrives as a double.
std::optional<PrefsValue> ReadInt(const Scalar& value)
{
    if (const auto* number = std::get_if<std::uint64_t>(&value)) {
        if (*number <= static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return static_cast<int>(*number);
        }
    } else if (const auto* negative = std::get_if<std::int64_t>(&value)) {  // the parser keeps only negatives signed
        if (*negative >= std::numeric_limits<int>::min() && *negative <= std::numeric_limits<int>::max()) {
            return static_cast<int>(*negative);
        }
    }
    return std::nullopt;
}

// Whole numbers are welcome too, so a 3 in the floats section becomes 3.0f.
std::optional<PrefsValue> ReadFloat(const Scalar& value)
{
    double number = 0.0;
    if (const auto* unsignedNumber = std::get_if<std::uint64_t>(&value)) {
        number = static_cast<double>(*unsignedNumber);
    } else if (const auto* signedNumber = std::get_if<std::int64_t>(&value)) {
        number = static_cast<double>(*signedNumber);
    } else if (const auto* real = std::get_if<double>(&value)) {
        number = *real;
    } else {
        return std::nullopt;
    }
    // The check follows the narrowing because a finite double can exceed float: 1e39 becomes
    // infinity and the entry is refused.
    const auto single = static_cast<float>(number);
    return std::isfinite(single) ? std::optional<PrefsValue>(single) : std::nullopt;
}

std::optional<PrefsValue> ReadString(const Scalar& value)
{
    if (const auto* text = std::get_if<std::string>(&value)) {
        return *text;
    }
    return std::nullopt;
}

using Reader = std::optional<PrefsValue> (*)(const Scalar&);
// Indexed by section, so the order must match SectionNames.
constexpr Reader SectionReaders[] = {&ReadInt, &ReadFloat, &ReadString};

// Builds the map while the parser reads, one event at a time: depth 1 is the root object, depth 2
// a section, and anything nested deeper inside a section is one entry of the wrong type.
class DecodeHandler {
public:
    explicit DecodeHandler(PrefsJson::Decoded& decoded) : m_decoded(decoded) {}

    [[nodiscard]] const std::string& Error() const { return m_error; }
    // Whether the whole text was of the saved form; the reason in `error` when not.
    [[nodiscard]] bool IsComplete(std::string& error) const;

    // The parser calls these methods, and a false return stops it. Null, booleans and binary have
    // no preference type and become monostate, which no reader accepts, so such an entry is
    // skipped.
    bool null() { return Value(std::monostate{}); }
    bool boolean(bool) { return Value(std::monostate{}); }
    bool number_integer(Json::number_integer_t value) { return Value(static_cast<std::int64_t>(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Value(static_cast<std::uint64_t>(value)); }
    bool number_float(Json::number_float_t value, const Json::string_t&) { return Value(static_cast<double>(value)); }
    bool string(Json::string_t& value) { return Value(std::move(value)); }
    bool binary(Json::binary_t&) { return Value(std::monostate{}); }

    bool start_object(std::size_t) { return Open(true); }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(false); }
    bool end_array() { return Close(); }
    bool key(Json::string_t& name);

    // Keeps a reason already recorded, and returns false so that the parse ends without an
    // exception.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
    {
        if (m_error.empty()) {
            m_error = "not JSON (at byte " + std::to_string(position) + ")";
        }
        return false;
    }

private:
    bool Fail(std::string error)
    {
        m_error = std::move(error);
        return false;
    }
    bool Open(bool isObject);
    bool Close();
    bool Value(Scalar value);
    void Store(Scalar value);
    void Skip(const std::string& reason) { m_decoded.skipped.push_back(Where() + ": " + reason); }
    // Names the entry as in "ints.lives". Needs a valid m_section, so it may be used only inside a
    // known section.
    [[nodiscard]] std::string Where() const { return std::string(SectionNames[m_section]) + "." + m_key; }

    PrefsJson::Decoded& m_decoded;
    std::string m_error;
    int m_depth = 0;
    std::string m_rootKey;
    std::size_t m_section = NoSection;  // the section being read, at depth 2
    std::string m_key;                  // the entry being read
    int m_skipFrom = 0;                 // the depth of a wrong-typed entry being passed over; 0 for none
    bool m_sectionsSeen[SectionCount] = {};
    std::optional<Scalar> m_format;
};

// Runs after the parse, so the format number and the sections may come in any order in the file.
bool DecodeHandler::IsComplete(std::string& error) const
{
    const auto* unsignedFormat = m_format ? std::get_if<std::uint64_t>(&*m_format) : nullptr;
    const auto* realFormat = m_format ? std::get_if<double>(&*m_format) : nullptr;
    // Both 1 and 1.0 pass as the format. A missing format leaves both pointers null and fails.
    if ((unsignedFormat == nullptr || *unsignedFormat != Format) && (realFormat == nullptr || *realFormat != Format)) {
        error = "not a format 1 preference file";
        return false;
    }
    for (std::size_t section = 0; section < SectionCount; ++section) {
        if (!m_sectionsSeen[section]) {
            error = std::string("no \"") + SectionNames[section] + "\" object";
            return false;
        }
    }
    return true;
}

bool DecodeHandler::Open(bool isObject)
{
    // Counted before the skip test, so the depth limit holds inside passed-over parts as well.
    if (++m_depth > PrefsJson::MaxDepth) {
        return Fail("nested deeper than " + std::to_string(PrefsJson::MaxDepth) + " levels");
    }
    // Already inside something being skipped; only the depth needs to be kept, so that Close can
    // find the matching end.
    if (m_skipFrom != 0) {
        return true;
    }
    if (m_depth == 1) {
        return isObject || Fail("not a format 1 preference file");
    }
    if (m_depth == 2) {
        m_section = SectionIndex(m_rootKey);
        if (m_section == NoSection) {
            m_skipFrom = m_depth;  // an unknown part of the file, passed over
        } else if (!isObject) {
            return Fail(std::string("no \"") + SectionNames[m_section] + "\" object");
        } else {
            m_sectionsSeen[m_section] = true;
        }
        return true;
    }
    // An object or array where a scalar belongs. For "floats":{"speed":[1,2]} the array opens at
    // depth 3, floats.speed is reported once, and 1 and 2 are ignored until the array closes.
    Skip("wrong type or out of range");
    m_skipFrom = m_depth;
    return true;
}

bool DecodeHandler::Close()
{
    // Compared before the depth is lowered, since m_skipFrom holds the depth that the skipped part
    // had while open.
    if (m_skipFrom == m_depth) {
        m_skipFrom = 0;
    }
    if (m_depth == 2) {
        m_section = NoSection;
    }
    --m_depth;
    return true;
}

bool DecodeHandler::key(Json::string_t& name)
{
    // Keys inside a skipped part must not replace the current root key or entry key.
    if (m_skipFrom != 0) {
        return true;
    }
    if (m_depth == 1) {
        m_rootKey = std::move(name);
    } else if (m_depth == 2) {
        m_key = std::move(name);
    }
    return true;
}

bool DecodeHandler::Value(Scalar value)
{
    if (m_skipFrom != 0) {
        return true;
    }
    // The whole text is a lone scalar such as 5, with no root object around it.
    if (m_depth == 0) {
        return Fail("not a format 1 preference file");
    }
    if (m_depth == 1) {
        const std::size_t section = SectionIndex(m_rootKey);
        // A section name holding a scalar, as in "ints":5, fails the decode. Other unknown scalars
        // in the root are ignored.
        if (section != NoSection) {
            return Fail(std::string("no \"") + SectionNames[section] + "\" object");
        }
        if (m_rootKey == "format") {
            m_format = std::move(value);
        }
        return true;
    }
    if (m_depth == 2 && m_section != NoSection) {
        Store(std::move(value));
    }
    return true;
}

void DecodeHandler::Store(Scalar value)
{
    std::optional<PrefsValue> read = SectionReaders[m_section](value);
    if (!read) {
        Skip("wrong type or out of range");
        return;
    }
    const auto it = m_decoded.values.find(m_key);
    if (it == m_decoded.values.end()) {
        // Moving m_key is fine here because the next entry's key event assigns it anew; the
        // branches that call Skip still need it intact.
        m_decoded.values.emplace(std::move(m_key), std::move(*read));
    } else if (it->second.index() == m_section) {
        it->second = std::move(*read);  // a key given twice in one section: the last one holds, as in JSON
    } else {
        // The section that comes first in the file wins: with "ints":{"a":1} before
        // "strings":{"a":"x"}, a stays 1 and strings.a is reported.
        Skip("key already in another section");
    }
}

// Walks the whole map and writes only the values of this section's type, giving for example
// "ints":{"lives":3}.
void AppendSection(std::string& text, std::size_t section, const PrefsMap& values)
{
    text += '"';
    text += SectionNames[section];
    text += "\":{";
    bool first = true;
    for (const auto& [key, value] : values) {
        if (value.index() != section) {
            continue;
        }
        // Depends on entries written, not on map position, since entries of other types are passed
        // over.
        if (!first) {
            text += ',';
        }
        first = false;
        // Text that is not valid UTF-8 is written with replacement characters rather than failing
        // the whole save.
        text += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
        text += ':';
        // Floats are widened to double and printed with enough digits to return the same float:
        // 0.1f is written as 0.10000000149011612.
        std::visit([&](const auto& v) { text += Json(v).dump(-1, ' ', false, Json::error_handler_t::replace); }, value);
    }
    text += '}';
}

}  // namespace

std::string PrefsJson::Encode(const PrefsMap& values)
{
    // Written entry by entry: a document object of this size would cost more than the file.
    std::string text = "{\"format\":" + std::to_string(Format);
    // Empty sections are written too, because IsComplete demands all of them; an empty map gives
    // {"format":1,"ints":{},"floats":{},"strings":{}}.
    for (std::size_t section = 0; section < SectionCount; ++section) {
        text += ',';
        AppendSection(text, section, values);
    }
    text += '}';
    return text;
}

std::optional<PrefsJson::Decoded> PrefsJson::Decode(std::string_view text, std::string& error)
{
    // Refuses oversized text before the cleaned copy is made.
    if (text.size() > MaxBytes) {
        error = "larger than " + std::to_string(MaxBytes) + " bytes";
        return std::nullopt;
    }
    Decoded decoded;
    std::string valid;
    // Must come before parsing: the parser rejects invalid UTF-8, so one bad byte in a string
    // would otherwise lose the whole file. The count lets the caller see that the text was
    // changed.
    decoded.replacedBytes = Utf8::ReplaceInvalid(text, valid);
    DecodeHandler handler(decoded);
    if (!Json::sax_parse(valid, &handler)) {
        error = handler.Error().empty() ? "not JSON" : handler.Error();
        return std::nullopt;
    }
    if (!handler.IsComplete(error)) {
        return std::nullopt;
    }
    return decoded;
}

}  // namespace engine::detail
