/*
 * Teaches the type registry to build Animator and Animation components from model JSON. Each
 * reader fills a plain fields struct, then applies it through the component's setters. Assets are
 * named by path and go through LoadAsset, which turns an unset or failed path into null, so a
 * missing asset does not stop the rest of the component from being set up.
 */
#include "engine/anim/AnimModelReaders.h"

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Avatar.h"
#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelContext.h"

// The initial values here are in place before ReadJson runs over the struct.
struct AnimatorFields {
    bool enabled = true;
    std::string controller;
    std::string avatar;
    float speed = 1.0f;
};
JSON_FIELDS(AnimatorFields, enabled, controller, avatar, speed);

struct AnimationFields {
    bool enabled = true;
    std::vector<std::string> clips;
    bool playAutomatically = false;
};
JSON_FIELDS(AnimationFields, enabled, clips, playAutomatically);

namespace {
using Json = nlohmann::ordered_json;

// A missing asset is named once by the resource loader; the model's own line says who wanted it.
template <class T>
std::shared_ptr<T> LoadAsset(const std::string& path, const ModelContext& model, const std::string& field)
{
    // An empty path means no asset was asked for, so it gives null without a warning. A path that
    // fails to load also gives null, but warns with the owner, the field and the path.
    if (path.empty()) {
        return nullptr;
    }
    std::shared_ptr<T> asset = Resources::Load<T>(path);
    if (!asset) {
        model.Warn(field + ": no " + path);
    }
    return asset;
}

void ReadAnimator(Component& component, const Json& json, const ModelContext& model)
{
    // The cast relies on this reader being registered together with the Animator type below.
    auto& animator = static_cast<Animator&>(component);
    AnimatorFields fields;
    ReadJson(json, fields);
    const std::string owner = animator.GetGameObject().GetName();
    animator.SetEnabled(fields.enabled);
    animator.SetSpeed(fields.speed);
    // Both setters are called even when the asset is null.
    animator.SetAvatar(LoadAsset<Avatar>(fields.avatar, model, owner + ": Animator.avatar"));
    animator.SetController(LoadAsset<AnimatorController>(fields.controller, model, owner + ": Animator.controller"));
}

void ReadAnimation(Component& component, const Json& json, const ModelContext& model)
{
    auto& animation = static_cast<Animation&>(component);
    AnimationFields fields;
    ReadJson(json, fields);
    const std::string owner = animation.GetGameObject().GetName();
    animation.SetEnabled(fields.enabled);
    animation.SetPlayAutomatically(fields.playAutomatically);
    for (const std::string& path : fields.clips) {
        // Clips are added in file order and failed ones are skipped. With two paths where the
        // first fails, the second becomes the default clip.
        if (auto clip = LoadAsset<AnimationClip>(path, model, owner + ": Animation.clips")) {
            animation.AddClip(std::move(clip));
        }
    }
}
}  // namespace

void engine::detail::RegisterAnimModelReaders()
{
    // Animator's entry stands for both types, since the two are registered together; a repeat call
    // ends here.
    if (TypeRegistry::FindReader("Animator") != nullptr) {
        return;
    }
    TypeRegistry::RegisterComponent<Animator>("Animator", &ReadAnimator);
    TypeRegistry::RegisterComponent<Animation>("Animation", &ReadAnimation);
}
