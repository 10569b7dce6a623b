/*
 * Builds the bracketed texts for vectors, colours and rectangles through Format; as non-template
 * overloads they win over the header's generic template for these types.
 */
#include "framework/Values/ValueText.h"

namespace Nuvo::Core {

std::string ValueText(const Vector2& value) { return Format("({0}, {1})", value.x, value.y); }

std::string ValueText(const Vector3& value) { return Format("({0}, {1}, {2})", value.x, value.y, value.z); }

std::string ValueText(const Color& value) { return Format("RGBA({0}, {1}, {2}, {3})", value.r, value.g, value.b, value.a); }

std::string ValueText(const Rect& value)
{
    return Format("(x:{0}, y:{1}, width:{2}, height:{3})", value.x, value.y, value.width, value.height);
}

}  // namespace Nuvo::Core
