#pragma once
#include "engine/core/Format.h"
#include "engine/math/Color.h"
#include "engine/math/MathTypes.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

#include <memory>
#include <optional>
#include <string>

namespace Nuvo::Core {

// The text of a stored value in the framework's value types: numbers in their shortest form,
// vectors "(x, y, z)", colours "RGBA(r, g, b, a)", rectangles "(x:0, y:0, width:1, height:1)",
// a sprite by its name, a missing text or sprite as the empty text.
[[nodiscard]] std::string ValueText(const Vector2& value);
[[nodiscard]] std::string ValueText(const Vector3& value);
[[nodiscard]] std::string ValueText(const Color& value);
[[nodiscard]] std::string ValueText(const Rect& value);
[[nodiscard]] inline std::string ValueText(const std::optional<std::string>& value) { return value.value_or(""); }
[[nodiscard]] inline std::string ValueText(const std::shared_ptr<Sprite>& value) { return value ? value->GetName() : ""; }
template<class T>
[[nodiscard]] std::string ValueText(const T& value)
{
    return Format("{0}", value);
}

}  // namespace Nuvo::Core
