/*
 * Mixes the sampled curves of an animator's clips into one value per property and writes the
 * results to the animated objects. An update calls BeginFrame, then AddLayer for each layer from
 * the lowest up, then Apply. Within a layer, Accumulate gathers weighted values in a channel's sum
 * and weight, and a Finish step folds them into its result, which the next layer builds on.
 * Channels outlive the update, so the resting value read when a property was first driven stays
 * available.
 */
#include "engine/anim/AnimatorPose.h"

#include "engine/anim/Avatar.h"
#include "engine/math/Quat.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine::detail {

namespace {

const Vector4 IdentityRotation{0.0f, 0.0f, 0.0f, 1.0f};

// An entry covers its own path and everything below it. The slash test keeps "Arm" from matching
// "Armature" while it still matches "Arm/Hand". An empty mask or an empty entry lets every path
// through.
bool InMask(std::span<const std::string> mask, std::string_view path)
{
    if (mask.empty()) {
        return true;
    }
    return std::any_of(mask.begin(), mask.end(), [path](const std::string& entry) {
        return entry.empty() || path == entry || (path.starts_with(entry) && path.size() > entry.size() && path[entry.size()] == '/');
    });
}

// Weighted rotations can nearly cancel out, and dividing by a length close to zero would give
// unusable numbers, so such a sum becomes the identity.
Vector4 Normalised(Vector4 rotation)
{
    const float length = glm::length(rotation);
    return length > 1e-6f ? rotation / length : IdentityRotation;
}

// Adds `value` to a running sum of rotations, on the sum's side of the double cover.
Vector4 AddRotation(Vector4 sum, Vector4 value, float weight)
{
    // Without the sign flip, q and -q at weight 0.5 each would cancel to zero although they are
    // the same rotation. A zero sum has a dot product of 0, so the first value goes in with its
    // sign unchanged.
    return sum + (glm::dot(sum, value) < 0.0f ? -value : value) * weight;
}

}  // namespace

void AnimatorPose::DropDeadChannels()
{
    if (std::all_of(m_channels.begin(), m_channels.end(), [](const Channel& c) { return c.target.IsAlive(); })) {
        return;
    }
    std::erase_if(m_channels, [](const Channel& c) { return !c.target.IsAlive(); });
    // Erasing shifts the channels behind the removed ones, so the stored positions are stale and
    // the whole index is rebuilt.
    m_index.clear();
    for (std::size_t i = 0; i < m_channels.size(); ++i) {
        m_index.emplace(m_channels[i].target.Key(), i);
    }
}

// Starting from rest keeps additive layers from piling up on the previous update's result. Dead
// targets go first, before anything else uses the channels.
void AnimatorPose::BeginFrame()
{
    DropDeadChannels();
    for (Channel& channel : m_channels) {
        channel.result = channel.rest;
    }
}

// Only the flag is cleared. The channels keep their rest values, so a property driven again later
// still returns to its first resting value and not to whatever the last pose left there.
void AnimatorPose::Release()
{
    for (Channel& channel : m_channels) {
        channel.driven = false;
    }
}

// The target is read only when its key is new, before this pose has written to it. The returned
// reference is good until the next call, since push_back may move the channels.
AnimatorPose::Channel& AnimatorPose::ChannelFor(const AnimationTarget& target)
{
    const auto [it, added] = m_index.emplace(target.Key(), m_channels.size());
    if (added) {
        const Vector4 rest = target.Read();
        m_channels.push_back({target, rest, rest});
    }
    Channel& channel = m_channels[it->second];
    channel.driven = true;
    return channel;
}

void AnimatorPose::Accumulate(Channel& channel, Vector4 value, float weight)
{
    const bool rotation = channel.target.GetProperty() == EAnimatedProperty::LocalRotation;
    // A zero weight marks the start of a new sum in this layer. The index comes from pointer
    // arithmetic, so the channel must be an element of m_channels.
    if (channel.weight == 0.0f) {
        channel.sum = Vector4(0.0f);
        m_touched.push_back(static_cast<std::size_t>(&channel - m_channels.data()));
    }
    channel.sum = rotation ? AddRotation(channel.sum, value, weight) : channel.sum + value * weight;
    channel.weight += weight;
}

// Fills the missing weight from the result so far, then blends by the layer's weight. With a sum
// of 6 at weight 0.6 over a result of 5, the layer value is 6 + 5 * 0.4 = 8, and a layer weight of
// 0.5 gives 6.5. The first layer ignores its layer weight.
void AnimatorPose::FinishOverride(Channel& channel, float layerWeight, bool isFirst)
{
    const float rest = std::max(0.0f, 1.0f - channel.weight);
    if (channel.target.GetProperty() == EAnimatedProperty::LocalRotation) {
        const Vector4 layerValue = Normalised(AddRotation(channel.sum, channel.result, rest));
        channel.result = isFirst ? layerValue
                                 : ToVector(Quat::Nlerp(ToQuaternion(channel.result), ToQuaternion(layerValue), layerWeight));
        return;
    }
    const Vector4 layerValue = channel.sum + channel.result * rest;
    channel.result = isFirst ? layerValue : channel.result + (layerValue - channel.result) * layerWeight;
}

void AnimatorPose::FinishAdditive(Channel& channel, float layerWeight)
{
    const float rest = std::max(0.0f, 1.0f - channel.weight);
    switch (channel.target.GetProperty()) {
    case EAnimatedProperty::LocalRotation: {
        // For a difference, the missing weight means no turn, so the identity fills it. The nlerp
        // from the identity then scales the turn by the layer's weight.
        const Quaternion delta = ToQuaternion(Normalised(AddRotation(channel.sum, IdentityRotation, rest)));
        const Quaternion scaled = Quat::Nlerp(Quat::Identity, delta, layerWeight);
        // The difference goes on the right to match inverse(reference) * value in AddLayer: over a
        // pose equal to the reference, at full weight, the product is exactly the clip's value.
        channel.result = ToVector(glm::normalize(ToQuaternion(channel.result) * scaled));
        return;
    }
    case EAnimatedProperty::Active:
        return;  // on or off has no difference to add
    default:
        channel.result += channel.sum * layerWeight;
        return;
    }
}

void AnimatorPose::AddLayer(Transform& root, const Avatar* avatar, const AnimatorLayer& layer, float layerWeight,
                            bool isFirst, std::span<const LayerSample> samples)
{
    // The first layer has nothing below it to add to, so it is treated as an override whatever its
    // blending says.
    const bool additive = !isFirst && layer.blending == EAnimatorLayerBlending::Additive;
    m_touched.clear();
    for (const LayerSample& sample : samples) {
        for (const ClipCurve& curve : sample.clip->GetCurves()) {
            // The avatar's mapping comes before the mask test, so mask entries are compared with
            // the mapped paths.
            const std::string_view path = avatar != nullptr ? avatar->MapPath(curve.GetPath()) : curve.GetPath();
            if (!InMask(layer.mask, path)) {
                continue;
            }
            const std::optional<AnimationTarget> target = AnimationTarget::Resolve(root, path, curve);
            if (!target) {
                continue;
            }
            Vector4 value = curve.Evaluate(sample.time);
            if (additive) {
                // An additive clip adds how far it has moved from its own first frame.
                const Vector4 reference = curve.Evaluate(0.0f);
                value = target->GetProperty() == EAnimatedProperty::LocalRotation
                            ? ToVector(Quat::Inverse(ToQuaternion(reference)) * ToQuaternion(value))
                            : value - reference;
            }
            Accumulate(ChannelFor(*target), value, sample.weight);
        }
    }
    // Finishing waits until all samples are in, because the share left for the pose below depends
    // on the total weight.
    for (std::size_t index : m_touched) {
        Channel& channel = m_channels[index];
        if (additive) {
            FinishAdditive(channel, layerWeight);
        } else {
            FinishOverride(channel, layerWeight, isFirst);
        }
        // Accumulate would otherwise carry this layer's sum on into the next one.
        channel.weight = 0.0f;
    }
}

// A driven channel that no clip sampled in this update is written too, with its resting value.
void AnimatorPose::Apply() const
{
    for (const Channel& channel : m_channels) {
        if (channel.driven) {
            channel.target.Write(channel.result);
        }
    }
}

}  // namespace engine::detail
