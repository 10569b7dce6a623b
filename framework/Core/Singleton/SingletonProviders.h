#pragma once
#include "engine/core/TypeName.h"
#include "engine/scene/GameObject.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"

#include <memory>

namespace Nuvo::Core::Singleton {

// Makes a new TSingleton with its constructor without arguments.
template <class TSingleton>
class GeneralSingletonProvider : public ISingletonProvider<TSingleton> {
public:
    std::unique_ptr<TSingleton> ProvideSingleton() override { return std::make_unique<TSingleton>(); }
};

// Makes a scene object "_Singleton_<Type>" with a TSingleton component and returns the component.
template <class TSingleton>
class ComponentSingletonProvider : public ISingletonProvider<TSingleton, TSingleton*> {
public:
    TSingleton* ProvideSingleton() override
    {
        GameObject& object = GameObject::Create("_Singleton_" + TypeName<TSingleton>());
        return &object.AddComponent<TSingleton>();
    }
};

// A new, empty in-memory settings asset.
template <class TSingleton>
class ScriptableSingletonProvider : public ISingletonProvider<TSingleton, std::shared_ptr<TSingleton>> {
public:
    std::shared_ptr<TSingleton> ProvideSingleton() override { return std::make_shared<TSingleton>(); }
};

}  // namespace Nuvo::Core::Singleton
