/*
 * Holds handles to the registered canvases and layout groups and serves them in a fixed order.
 * OnEffects fits the canvases first and then runs the layouts, so groups work with rectangles
 * already fitted to the current screen. One instance at a time is reachable through Current, from
 * construction to destruction.
 */
#include "engine/ui/UiSystem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Screen.h"

#include <algorithm>
#include <cassert>

namespace engine::detail {

namespace {
UiSystem* g_current = nullptr;

template <class T>
void RemoveFrom(std::vector<Handle<T>>& list, const T& item)
{
    // Dead handles go in the same pass, so destroyed objects don't pile up in the list.
    std::erase_if(list, [&item](const Handle<T>& h) { return !h || h.Get() == &item; });
}

// Counts ancestors: 0 for a root, 2 for a grandchild.
int Depth(const Transform& transform)
{
    int depth = 0;
    for (const Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
        ++depth;
    }
    return depth;
}
}  // namespace

UiSystem::UiSystem()
{
    assert(g_current == nullptr && "one interface system per engine");
    g_current = this;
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
    // Removing first keeps a single entry when the same canvas is added twice.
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
    std::stable_sort(roots.begin(), roots.end(), [](const Canvas* a, const Canvas* b) {
        // Orders 5, 0, 0 with sequences 1, 7, 3 come out as sequences 3, 7, 1.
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

void UiSystem::OnEffects()
{
    // Camera canvases follow their camera every frame; overlays only change with the screen.
    const Vector2Int screen{Screen::Width(), Screen::Height()};
    const bool screenChanged = screen != m_screen;
    m_screen = screen;
    // A copy is walked, so a canvas added or removed during FitToScreen can't invalidate the loop.
    for (const Handle<Canvas>& canvas : std::vector<Handle<Canvas>>(m_canvases)) {
        if (canvas && (screenChanged || canvas->GetEventCamera() != nullptr)) {
            canvas->FitToScreen();
        }
    }
    // Parents first, so a group placed by an outer group lays out its own children last.
    std::vector<LayoutGroup*> groups;
    for (const Handle<LayoutGroup>& handle : m_layoutGroups) {
        if (LayoutGroup* group = handle.Get(); group != nullptr && group->IsActiveAndEnabled()) {
            groups.push_back(group);
        }
    }
    std::stable_sort(groups.begin(), groups.end(), [](const LayoutGroup* a, const LayoutGroup* b) {
        return Depth(a->GetTransform()) < Depth(b->GetTransform());
    });
    for (LayoutGroup* group : groups) {
        group->SetLayout();
    }
}

}  // namespace engine::detail
