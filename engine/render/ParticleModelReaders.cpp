/*
 * Turns the JSON of a model file into settings on particle systems, their renderers and trails.
 * RegisterParticleModelReaders ties each type name to one reader function. Plain values pass
 * through structs that hold the defaults and are filled by ReadJson; values that may take several
 * forms, such as ranges, colours, curves and gradients, are picked out of the JSON by hand in the
 * helpers. A helper that cannot use a value as a whole warns through the ModelContext, and a
 * fallback or the earlier setting stands.
 */
#include "engine/render/ParticleModelReaders.h"

#include "engine/core/JsonFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Trail.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ModelContext.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Model-file fields of a particle system; every key optional:
//   {"type": "ParticleSystem",
//    "main": {"duration": 1, "loop": false, "startLifetime": 1.2 or [0.8, 1.2], "startSpeed": ...,
//             "startSize": ..., "startRotation": ..., "startColor": "#ffd24a" or ["#ffd24a", "#ff7a2a"],
//             "gravityModifier": 0.2, "drag": 0.5, "simulationSpace": "Local" | "World" | "Custom",
//             "maxParticles": 200, "playOnAwake": true, "stopAction": "None" | "Disable" | "Destroy"},
//    "emission": {"enabled": true, "rateOverTime": 0, "bursts": [{"time": 0, "count": 60}]},
//    "shape": {"enabled": true, "shape": "Cone" | "Sphere" | "Box", "angle": 25, "radius": 1, "boxSize": [1, 1, 1],
//              "rotation": [-90, 0, 0]},
//    "colorOverLifetime": {"colors": [["#ffffff", 0], ["#ff4060", 1]], "alphas": [[1, 0], [0, 1]]},
//    "sizeOverLifetime": [[0, 0.5], [0.2, 1], [1, 0]]}        (time, value) keys joined by lines
//   {"type": "ParticleSystemRenderer", "texture": "Particles/soft_dot", "additive": true}
//   {"type": "Trail", "time": 0.4, "width": 0.08, "minVertexDistance": 0.01, "widthCurve": [[0, 1], [1, 0]],
//    "colors": [...], "alphas": [...], "emitting": true, "texture": "...", "additive": true}
struct ParticleMainFields {
    // These defaults stand in for keys the JSON leaves out, and ReadMain copies them all, so a
    // "main" block without "loop" turns looping on. The start ranges and colours are not listed
    // because they accept one value or a pair; when their keys are missing, the module keeps what
    // it had.
    float duration = 5.f;
    bool loop = true;
    float gravityModifier = 0.f;
    float drag = 0.f;
    int maxParticles = 1000;
    bool playOnAwake = true;
    // Held as text so that ReadEnum can match it and quote an unknown word in its warning.
    std::string simulationSpace = "Local";
    std::string stopAction = "None";
};
// The member names are also the JSON keys, so renaming one changes the file format.
JSON_FIELDS(ParticleMainFields, duration, loop, gravityModifier, drag, maxParticles, playOnAwake, simulationSpace, stopAction);

struct ParticleBurstFields {
    float time = 0.f;
    int count = 0;
};
JSON_FIELDS(ParticleBurstFields, time, count);

struct ParticleEmissionFields {
    bool enabled = true;
    // An "emission" block that lists only bursts still emits 10 particles a second; an effect made
    // of bursts alone has to write "rateOverTime": 0.
    float rateOverTime = 10.f;
    std::vector<ParticleBurstFields> bursts;
};
JSON_FIELDS(ParticleEmissionFields, enabled, rateOverTime, bursts);

struct ParticleShapeFields {
    bool enabled = true;
    std::string shape = "Cone";
    float angle = 25.f;
    float radius = 1.f;
    Vector3 boxSize{1.f};
    Vector3 rotation{0.f};
};
JSON_FIELDS(ParticleShapeFields, enabled, shape, angle, radius, boxSize, rotation);

struct ParticleLookFields {
    // Shared by the particle renderer and the trail, which both write these two keys at the top
    // level of their object.
    std::string texture;
    bool additive = false;
};
JSON_FIELDS(ParticleLookFields, texture, additive);

struct TrailFields {
    float time = 0.5f;
    float width = 0.1f;
    float minVertexDistance = 0.01f;
    bool emitting = true;
};
JSON_FIELDS(TrailFields, time, width, minVertexDistance, emitting);

namespace {
using Json = nlohmann::ordered_json;

// The member of `names` (index = enum value) that `text` names; the fallback, logged, otherwise.
template <class E, std::size_t N>
E ReadEnum(const std::string& text, const std::array<std::string_view, N>& names, E fallback, const ModelContext& model,
           std::string_view field)
{
    // The position in the array becomes the enum value, so names must follow the enum's order
    // without gaps. The match is exact: "local" is not "Local" and takes the fallback.
    for (std::size_t i = 0; i < N; ++i) {
        if (names[i] == text) {
            return static_cast<E>(i);
        }
    }
    model.Warn(std::string(field) + ": unknown value \"" + text + "\"");
    return fallback;
}

// Returns a pointer into json, valid only as long as that value lives unchanged. For json that is
// not an object, find gives end(), so the result is null just as for a missing key. A key written
// as null does yield a pointer.
const Json* Find(const Json& json, const char* key)
{
    const auto found = json.find(key);
    return found == json.end() ? nullptr : &*found;
}

// A number (a constant) or [min, max].
void ReadRange(const Json& json, const char* key, ParticleRange& range, const ModelContext& model)
{
    const Json* value = Find(json, key);
    if (value == nullptr) {
        return;
    }
    if (value->is_number()) {
        // Equal ends mark a constant, which ParticleRange::Pick returns without drawing a random
        // number.
        range.min = range.max = value->get<float>();
    } else if (value->is_array() && value->size() == 2 && (*value)[0].is_number() && (*value)[1].is_number()) {
        range.min = (*value)[0].get<float>();
        range.max = (*value)[1].get<float>();
    } else {
        model.Warn(std::string("ParticleSystem.main.") + key + ": not a number or [min, max]");
    }
}

// Empty both for a value that is not a string and for text that FromHtml turns down, so callers
// need a single test.
std::optional<Color> ReadColor(const Json& value)
{
    return value.is_string() ? Color::FromHtml(value.get<std::string>()) : std::nullopt;
}

// "#rrggbb" or ["#from", "#to"].
void ReadStartColor(const Json& json, ParticleSystem::MainModule& main, const ModelContext& model)
{
    const Json* value = Find(json, "startColor");
    if (value == nullptr) {
        return;
    }
    // A single colour is read into both ends, and EmitOne uses equal ends as they are. A pair
    // gives each particle a random mix of the two.
    const bool pair = value->is_array() && value->size() == 2;
    const auto from = ReadColor(pair ? (*value)[0] : *value);
    const auto to = ReadColor(pair ? (*value)[1] : *value);
    // Both ends must be valid before either is written, so one bad entry cannot leave half a pair
    // behind.
    if (!from || !to) {
        model.Warn("ParticleSystem.main.startColor: not a colour or a pair of colours");
        return;
    }
    main.startColor = *from;
    main.startColorMax = *to;
}

// [[time, value], ...] joined by straight lines; none when there are no usable keys.
std::optional<AnimationCurve> ReadLines(const Json* value, const ModelContext& model, std::string_view field)
{
    // A missing key is normal and gives no message; only a key that is present but holds nothing
    // usable warns below.
    if (value == nullptr) {
        return std::nullopt;
    }
    std::vector<Keyframe> keys;
    if (value->is_array()) {
        for (const Json& key : *value) {
            // A malformed entry is dropped silently as long as another one is usable: [[0, 1],
            // "x", [1, 0]] gives two keys.
            if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number()) {
                keys.push_back(Keyframe{key[0].get<float>(), key[1].get<float>(), 0.f, 0.f});
            }
        }
    }
    if (keys.empty()) {
        model.Warn(std::string(field) + ": no [time, value] keys");
        return std::nullopt;
    }
    // The slopes below are taken between neighbours, so the keys must be in time order first; the
    // file may list them in any order.
    std::sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        const float span = keys[i + 1].time - keys[i].time;
        // Giving both ends of a span its own slope is what makes the curve straight there. For
        // [[0, 0.5], [0.2, 1], [1, 0]] the slopes are 2.5 and -1.25, so the middle key arrives
        // with 2.5 and leaves with -1.25. Two keys at the same time get 0 instead of a division by
        // zero.
        const float slope = span > 0.f ? (keys[i + 1].value - keys[i].value) / span : 0.f;
        keys[i].outTangent = slope;
        keys[i + 1].inTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

// {"colors": [["#rrggbb", time], ...], "alphas": [[alpha, time], ...]}.
std::optional<Gradient> ReadGradient(const Json& json, const ModelContext& model, std::string_view field)
{
    // Gradient keys put the value first and the time second, the reverse of the curve keys: [0, 1]
    // in "alphas" means alpha 0 at time 1.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (const Json* list = Find(json, "colors"); list != nullptr && list->is_array()) {
        for (const Json& key : *list) {
            const auto color = key.is_array() && key.size() == 2 && key[1].is_number() ? ReadColor(key[0]) : std::nullopt;
            if (color) {
                colors.push_back(GradientColorKey{*color, key[1].get<float>()});
            } else {
                model.Warn(std::string(field) + ": a colour key is not [\"#rrggbb\", time]");
            }
        }
    }
    if (const Json* list = Find(json, "alphas"); list != nullptr && list->is_array()) {
        for (const Json& key : *list) {
            if (key.is_array() && key.size() == 2 && key[0].is_number() && key[1].is_number()) {
                alphas.push_back(GradientAlphaKey{key[0].get<float>(), key[1].get<float>()});
            } else {
                model.Warn(std::string(field) + ": an alpha key is not [alpha, time]");
            }
        }
    }
    // One of the two lists is enough. With neither, the caller keeps its present gradient, and no
    // message is given for lists that are absent: both are optional, and ReadTrail passes its
    // whole object here.
    if (colors.empty() && alphas.empty()) {
        return std::nullopt;
    }
    return Gradient(std::move(colors), std::move(alphas));
}

void ReadMain(const Json& json, ParticleSystem::MainModule& main, const ModelContext& model)
{
    ParticleMainFields fields;
    ReadJson(json, fields);
    main.duration = fields.duration;
    main.loop = fields.loop;
    main.gravityModifier = fields.gravityModifier;
    main.drag = fields.drag;
    // A negative cap becomes 0, at which EmitOne adds nothing.
    main.maxParticles = std::max(fields.maxParticles, 0);
    main.playOnAwake = fields.playOnAwake;
    // The three names stand in the order of EParticleSimulationSpace, as ReadEnum requires; the
    // same holds for the stop actions below.
    main.simulationSpace = ReadEnum(fields.simulationSpace, std::array<std::string_view, 3>{"Local", "World", "Custom"},
                                    EParticleSimulationSpace::Local, model, "ParticleSystem.main.simulationSpace");
    main.stopAction = ReadEnum(fields.stopAction, std::array<std::string_view, 3>{"None", "Disable", "Destroy"},
                               EParticleStopAction::None, model, "ParticleSystem.main.stopAction");
    ReadRange(json, "startLifetime", main.startLifetime, model);
    ReadRange(json, "startSpeed", main.startSpeed, model);
    ReadRange(json, "startSize", main.startSize, model);
    ReadRange(json, "startRotation", main.startRotation, model);
    ReadStartColor(json, main, model);
}

void ReadParticleSystem(Component& component, const Json& json, const ModelContext& model)
{
    // The cast holds because the registration at the end of the file pairs this reader with
    // ParticleSystem. The blocks that follow are independent: one that is missing leaves its
    // module untouched.
    auto& system = static_cast<ParticleSystem&>(component);
    if (const Json* main = Find(json, "main"); main != nullptr && main->is_object()) {
        ReadMain(*main, system.Main(), model);
    }
    if (const Json* emission = Find(json, "emission"); emission != nullptr) {
        ParticleEmissionFields fields;
        ReadJson(*emission, fields);
        system.Emission().enabled = fields.enabled;
        system.Emission().rateOverTime = std::max(fields.rateOverTime, 0.f);
        // The list in the file replaces earlier bursts instead of adding to them, so a block
        // without "bursts" ends up with none.
        system.Emission().bursts.clear();
        for (const ParticleBurstFields& burst : fields.bursts) {
            // A negative count becomes 0, a burst that emits nothing.
            system.Emission().bursts.push_back(ParticleBurst{burst.time, std::max(burst.count, 0)});
        }
    }
    if (const Json* shape = Find(json, "shape"); shape != nullptr) {
        ParticleShapeFields fields;
        ReadJson(*shape, fields);
        ParticleSystem::ShapeModule& module = system.Shape();
        module.enabled = fields.enabled;
        module.shape = ReadEnum(fields.shape, std::array<std::string_view, 3>{"Cone", "Sphere", "Box"}, EParticleShape::Cone,
                                model, "ParticleSystem.shape.shape");
        module.angle = fields.angle;
        module.radius = fields.radius;
        module.boxSize = fields.boxSize;
        module.rotation = fields.rotation;
    }
    if (const Json* colors = Find(json, "colorOverLifetime"); colors != nullptr && colors->is_object()) {
        // This module has no "enabled" key of its own: a gradient that could be built switches it
        // on, and unusable input leaves it as it was. sizeOverLifetime below follows the same
        // rule.
        if (auto gradient = ReadGradient(*colors, model, "ParticleSystem.colorOverLifetime")) {
            system.ColorOverLifetime().enabled = true;
            system.ColorOverLifetime().color = std::move(*gradient);
        }
    }
    if (auto sizes = ReadLines(Find(json, "sizeOverLifetime"), model, "ParticleSystem.sizeOverLifetime")) {
        system.SizeOverLifetime().enabled = true;
        system.SizeOverLifetime().size = std::move(*sizes);
    }
}

// An empty name means no texture, and nothing is looked up in Resources.
std::shared_ptr<Texture2D> ReadTexture(const ParticleLookFields& fields)
{
    return fields.texture.empty() ? nullptr : Resources::Load<Texture2D>(fields.texture);
}

void ReadParticleSystemRenderer(Component& component, const Json& json, const ModelContext& /*model*/)
{
    ParticleLookFields fields;
    ReadJson(json, fields);
    static_cast<ParticleSystemRenderer&>(component).SetLook(ReadTexture(fields), fields.additive);
}

void ReadTrail(Component& component, const Json& json, const ModelContext& model)
{
    auto& trail = static_cast<Trail&>(component);
    TrailFields fields;
    // A trail keeps its keys in one flat object. The same json is therefore read here for
    // TrailFields, handed whole to ReadGradient for "colors" and "alphas", and read once more for
    // the texture and blending.
    ReadJson(json, fields);
    Trail::Settings& settings = trail.GetSettings();
    // A negative time becomes 0; width and minVertexDistance are passed on as written.
    settings.time = std::max(fields.time, 0.f);
    settings.width = fields.width;
    settings.minVertexDistance = fields.minVertexDistance;
    settings.emitting = fields.emitting;
    if (auto widths = ReadLines(Find(json, "widthCurve"), model, "Trail.widthCurve")) {
        settings.widthCurve = std::move(*widths);
    }
    if (auto gradient = ReadGradient(json, model, "Trail")) {
        settings.color = std::move(*gradient);
    }
    ParticleLookFields look;
    ReadJson(json, look);
    trail.SetLook(ReadTexture(look), look.additive);
}
}  // namespace

void engine::detail::RegisterParticleModelReaders()
{
    // The three types are registered together, so one lookup answers for them all. A further type
    // added below is skipped too whenever "ParticleSystem" already has a reader.
    if (TypeRegistry::FindReader("ParticleSystem") != nullptr) {
        return;
    }
    // The string is the "type" written in the model file. The template argument must be the class
    // that the reader casts to, since the reader does not check it.
    TypeRegistry::RegisterComponent<ParticleSystem>("ParticleSystem", &ReadParticleSystem);
    TypeRegistry::RegisterComponent<ParticleSystemRenderer>("ParticleSystemRenderer", &ReadParticleSystemRenderer);
    TypeRegistry::RegisterComponent<Trail>("Trail", &ReadTrail);
}
