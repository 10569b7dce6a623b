/*
 * Checks that TypeName gives the bare class name without namespaces, outer classes or template
 * arguments, that FullTypeName keeps namespaces and template arguments, and that TypeNameOf names
 * an object's run-time type.
 */
#include "engine/core/TypeName.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

class LevelFunnelMgr {};

namespace Nuvo::Core {
class X {
public:
    // Makes X polymorphic, so typeid on a dereferenced X pointer reports the object's real class;
    // without a virtual function it would report X.
    virtual ~X() = default;
    struct Inner {};
};
class Derived : public X {};
template<class T>
class Holder {};
}  // namespace Nuvo::Core

namespace {
struct Hidden {};
}  // namespace

TEST(TypeName, GivesTheSimpleName)
{
    EXPECT_EQ(TypeName<LevelFunnelMgr>(), "LevelFunnelMgr");
    EXPECT_EQ(TypeName<Nuvo::Core::X>(), "X");
    EXPECT_EQ(TypeName<Nuvo::Core::X::Inner>(), "Inner");
    EXPECT_EQ((TypeName<Nuvo::Core::Holder<std::vector<Nuvo::Core::X>>>()), "Holder");
    EXPECT_EQ(TypeName<Hidden>(), "Hidden");
    EXPECT_EQ(TypeName<int>(), "int");
}

TEST(TypeName, FullNameKeepsNamespaces)
{
    EXPECT_EQ(FullTypeName<Nuvo::Core::X>(), "Nuvo::Core::X");
    EXPECT_EQ(FullTypeName<Nuvo::Core::Holder<int>>(), "Nuvo::Core::Holder<int>");
}

TEST(TypeName, NamesTheDynamicTypeAtRunTime)
{
    const std::unique_ptr<Nuvo::Core::X> object = std::make_unique<Nuvo::Core::Derived>();
    EXPECT_EQ(TypeNameOf(typeid(*object)), "Derived");
}
