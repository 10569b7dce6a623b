/*
 * Bytes are parsed into a JSON tree, and a reader then wraps one object of it for typed access by
 * key. All lookups go through Find, so an absent key quietly gives the fallback or null, while a
 * value of the wrong kind also logs a line under the prefix.
 */
#include "engine/anim/AnimJsonReader.h"

#include "engine/core/BoundedJson.h"
#include "engine/core/Log.h"

namespace engine::detail {

// Only a reference to the object is kept, so the parsed tree must outlive the reader.
AnimJsonReader::AnimJsonReader(const Json& object, std::string prefix) : m_object(object), m_prefix(std::move(prefix)) {}

std::optional<AnimJsonReader::Json> AnimJsonReader::Parse(const std::vector<std::uint8_t>& bytes, std::string_view prefix)
{
    std::string error;
    std::optional<Json> json =
        BoundedJson::Parse<Json>(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
    if (!json) {
        Log::Error(std::string(prefix) + ": " + error);
    }
    return json;
}

bool AnimJsonReader::IsObject() const
{
    if (!m_object.is_object()) {
        Error("not a JSON object");
        return false;
    }
    return true;
}

const AnimJsonReader::Json* AnimJsonReader::Find(std::string_view key) const
{
    // On anything but an object each key counts as absent, without a log line; IsObject is the
    // check that reports it.
    if (!m_object.is_object()) {
        return nullptr;
    }
    const auto it = m_object.find(key);
    return it == m_object.end() ? nullptr : &*it;
}

// A key holding JSON null is present, so this is true for it, though the typed getters report it
// as the wrong kind.
bool AnimJsonReader::Has(std::string_view key) const { return Find(key) != nullptr; }

void AnimJsonReader::WrongKind(std::string_view key, std::string_view expected) const
{
    Error(std::string(key) + ": expected " + std::string(expected));
}

float AnimJsonReader::Float(std::string_view key, float fallback) const
{
    // Integers pass is_number too, so a plain 2 reads as 2.0.
    return Read<float>(key, fallback, &Json::is_number, "a number");
}

bool AnimJsonReader::Bool(std::string_view key, bool fallback) const
{
    // Numbers are not converted: a 1 logs an error and gives the fallback.
    return Read<bool>(key, fallback, &Json::is_boolean, "true or false");
}

std::string AnimJsonReader::String(std::string_view key, std::string_view fallback) const
{
    return Read<std::string>(key, std::string(fallback), &Json::is_string, "a string");
}

const AnimJsonReader::Json* AnimJsonReader::Array(std::string_view key) const
{
    // The returned pointer leads into the wrapped tree and is valid only while that tree lives
    // unchanged.
    const Json* value = Find(key);
    if (value != nullptr && !value->is_array()) {
        WrongKind(key, "an array");
        return nullptr;
    }
    return value;
}

const AnimJsonReader::Json* AnimJsonReader::Object(std::string_view key) const
{
    const Json* value = Find(key);
    if (value != nullptr && !value->is_object()) {
        WrongKind(key, "an object");
        return nullptr;
    }
    return value;
}

void AnimJsonReader::Error(std::string_view message) const { Log::Error(m_prefix + ": " + std::string(message)); }

}  // namespace engine::detail
