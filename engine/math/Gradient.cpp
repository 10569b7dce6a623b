/*
 * Evaluates a colour over time from two independent key lists, one for RGB and one for alpha.
 * SetKeys, which the constructor also uses, sorts both by time, and Blend depends on that order.
 * Evaluate runs Blend once for each list and joins the results.
 */
#include "engine/math/Gradient.h"

#include "engine/math/Math.h"

#include <algorithm>

namespace {

template<class Key>
void SortByTime(std::vector<Key>& keys)
{
    // Stable, so keys sharing a time stay in the order given, which makes a hard colour change
    // possible: the earlier one ends a blend and the last one begins the next.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// Linear blend of `valueOf(key)` between the keys around `time`; `fallback` without keys.
template<class Key, class ValueOf>
auto Blend(const std::vector<Key>& keys, float time, ValueOf valueOf, decltype(valueOf(keys.front())) fallback)
{
    if (keys.empty()) {
        return fallback;
    }
    const auto next = std::find_if(keys.begin(), keys.end(), [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) {
        return valueOf(keys.front());
    }
    if (next == keys.end()) {
        return valueOf(keys.back());
    }
    const Key& left = *(next - 1);
    // The left time is at most `time` and the next is later, so the two differ; keys at 0.2 and
    // 0.6 give t = 0.25 at 0.3.
    const float t = Math::InverseLerp(left.time, next->time, time);
    return valueOf(left) + (valueOf(*next) - valueOf(left)) * t;
}

}  // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys)
{
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
    SortByTime(m_colorKeys);
    SortByTime(m_alphaKeys);
}

Color Gradient::Evaluate(float time) const
{
    const auto rgbOf = [](const GradientColorKey& key) { return Color(key.color.r, key.color.g, key.color.b, 0.0f); };
    const auto alphaOf = [](const GradientAlphaKey& key) { return key.alpha; };
    Color color = Blend(m_colorKeys, time, rgbOf, Color(1.0f, 1.0f, 1.0f, 0.0f));
    // Replaces the zero alpha that the colour blend carries.
    color.a = Blend(m_alphaKeys, time, alphaOf, 1.0f);
    return color;
}
