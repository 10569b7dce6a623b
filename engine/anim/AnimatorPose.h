#pragma once
#include "engine/anim/AnimationTarget.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorLayerPlayer.h"

#include <map>
#include <span>
#include <tuple>
#include <vector>

class Avatar;
class Transform;

namespace engine::detail {

// The blended pose of one animator. Every property a clip of the controller has driven is written
// each update: layers mix their clips by weight, a property that only some of the clips drive takes
// the rest of its weight from below (the value it had when the animator first drove it, for the
// first layer), and higher layers blend over lower ones by their weight and mask.
class AnimatorPose {
public:
    void BeginFrame();  // every driven property back to its resting value
    void AddLayer(Transform& root, const Avatar* avatar, const AnimatorLayer& layer, float layerWeight, bool isFirst,
                  std::span<const LayerSample> samples);
    void Apply() const;
    void Release();  // a new controller: properties are written again only once its clips drive them

private:
    struct Channel {
        AnimationTarget target;
        Vector4 rest{0.0f};
        Vector4 result{0.0f};
        Vector4 sum{0.0f};
        float weight = 0.0f;
        bool driven = false;
    };

    Channel& ChannelFor(const AnimationTarget& target);
    void Accumulate(Channel& channel, Vector4 value, float weight);
    static void FinishOverride(Channel& channel, float layerWeight, bool isFirst);
    static void FinishAdditive(Channel& channel, float layerWeight);
    void DropDeadChannels();

    std::vector<Channel> m_channels;
    std::map<std::tuple<InstanceId, int, int>, std::size_t> m_index;
    std::vector<std::size_t> m_touched;
};

}  // namespace engine::detail
