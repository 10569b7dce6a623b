/*
 * Keeps registries of canvases, layout groups and size fitters and updates them once per frame in
 * OnEffects. The registries hold handles, so an entry may have died or be inactive, and each pass
 * filters for that as it reads. OnEffects works in a fixed order, canvases, then fitters, then
 * groups, because each step relies on the sizes set by the one before. Other code reaches the
 * single instance through Current, which is valid only between its construction and destruction.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cassert>

namespace engine::detail {

namespace {
UiSystem* g_current = nullptr;

// Drops the item and, in the same sweep, handles whose object is gone, so dead entries do not pile
// up. The Add methods call it first, which keeps an item from being listed twice; adding it again
// moves it to the end.
template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, const T& item)
{
    std::erase_if(list, [&item](const Handle<T>& h) { return !h || h.Get() == &item; });
}

// Number of ancestors: 0 for a root, 1 for its child.
int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
        ++depth;
    }
    return depth;
}
// The live, active components of a list, outermost first.
template <class T>
std::vector<T*> LiveByDepth(const std::vector<Handle<T>>& list)
{
    std::vector<T*> live;
    for (const Handle<T>& handle : list) {
        if (T* item = handle.Get(); item != nullptr && item->IsActiveAndEnabled()) {
            live.push_back(item);
        }
    }
    // Stable, so items at equal depth keep their order of registration.
    std::stable_sort(live.begin(), live.end(), [](const T* a, const T* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    return live;
}
}  // namespace

UiSystem::UiSystem()
{
    assert(g_current == nullptr && "one interface system per engine");
    g_current = this;
    // Starting from the current size means the first OnEffects reports a change only if the screen
    // has really been resized since.
    m_screen = {Screen::Width(), Screen::Height()};
}

UiSystem::~UiSystem() { g_current = nullptr; }

UiSystem& UiSystem::Current()
{
    assert(g_current != nullptr && "no engine is running");
    return *g_current;
}

void UiSystem::AddCanvas(Canvas& canvas)
{
    RemoveFrom(m_canvases, canvas);
    m_canvases.emplace_back(canvas);
}

void UiSystem::RemoveCanvas(const Canvas& canvas) { RemoveFrom(m_canvases, canvas); }

std::vector<Canvas*> UiSystem::SortingRoots() const
{
    std::vector<Canvas*> roots;
    for (const Handle<Canvas>& handle : m_canvases) {
        Canvas* canvas = handle.Get();
        if (canvas != nullptr && canvas->IsActiveAndEnabled() && canvas->IsSortingRoot()) {
            roots.push_back(canvas);
        }
    }
    // Orders 0, 5, 0 with sequences 1, 2, 3 come out as sequences 1, 3, 2.
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        if (a->GetSortingOrder() != b->GetSortingOrder()) {
            return a->GetSortingOrder() < b->GetSortingOrder();
        }
        return a->GetSequence() < b->GetSequence();
    });
    return roots;
}

void UiSystem::AddLayoutGroup(LayoutGroup& group)
{
    RemoveFrom(m_layoutGroups, group);
    m_layoutGroups.emplace_back(group);
}

void UiSystem::RemoveLayoutGroup(const LayoutGroup& group) { RemoveFrom(m_layoutGroups, group); }

void UiSystem::AddSizeFitter(ContentSizeFitter& fitter)
{
    RemoveFrom(m_sizeFitters, fitter);
    m_sizeFitters.emplace_back(fitter);
}

void UiSystem::RemoveSizeFitter(const ContentSizeFitter& fitter) { RemoveFrom(m_sizeFitters, fitter); }

void UiSystem::OnEffects()
{
    // Camera canvases follow their camera every frame; overlays only change with the screen.
    const Vector2Int screen{Screen::Width(), Screen::Height()};
    const bool screenChanged = screen != m_screen;
    m_screen = screen;
    // Loops over a copy, so a canvas that registers or leaves while being fitted cannot invalidate
    // the iteration.
    for (const Handle<Canvas>& canvas : std::vector<Handle<Canvas>>(m_canvases)) {
        if (canvas && (screenChanged || canvas->GetEventCamera() != nullptr)) {
            canvas->FitToScreen();
        }
    }
    // Sizes from the inside out, so a fitter measures children that already have their sizes.
    std::vector<ContentSizeFitter*> fitters = LiveByDepth(m_sizeFitters);
    for (auto it = fitters.rbegin(); it != fitters.rend(); ++it) {
        (*it)->SetLayoutSize();
    }
    // Parents first, so a group placed by an outer group lays out its own children last.
    for (LayoutGroup* group : LiveByDepth(m_layoutGroups)) {
        group->SetLayout();
    }
}

}  // namespace engine::detail
