/*
 * Supplies the stretched root and the tappable dimming that popup builders share.
 */
#include "meta/PopupTemplate.h"

#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

GameObject& PopupTemplate::Root(BuildContext& context, std::string name)
{
    GameObject& root = context.CreateUI(std::move(name));
    UiFactory::Stretch(*root.GetRectTransform());
    return root;
}

// The button sits on the panel's own object, so the whole dimmed area takes the tap. Make it
// before its siblings, or it covers them.
Button& PopupTemplate::DimmedBackground(BuildContext& context, Transform& parent, std::string name, float alpha)
{
    Image& background = context.Ui().Panel(parent, std::move(name));
    background.SetColor(Color(0.f, 0.f, 0.f, alpha));
    return background.GetGameObject().AddComponent<Button>();
}
