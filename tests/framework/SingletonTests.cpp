/*
 * Exercises the singleton bases, their providers and the instance registry through small local
 * types that write down what happens to them. The first Instance call makes the object, and the
 * tests then read the counters, hook orders and pointers it recorded on the way. Instances are
 * reached through static calls rather than owned by a test, so the fixture resets them after each
 * one. Scene-bound cases also step the world, because a destroy request takes effect there and not
 * at the call.
 */
#include "TestWorld.h"
#include "engine/app/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "framework/Core/InstanceContainer.h"
#include "framework/Core/Singleton/GeneralSingleton.h"
#include "framework/Core/Singleton/MonoSingleton.h"
#include "framework/Core/Singleton/ResourceSingletonProviders.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/Prefab.h"
#include "services/Singleton/MonoSingleton.h"
#include "services/Singleton/SingletonTool.h"

#include <gtest/gtest.h>

using namespace Nuvo::Core;
using namespace Nuvo::Core::Singleton;

namespace {

// Counts its creation calls and reads Instance from inside the hook. That read finds this object
// only if it was bound before the hook ran, so the pointer kept here tells the two orders apart.
class PlainManager : public GeneralDefaultSingleton<PlainManager>, public ISingletonCreateHandler {
public:
    int created = 0;
    PlainManager* seenInsideCreate = nullptr;
    void OnSingletonCreated() override
    {
        ++created;
        seenInsideCreate = Instance();
    }
};

class NullProvider {
public:
    // Writing "class Unmakeable" here also declares that name in the surrounding namespace. The
    // provider can therefore come before the type that takes it as a template argument.
    std::unique_ptr<class Unmakeable> ProvideSingleton() { return nullptr; }
};
class Unmakeable : public GeneralSingleton<Unmakeable, NullProvider> {};

// Writes down the order of its two hooks, which differs by the way it comes to life: made by
// Instance it gives awake, created; added to an object by hand it gives created, awake.
class FunnelLike : public MonoDefaultSingleton<FunnelLike>,
                   public ISingletonCreateHandler,
                   public IMonoSingletonAwakeHandler {
public:
    std::vector<std::string> order;
    FunnelLike* seenInsideCreate = nullptr;
    void OnSingletonCreated() override
    {
        order.push_back("created");
        seenInsideCreate = Instance();
    }
    void OnSingletonAwake() override { order.push_back("awake"); }
};

class SoundLike : public ::MonoSingleton<SoundLike> {};

// A game singleton whose own wake-up reads Instance, as a manager that registers itself does.
class SelfReading : public ::MonoSingleton<SelfReading> {
public:
    SelfReading* seenInAwake = nullptr;
    void Awake() override { seenInAwake = Instance(); }
};

// A provider written against the provider interface alone, as the singleton bases take them.
class CountedThing;
class CountingProvider : public ISingletonProvider<CountedThing> {
public:
    // Static, so the count belongs to the provider type and outlives a single test; a test that
    // reads it has to zero it first.
    static inline int made = 0;
    std::unique_ptr<CountedThing> ProvideSingleton() override;
};
class CountedThing : public GeneralSingleton<CountedThing, CountingProvider> {};
// Defined after CountedThing because make_unique needs the complete class, while that class
// already names the provider as its template argument.
std::unique_ptr<CountedThing> CountingProvider::ProvideSingleton()
{
    ++made;
    return std::make_unique<CountedThing>();
}

class AlbumLike : public SingletonTool<AlbumLike> {
public:
    int inits = 0;
    // Equal to the object itself only when GetInstance could already find it while Init was still
    // running.
    AlbumLike* seenInsideInit = nullptr;
    void Init() override
    {
        ++inits;
        seenInsideInit = GetInstance();
    }
};

// An Object without a singleton base, so nothing binds it except the calls a test makes itself.
class Other : public Object {};

class SingletonFixture : public ::testing::Test {
protected:
    // A destructor body runs before the members are destroyed, so the singletons are reset while
    // the world, which holds the objects of the scene-bound ones, still exists.
    ~SingletonFixture() override { SingletonUtil::ResetAll(); }
    TestWorld world;
};

}  // namespace

TEST_F(SingletonFixture, PlainSingletonIsMadeOnceBoundAndToldOnce)
{
    PlainManager* first = PlainManager::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(PlainManager::Instance(), first);
    // Read after the second Instance call: a hook run on each access would have left 2 here.
    EXPECT_EQ(first->created, 1);
    EXPECT_EQ(first->seenInsideCreate, first) << "bound before OnSingletonCreated";
    // No Bind call appears in this test; making the instance is what entered it in the registry.
    EXPECT_EQ(InstanceContainer::Get<PlainManager>(), first);
}

TEST_F(SingletonFixture, FailedCreationLogsAndRetries)
{
    EXPECT_EQ(Unmakeable::Instance(), nullptr);
    // A null from the provider is not remembered as the answer. The second call asks again and
    // logs again, which is why the message is counted twice below.
    EXPECT_EQ(Unmakeable::Instance(), nullptr);
    EXPECT_EQ(world.Log().CountContaining(
                  "SingletonUtil->Create: can NOT create singleton [Unmakeable] by provider [NullProvider]"),
              2);
}

TEST_F(SingletonFixture, SceneSingletonLivesOnItsOwnPersistentObject)
{
    // No FunnelLike has been placed, so this call has to make the game object as well as the
    // component.
    FunnelLike* funnel = FunnelLike::Instance();
    ASSERT_NE(funnel, nullptr);
    EXPECT_EQ(funnel->GetGameObject().GetName(), "_Singleton_FunnelLike");
    EXPECT_EQ(funnel->order, (std::vector<std::string>{"awake", "created"}));
    EXPECT_EQ(funnel->seenInsideCreate, funnel);
    EXPECT_EQ(funnel->GetGameObject().GetScene().Name(), SceneManager::PersistentSceneName);
}

TEST_F(SingletonFixture, PlacedSceneSingletonIsAdoptedAndADuplicateDestroysItself)
{
    GameObject& placed = GameObject::Create("Placed");
    // Added before anything has asked for Instance, so the component registers itself and the
    // later Instance call returns it instead of making another.
    auto& adopted = placed.AddComponent<FunnelLike>();
    EXPECT_EQ(adopted.order, (std::vector<std::string>{"created", "awake"})) << "placed: created first";
    EXPECT_EQ(FunnelLike::Instance(), &adopted);

    GameObject& second = GameObject::Create("Second");
    // The newcomer finds the slot taken and asks for its whole game object to be destroyed. The
    // warning comes at once, but the object stays until the world steps.
    second.AddComponent<FunnelLike>();
    EXPECT_TRUE(world.Log().Contains(
        ELogLevel::Warning, "FunnelLike->DestroyDuplicate: destroy self [Second] because instance [Placed] ALREADY exists."));
    // Taken before the step because the plain reference would be left dangling by it; a handle can
    // still be tested and turns false once its object is gone.
    Handle<GameObject> secondHandle(second);
    world.Step();
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(FunnelLike::Instance(), &adopted);
}

TEST_F(SingletonFixture, DestroyedSceneSingletonAnswersNoneAndIsNotRemade)
{
    FunnelLike* funnel = FunnelLike::Instance();
    Object::Destroy(funnel->GetGameObject());
    world.Step();
    // Null rather than a fresh object is the rule here: once a scene singleton has been destroyed,
    // a late reader does not bring it back. The static flag can still be asked although no
    // instance is left to ask.
    EXPECT_EQ(FunnelLike::Instance(), nullptr);
    EXPECT_TRUE(FunnelLike::IsOnDestroying());
    EXPECT_EQ(InstanceContainer::Get<FunnelLike>(), nullptr);
}

TEST_F(SingletonFixture, GameSceneSingletonIsNamedTAndNoneAfterQuit)
{
    SoundLike* sound = SoundLike::Instance();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->GetGameObject().GetName(), "T");
    EXPECT_EQ(SoundLike::Instance(), sound);
    Application::Quit();
    world.Step();
    // Before the quit the same call returned the live object; afterwards it warns and returns
    // null, so callers that run during shutdown must be ready for that.
    EXPECT_EQ(SoundLike::Instance(), nullptr);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "already destroyed on application quit. Won't create again - returning null."));
}

TEST_F(SingletonFixture, GameSceneSingletonReadFromItsOwnAwakeIsTheOneBeingMade)
{
    SelfReading* made = SelfReading::Instance();  // a plain lock would wait for itself here
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->seenInAwake, made);
    EXPECT_EQ(SelfReading::Instance(), made);
    int objectsNamedT = 0;
    for (GameObject* object : SceneManager::GetSceneByName(SceneManager::PersistentSceneName).GetRootGameObjects()) {
        // Both conditions are needed: the name T is not special to this type, as SoundLike gets it
        // too, and the component tells whose object it is.
        objectsNamedT += object->GetName() == "T" && object->GetComponent<SelfReading>() != nullptr ? 1 : 0;
    }
    EXPECT_EQ(objectsNamedT, 1) << "the read inside Awake made no second one";
}

TEST_F(SingletonFixture, AProviderOfTheInterfaceMakesTheInstanceOnce)
{
    CountingProvider::made = 0;
    CountedThing* thing = CountedThing::Instance();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(CountedThing::Instance(), thing);
    EXPECT_EQ(CountingProvider::made, 1);
    EXPECT_EQ(InstanceContainer::Get<CountedThing>(), thing);
}

TEST_F(SingletonFixture, SingletonToolStoresBeforeInit)
{
    AlbumLike* album = AlbumLike::GetInstance();
    EXPECT_EQ(album->inits, 1);
    EXPECT_EQ(album->seenInsideInit, album);
    EXPECT_EQ(AlbumLike::GetInstance(), album);
    // Checked again after the second GetInstance, so Init is tied to making the object and not to
    // asking for it.
    EXPECT_EQ(album->inits, 1);
}

TEST_F(SingletonFixture, RegistryBindRebindAndUnbind)
{
    Other a;
    Other b;
    InstanceContainer::Bind(&a);
    // Bind does not replace: the type stays with a, and the refusal is just a warning. Replacing
    // takes the Rebind call below.
    InstanceContainer::Bind(&b);
    EXPECT_EQ(InstanceContainer::Get<Other>(), &a);
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning,
                                     "InstanceContainer->Bind: can NOT bind type [Other] to instance [Other], because "
                                     "type ALREADY bind to other instance [Other]"));
    InstanceContainer::Rebind(&b);
    EXPECT_EQ(InstanceContainer::Get<Other>(), &b);
    // An explicit type list files the instance under those types instead of its own. Object and
    // Other are separate entries, so a can hold the first while b holds the second.
    InstanceContainer::Bind(&a, {typeid(Object)});
    EXPECT_EQ(InstanceContainer::Get(typeid(Object)), &a);
    InstanceContainer::Unbind(&a, {typeid(Object)});
    EXPECT_EQ(InstanceContainer::Get(typeid(Object)), nullptr);
    Other never;
    InstanceContainer::Unbind(&never);  // never bound: nothing happens
    // With a already removed from Object, this leaves neither local in the registry before both go
    // out of scope.
    InstanceContainer::UnbindAll(&b);
    EXPECT_EQ(InstanceContainer::Get<Other>(), nullptr);
}

TEST_F(SingletonFixture, RegistryReadsNoneForADestroyedSceneObject)
{
    GameObject& object = GameObject::Create("Bound");
    // GameObject is no singleton type, which shows that the registry itself, not a singleton base,
    // answers null once the object has been destroyed.
    InstanceContainer::Bind(&object);
    EXPECT_EQ(InstanceContainer::Get<GameObject>(), &object);
    Object::Destroy(object);
    world.Step();
    EXPECT_EQ(InstanceContainer::Get<GameObject>(), nullptr);
}

namespace {
class TunedSettings : public ScriptableResourceDefaultSingleton<TunedSettings> {
public:
    int level = 1;
    // A key that is absent keeps the present value, so JSON without "level" leaves it at 1.
    void ReadJson(const nlohmann::ordered_json& json) override { level = json.value("level", level); }
};

class FromTemplate : public MonoResourceDefaultSingleton<FromTemplate> {};

GameObject& BuildFromTemplate(BuildContext& ctx)
{
    GameObject& root = ctx.Create("FromTemplate");
    // A height of 3 marks the template: an object made without it would not carry this position,
    // so the test can tell that the template was used and its placement kept.
    root.GetTransform().SetLocalPosition({0, 3, 0});
    root.AddComponent<FromTemplate>();
    return root;
}
}  // namespace

TEST_F(SingletonFixture, ResourceProvidersBuildFromTheirDefaultPath)
{
    TunedSettings* settings = TunedSettings::Instance();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->level, 1) << "no asset at singleton/TunedSettings: an empty one";
    EXPECT_TRUE(world.Log().Contains(ELogLevel::Warning, "ScriptableResourceSingletonProvider->ProvideSingleton: can NOT load "
                                                         "from resource path singleton/TunedSettings, provide default."));

    // Has to come before the first Instance call, which looks the template up under "singleton/"
    // followed by the type name.
    PrefabRegistry::Register("singleton/FromTemplate", &BuildFromTemplate);
    FromTemplate* made = FromTemplate::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetTransform().GetLocalPosition().y, 3.f) << "local placement kept";
    EXPECT_EQ(FromTemplate::Instance(), made);
    // The registrations are static and not part of the fixture's reset, so the test removes its
    // own.
    PrefabRegistry::Clear();
}
