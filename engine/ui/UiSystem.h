#pragma once
#include "engine/app/EngineSystem.h"
#include "engine/core/Handle.h"
#include "engine/math/MathTypes.h"
#include "engine/ui/UiCanvasRenderer.h"

#include <vector>

class Canvas;
class ContentSizeFitter;
class LayoutGroup;

namespace engine::detail {

// The interface module's part of the frame: it keeps the enabled canvases and layout groups,
// fits root canvases to the screen when it changes, rebuilds layouts in the layout phase (sizes
// from the deepest fitter up, then places from the outermost group down) and
// draws the canvases in the render step.
class UiSystem final : public EngineSystem {
public:
    UiSystem();
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    static UiSystem& Current();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(const Canvas& canvas);
    // Canvases drawn as surfaces of their own, in drawing order (sorting order, then creation).
    [[nodiscard]] std::vector<Canvas*> SortingRoots() const;

    void AddLayoutGroup(LayoutGroup& group);
    void RemoveLayoutGroup(const LayoutGroup& group);
    void AddSizeFitter(ContentSizeFitter& fitter);
    void RemoveSizeFitter(const ContentSizeFitter& fitter);

    void OnEffects() override;

private:
    std::vector<Handle<Canvas>> m_canvases;
    std::vector<Handle<LayoutGroup>> m_layoutGroups;
    std::vector<Handle<ContentSizeFitter>> m_sizeFitters;
    Vector2Int m_screen{0, 0};
    UiCanvasRenderer m_renderer;
};

}  // namespace engine::detail
