#pragma once
#include "engine/core/Handle.h"

#include <functional>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Nuvo::Core {

// The registry from a type to the one object that serves it. Objects are held through handles, so a
// scene object destroyed without unbinding reads as none.
class InstanceContainer {
public:
    using TypeList = std::vector<std::reference_wrapper<const std::type_info>>;

    static void Bind(Object* instance);
    static void Bind(Object* instance, const TypeList& types);
    static void Rebind(Object* instance);
    static void Rebind(Object* instance, const TypeList& types);
    static void Unbind(Object* instance);
    static void Unbind(Object* instance, const TypeList& types);
    static void UnbindAll(Object* instance);

    [[nodiscard]] static Object* Get(const std::type_info& type);
    template <class T>
    [[nodiscard]] static T* Get()
    {
        return dynamic_cast<T*>(Get(typeid(T)));
    }

    static void Clear();  // a fresh process, for relaunch tests

private:
    static void BindTypes(Object& instance, const TypeList& types, bool force);
    static void UnbindTypes(Object& instance, const TypeList& types);
};

}  // namespace Nuvo::Core
