#pragma once
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"

#include <memory>

namespace Nuvo::Core::Singleton {

// Makes a new TSingleton with its constructor without arguments.
template <class TSingleton>
class GeneralSingletonProvider {
public:
    virtual ~GeneralSingletonProvider() = default;
    virtual std::unique_ptr<TSingleton> ProvideSingleton() { return std::make_unique<TSingleton>(); }
};

// Makes a scene object "_Singleton_<Type>" with a TSingleton component and returns the component.
template <class TSingleton>
class ComponentSingletonProvider {
public:
    virtual ~ComponentSingletonProvider() = default;
    virtual TSingleton* ProvideSingleton()
    {
        GameObject& object = GameObject::Create("_Singleton_" + TypeName<TSingleton>());
        return &object.AddComponent<TSingleton>();
    }
};

// A new, empty in-memory settings asset.
template <class TSingleton>
class ScriptableSingletonProvider {
public:
    virtual ~ScriptableSingletonProvider() = default;
    virtual std::shared_ptr<TSingleton> ProvideSingleton() { return std::make_shared<TSingleton>(); }
};

}  // namespace Nuvo::Core::Singleton
