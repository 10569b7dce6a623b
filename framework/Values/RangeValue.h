/*
 * Pairs two values of one type and prints them; the named classes only fix that type to int,
 * float, a vector or a colour. The pair is kept as given, with no check that from is below to.
 */
#pragma once
#include "framework/Values/ValueText.h"

#include "engine/core/Format.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"

#include <string>

namespace Nuvo::Core {

// One non-template base, so ranges of different types can be held and deleted through the same
// pointer type.
class RangeValueBase {
public:
    virtual ~RangeValueBase() = default;

protected:
    RangeValueBase() = default;
};

// A from-to pair.
template<class T>
class RangeValue : public RangeValueBase {
public:
    RangeValue(T fromValue, T toValue) : from(fromValue), to(toValue) {}

    // T picks the ValueText overload: RangeInt(1, 5) reads "(1 <-> 5)", and a vector range nests
    // its own brackets.
    [[nodiscard]] std::string ToString() const { return Format("({0} <-> {1})", ValueText(from), ValueText(to)); }

    T from;
    T to;
};

class RangeInt : public RangeValue<int> {
public:
    RangeInt(int fromValue, int toValue) : RangeValue(fromValue, toValue) {}
};

class RangeFloat : public RangeValue<float> {
public:
    RangeFloat(float fromValue, float toValue) : RangeValue(fromValue, toValue) {}
};

class RangeVector2 : public RangeValue<Vector2> {
public:
    RangeVector2(Vector2 fromValue, Vector2 toValue) : RangeValue(fromValue, toValue) {}
};

class RangeVector3 : public RangeValue<Vector3> {
public:
    RangeVector3(Vector3 fromValue, Vector3 toValue) : RangeValue(fromValue, toValue) {}
};

class RangeColor : public RangeValue<Color> {
public:
    RangeColor(Color fromValue, Color toValue) : RangeValue(fromValue, toValue) {}
};

}  // namespace Nuvo::Core
