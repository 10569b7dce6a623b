/*
 * Keeps one process-wide list of canvas renderers, sorted by order, and passes the draw list to
 * each in turn. Registering returns a move-only token holding the entry's id, and destroying or
 * overwriting that token removes the entry. The list stores plain pointers, so a renderer must
 * live at least as long as its token.
 */
#include "engine/render/CanvasRenderers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

struct Entry {
    std::uint64_t id;
    int order;
    ICanvasRenderer* renderer;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

// Starts at 1 because id 0 marks a token that holds nothing.
std::uint64_t g_nextId = 1;

}  // namespace

CanvasRendererRegistration::~CanvasRendererRegistration()
{
    if (m_id != 0) {
        CanvasRenderers::Unregister(m_id);
    }
}

// The source is left with id 0, so its destructor does not remove the entry that moved here.
CanvasRendererRegistration::CanvasRendererRegistration(CanvasRendererRegistration&& other) noexcept
    : m_id(std::exchange(other.m_id, 0u))
{
}

CanvasRendererRegistration& CanvasRendererRegistration::operator=(CanvasRendererRegistration&& other) noexcept
{
    if (this != &other) {
        if (m_id != 0) {
            CanvasRenderers::Unregister(m_id);
        }
        m_id = std::exchange(other.m_id, 0u);
    }
    return *this;
}

CanvasRendererRegistration CanvasRenderers::Register(ICanvasRenderer& renderer, int order)
{
    auto& entries = Entries();
    const std::uint64_t id = g_nextId++;
    // Kept sorted by order; equal orders stay in registration order.
    const auto at = std::upper_bound(entries.begin(), entries.end(), order,
                                     [](int value, const Entry& entry) { return value < entry.order; });
    // With orders 0, 0 and 5 present, a new 0 goes in at index 2.
    entries.insert(at, Entry{id, order, &renderer});
    return CanvasRendererRegistration(id);
}

void CanvasRenderers::Unregister(std::uint64_t id)
{
    auto& entries = Entries();
    std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
}

void CanvasRenderers::RenderAll(UiDrawList& drawList)
{
    // A renderer may unregister another while drawing: walk a snapshot and re-check each id.
    const std::vector<Entry> snapshot = Entries();
    for (const Entry& entry : snapshot) {
        const auto& live = Entries();
        // The pointer is used only once its id is found. Renderers registered during the walk wait
        // for the next call.
        const bool stillThere = std::any_of(live.begin(), live.end(), [&](const Entry& e) { return e.id == entry.id; });
        if (stillThere) {
            entry.renderer->RenderCanvases(drawList);
        }
    }
}

int CanvasRenderers::Count() { return static_cast<int>(Entries().size()); }
