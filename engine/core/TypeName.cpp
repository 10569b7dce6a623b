/*
 * Turns compiler type names into readable ones: FullTypeNameOf demangles, and SimpleTypeName then
 * cuts the result down to the bare class name.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace {
struct FreeDeleter {
    void operator()(char* text) const { std::free(text); }
};
}  // namespace

std::string TypeNameOf(const std::type_info& type)
{
    return engine::detail::SimpleTypeName(FullTypeNameOf(type));
}

std::string FullTypeNameOf(const std::type_info& type)
{
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must go to free, not delete. On failure the
    // raw name is used.
    const std::unique_ptr<char, FreeDeleter> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status));
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

namespace engine::detail {

std::string SimpleTypeName(std::string_view fullName)
{
    // Keep only the text outside template brackets, then the part after the last scope separator.
    std::string outer;
    int depth = 0;
    for (const char c : fullName) {
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0) {
            // Brackets go first so that a "::" inside arguments cannot win the search below:
            // "a::Box<b::C>" becomes "a::Box", then "Box".
            outer += c;
        }
    }
    const std::size_t scope = outer.rfind("::");
    return scope == std::string::npos ? outer : outer.substr(scope + 2);
}

}  // namespace engine::detail
