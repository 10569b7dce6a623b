#pragma once
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SettingsAsset.h"
#include "framework/Core/Singleton/MonoSingleton.h"
#include "framework/Core/Singleton/ScriptableSingleton.h"
#include "framework/Core/Singleton/SingletonInterfaces.h"
#include "framework/Core/Singleton/SingletonProviders.h"
#include "framework/Core/Singleton/SingletonUtil.h"
#include "framework/SceneObjects/ObjectUtil.h"

#include <memory>
#include <string>

namespace Nuvo::Core::Singleton {

// Providers that build their singleton from a resource; the path defaults to "singleton/<Type>".
template <class TSingleton>
class ResourceProviderBase : public IResourceSingletonProvider {
public:
    [[nodiscard]] std::string SingletonResourcePath() const override
    {
        return SingletonUtil::DefaultResourcePath<TSingleton>();
    }
};

// The resource at the path, loaded as TSingleton; none when missing.
template <class TSingleton>
class ResourceSingletonProvider : public ISingletonProvider<TSingleton, std::shared_ptr<TSingleton>>,
                                  public ResourceProviderBase<TSingleton> {
public:
    std::shared_ptr<TSingleton> ProvideSingleton() override
    {
        return Resources::Load<TSingleton>(this->SingletonResourcePath());
    }
};

// A fresh copy of the settings resource at the path; none when missing.
template <class TSingleton>
class InstantiateResourceSingletonProvider : public ISingletonProvider<TSingleton, std::shared_ptr<TSingleton>>,
                                             public ResourceProviderBase<TSingleton> {
public:
    std::shared_ptr<TSingleton> ProvideSingleton() override
    {
        return SettingsAsset::Load<TSingleton>(this->SingletonResourcePath());
    }
};

// The object template at the path instantiated without a parent, keeping its local placement.
template <class TSingleton>
class ComponentResourceSingletonProvider : public ISingletonProvider<TSingleton, TSingleton*>,
                                           public ResourceProviderBase<TSingleton> {
public:
    TSingleton* ProvideSingleton() override
    {
        return ObjectUtil::Instantiate<TSingleton>(this->SingletonResourcePath(), nullptr, ObjectUtil::StayOption::Local);
    }
};

// The settings asset at the path; when missing, a warning and the base provider's empty instance.
template <class TSingleton>
class ScriptableResourceSingletonProvider : public ScriptableSingletonProvider<TSingleton>,
                                            public ResourceProviderBase<TSingleton> {
public:
    std::shared_ptr<TSingleton> ProvideSingleton() override
    {
        const std::string path = this->SingletonResourcePath();
        if (auto asset = SettingsAsset::Load<TSingleton>(path)) {
            return asset;
        }
        Log::Warning(Format("{0}->ProvideSingleton: can NOT load from resource path {1}, provide default.",
                            TypeNameOf(typeid(*this)), path));
        return ScriptableSingletonProvider<TSingleton>::ProvideSingleton();
    }
};

template <class TSingleton>
using MonoResourceDefaultSingleton = MonoSingleton<TSingleton, ComponentResourceSingletonProvider<TSingleton>>;
template <class TSingleton>
using ScriptableResourceDefaultSingleton =
    ScriptableSingleton<TSingleton, ScriptableResourceSingletonProvider<TSingleton>>;

}  // namespace Nuvo::Core::Singleton
