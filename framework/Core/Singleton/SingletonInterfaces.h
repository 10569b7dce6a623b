#pragma once
#include <memory>
#include <string>

namespace Nuvo::Core::Singleton {

// Called once right after a singleton was made and bound; reading Instance inside it returns the
// same instance.
class ISingletonCreateHandler {
public:
    virtual ~ISingletonCreateHandler() = default;
    virtual void OnSingletonCreated() = 0;
};

class IMonoSingletonAwakeHandler {
public:
    virtual ~IMonoSingletonAwakeHandler() = default;
    virtual void OnSingletonAwake() = 0;
};

class IMonoSingletonDestroyHandler {
public:
    virtual ~IMonoSingletonDestroyHandler() = default;
    virtual void OnSingletonDestroy() = 0;
};

class IMonoSingletonQuitHandler {
public:
    virtual ~IMonoSingletonQuitHandler() = default;
    virtual void OnSingletonQuit() = 0;
};

// Builds a new instance of TSingleton, or none. TProvided says how it is handed over: a component
// stays owned by its scene (TSingleton*), a loaded or settings asset is shared with the resource
// cache (std::shared_ptr), any other object has the registry as its sole owner (the default).
template <class TSingleton, class TProvided = std::unique_ptr<TSingleton>>
class ISingletonProvider {
public:
    virtual ~ISingletonProvider() = default;
    virtual TProvided ProvideSingleton() = 0;
};

class IResourceSingletonProvider {
public:
    virtual ~IResourceSingletonProvider() = default;
    [[nodiscard]] virtual std::string SingletonResourcePath() const = 0;
};

}  // namespace Nuvo::Core::Singleton
