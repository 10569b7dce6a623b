/*
 * Registers the builders of the dancer and partner figures; the model and mask files are loaded by
 * the builders, not by the registration. Both kinds of registration end in BuildFigure, which
 * loads the model file and puts a mask tool on its body mesh. The posable dancers get a Character
 * component after that. A missing model file gives an empty object without a mask tool, so whoever
 * builds the template still receives an object.
 */
#include "dancer/DancerTemplates.h"

#include "dancer/BodyMaskTool.h"
#include "dancer/Character.h"
#include "dancer/DescendantSearch.h"
#include "engine/core/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Resources.h"
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

#include <string>

namespace {
constexpr const char* MaskFolder = "bodymask/";

// The body mask on the figure's body mesh: the base mask and one mask per body part, all off.
void AddBodyMask(GameObject& figure, std::string_view bodyName)
{
    // The tool has to sit on the body mesh's own object, so a figure without that mesh is logged
    // and goes on without a tool.
    Transform* body = FindDescendant(figure.GetTransform(), bodyName);
    if (body == nullptr) {
        Log::Warning("DancerTemplates->AddBodyMask: " + figure.GetName() + " has no body \"" + std::string(bodyName) + "\"");
        return;
    }
    auto& tool = body->GetGameObject().AddComponent<BodyMaskTool>();
    tool.m_FaceUpdatedTexture = Resources::Load<Texture2D>(std::string(MaskFolder) + "base");
    // The tool was added just above, so pushing in the order of PartNames makes entry i of
    // Bodymask the mask of part i.
    for (std::string_view part : BodyMaskTool::PartNames) {
        tool.Bodymask.push_back(mask{Resources::Load<Texture2D>(std::string(MaskFolder) + std::string(part)), false});
    }
}

// A figure's model file with its body mask; an empty object named `fallbackName` when the file is
// missing, so the level goes on.
GameObject& BuildFigure(BuildContext& context, std::string_view modelPath, std::string_view bodyName, std::string_view fallbackName)
{
    GameObject* model = context.LoadModel(modelPath, nullptr);
    if (model == nullptr) {
        return context.Create(std::string(fallbackName));
    }
    AddBodyMask(*model, bodyName);
    return *model;
}

// A posable dancer: the figure with the rig.
void RegisterCharacter(std::string_view path, std::string_view modelPath)
{
    // The text after the last slash names the fallback object: "girlModel/girl_show" gives
    // "girl_show". Without a slash, rfind gives npos, npos + 1 wraps to 0 and the whole path is
    // the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    // The lambda keeps string views, not copies, so the paths passed in must live as long as the
    // registration. String literals, as used below, do.
    PrefabRegistry::Register(std::string(path), [modelPath, name](BuildContext& context) -> GameObject& {
        GameObject& girl = BuildFigure(context, modelPath, "girl_body", name);
        girl.AddComponent<Character>();
        return girl;
    });
}

// The path serves both as the template's key and as its model file, unlike RegisterCharacter,
// where the two may differ.
void RegisterFigure(std::string_view path, std::string_view bodyName)
{
    const std::string_view name = path.substr(path.rfind('/') + 1);
    PrefabRegistry::Register(std::string(path), [path, bodyName, name](BuildContext& context) -> GameObject& {
        return BuildFigure(context, path, bodyName, name);
    });
}
}  // namespace

void RegisterDancerTemplates()
{
    // This template's key differs from its model file: asking for girl_character loads girl_model.
    RegisterCharacter("girlModel/girl_character", "girlModel/girl_model");
    RegisterCharacter("girlModel/girl_show", "girlModel/girl_show");
    RegisterFigure("girlModel/girl_pose_origin", "girl_body");
    RegisterFigure("girlModel/girl_final", "girl_body");
    RegisterFigure("girlModel/girl_rotate", "girl_body");
    RegisterFigure("girlModel/girl_dance", "girl_body");
    RegisterFigure("boyModel/boy_pose", "boy_body");
    RegisterFigure("boyModel/boy_final", "boy_body");
}
