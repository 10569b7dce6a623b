#pragma once
#include "framework/Values/ValueText.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <utility>

namespace Nuvo::Core {

class OptionalValueBase {
public:
    virtual ~OptionalValueBase() = default;

protected:
    OptionalValueBase() = default;
};

// A value that knows whether it is in use. Reading it while not in use gives the type's default
// and writing it changes nothing; both log "<type>: NOT in use!".
template<class T>
class OptionalValue : public OptionalValueBase {
public:
    [[nodiscard]] bool InUse() const { return inUse; }
    void SetInUse(bool use) { inUse = use; }

    [[nodiscard]] T Value() const
    {
        if (!inUse) {
            WarnNotInUse();
            return T{};
        }
        return value;
    }
    void SetValue(T newValue)
    {
        if (!inUse) {
            WarnNotInUse();
            return;
        }
        value = std::move(newValue);
    }

    [[nodiscard]] std::string ToString() const { return Format("InUse: {0}, Value: {1}", inUse, ValueText(value)); }

    // Equal when the other is given, both agree on being in use, and either neither is in use, both
    // values are none, or ValueNonNullIsEquals holds.
    [[nodiscard]] bool ValueIsEquals(const OptionalValue* other) const
    {
        if (other == nullptr || inUse != other->inUse) {
            return false;
        }
        if (!inUse) {
            return true;
        }
        if (IsNone(value) || IsNone(other->value)) {
            return IsNone(value) && IsNone(other->value);
        }
        return ValueNonNullIsEquals(other->value);
    }
    [[nodiscard]] static bool ValueIsEquals(const OptionalValue* p1, const OptionalValue* p2)
    {
        return p1 == nullptr ? p2 == nullptr : p1->ValueIsEquals(p2);
    }
    [[nodiscard]] virtual bool ValueNonNullIsEquals(const T& otherValue) const { return value == otherValue; }

protected:
    OptionalValue() = default;
    explicit OptionalValue(T initial) : inUse(true), value(std::move(initial)) {}

    bool inUse = false;
    T value{};

private:
    template<class U>
    static bool IsNone(const U& stored)
    {
        if constexpr (requires { stored.has_value(); }) {
            return !stored.has_value();
        } else if constexpr (requires { stored.get(); }) {
            return stored == nullptr;
        } else {
            return false;
        }
    }
    void WarnNotInUse() const { Log::Warning(Format("{0}: NOT in use!", TypeNameOf(typeid(*this)))); }
};

class OptionalInt : public OptionalValue<int> {
public:
    OptionalInt() = default;
    explicit OptionalInt(int initial) : OptionalValue(initial) {}
};

class OptionalFloat : public OptionalValue<float> {
public:
    OptionalFloat() = default;
    explicit OptionalFloat(float initial) : OptionalValue(initial) {}
};

// The text may be none, which differs from the empty text.
class OptionalString : public OptionalValue<std::optional<std::string>> {
public:
    OptionalString() = default;
    explicit OptionalString(std::optional<std::string> initial) : OptionalValue(std::move(initial)) {}
};

class OptionalVector2 : public OptionalValue<Vector2> {
public:
    OptionalVector2() = default;
    explicit OptionalVector2(Vector2 initial) : OptionalValue(initial) {}
};

class OptionalVector3 : public OptionalValue<Vector3> {
public:
    OptionalVector3() = default;
    explicit OptionalVector3(Vector3 initial) : OptionalValue(initial) {}
};

class OptionalColor : public OptionalValue<Color> {
public:
    OptionalColor() = default;
    explicit OptionalColor(Color initial) : OptionalValue(initial) {}
};

// Layer masks are plain ints here, so the mask constructor also serves for a mask given as an int.
class OptionalLayerMask : public OptionalValue<int> {
public:
    OptionalLayerMask() = default;
    explicit OptionalLayerMask(int mask) : OptionalValue(mask) {}
};

class OptionalRect : public OptionalValue<Rect> {
public:
    OptionalRect() = default;
    explicit OptionalRect(Rect initial) : OptionalValue(initial) {}
};

// The sprite may be none; sprites compare by identity.
class OptionalSprite : public OptionalValue<std::shared_ptr<Sprite>> {
public:
    OptionalSprite() = default;
    explicit OptionalSprite(std::shared_ptr<Sprite> initial) : OptionalValue(std::move(initial)) {}
};

}  // namespace Nuvo::Core
