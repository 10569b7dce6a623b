// The interface parts of GameObject and BuildContext live with the interface module.
#include "engine/scene/BuildContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace {
constexpr int UiLayer = 5;
}

GameObject& GameObject::CreateUI(std::string name, Transform* parent)
{
    // The object is created with a RectTransform as its transform, which is why the
    // GetRectTransform result below is used without a null check.
    GameObject& object =
        engine::detail::World::Current().CreateObject(std::move(name), parent, std::make_unique<RectTransform>());
    object.SetLayer(UiLayer);
    object.GetRectTransform()->Relayout();
    return object;
}

// Yields null for an object whose transform is not a RectTransform, so callers must check unless
// they know its origin.
RectTransform* GameObject::GetRectTransform() const { return dynamic_cast<RectTransform*>(m_transform); }

GameObject& BuildContext::CreateUI(std::string name, Transform* parent)
{
    return GameObject::CreateUI(std::move(name), parent);
}

UiFactory& BuildContext::Ui()
{
    // Built on the first call and shared by every BuildContext afterwards.
    static UiFactory factory;
    return factory;
}
