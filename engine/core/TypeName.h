#pragma once
#include <string>
#include <string_view>
#include <typeinfo>

// Type names for log lines and registries. The simple name drops namespaces, enclosing classes and
// template arguments: Nuvo::Core::Handle<Nuvo::X> is "Handle", (anonymous namespace)::Foo is "Foo".

[[nodiscard]] std::string TypeNameOf(const std::type_info& type);      // simple name
[[nodiscard]] std::string FullTypeNameOf(const std::type_info& type);  // demangled, with namespaces

template<class T>
[[nodiscard]] const std::string& TypeName()
{
    static const std::string name = TypeNameOf(typeid(T));
    return name;
}

template<class T>
[[nodiscard]] const std::string& FullTypeName()
{
    static const std::string name = FullTypeNameOf(typeid(T));
    return name;
}

namespace engine::detail {
[[nodiscard]] std::string SimpleTypeName(std::string_view fullName);
}
