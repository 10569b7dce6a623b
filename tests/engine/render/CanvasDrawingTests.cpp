// What canvases hand the renderer: the draw list's batching, the renderer registry, the letterbox.
#include "engine/render/CanvasRenderers.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Texture2D.h"
#include "engine/render/UiDrawList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The corners run round the square, and the uv check further down relies on index 2 being (1, 1).
const std::array<Vector2, 4> Square{Vector2(0.f, 0.f), Vector2(0.f, 1.f), Vector2(1.f, 1.f), Vector2(1.f, 0.f)};

// Writes its name to a list shared by several canvases, which turns the order of calls into
// something a test can compare. The list is held by reference and must outlive the canvas. The
// optional hook runs after the name is recorded, so a test can change the registry in the middle
// of a walk.
class NamedCanvas : public ICanvasRenderer {
public:
    NamedCanvas(std::string name, std::vector<std::string>& order) : m_name(std::move(name)), m_order(order) {}
    void RenderCanvases(UiDrawList&) override
    {
        m_order.push_back(m_name);
        if (onRender) {
            onRender();
        }
    }
    std::function<void()> onRender;

private:
    std::string m_name;
    std::vector<std::string>& m_order;
};

}  // namespace

TEST(UiDrawList, BatchesConsecutiveDrawsWithTheSameTextureAndClipInOrder)
{
    auto a = std::make_shared<Texture2D>(1, 1);
    auto b = std::make_shared<Texture2D>(1, 1);
    UiDrawList list;
    list.AddQuad(Square, Rect{0.f, 0.f, 1.f, 1.f}, Color::White, a);
    list.AddQuad(Square, Rect{0.f, 0.f, 1.f, 1.f}, Color::White, a);
    list.AddQuad(Square, Rect{0.f, 0.f, 1.f, 1.f}, Color::White, b);
    list.SetClipRect(Rect{0.f, 0.f, 10.f, 10.f});
    list.AddQuad(Square, Rect{0.f, 0.f, 1.f, 1.f}, Color::White, b);
    list.SetClipRect(std::nullopt);
    list.AddQuad(Square, Rect{0.f, 0.f, 1.f, 1.f}, Color::White, a);
    // The two quads with texture a merge into one batch of 12 indices. A new texture, a new clip
    // and the return to a each start another, so the last begins at 12 + 6 + 6 = 24. It cannot
    // join the first batch, because that would change the drawing order. Five quads of four
    // corners make 20 vertices.
    ASSERT_EQ(list.Batches().size(), 4u);
    EXPECT_EQ(list.Batches()[0].indexCount, 12u);
    EXPECT_EQ(list.Batches()[2].clip, (Rect{0.f, 0.f, 10.f, 10.f}));
    EXPECT_EQ(list.Batches()[3].firstIndex, 24u);
    EXPECT_EQ(list.Vertices().size(), 20u);
    // uv corners follow the position corners
    EXPECT_EQ(list.Vertices()[2].uv, Vector2(1.f, 1.f));
    list.AddTriangles({}, {}, a);
    EXPECT_EQ(list.Batches().size(), 4u) << "nothing to draw adds no batch";
    list.Clear();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CanvasRenderers, DrawByOrderThenRegistrationAndLeaveWhenTheirRegistrationDies)
{
    std::vector<std::string> order;
    NamedCanvas overlay("overlay", order), game("game", order), fade("fade", order);
    UiDrawList list;
    {
        // Each registration lasts as long as its object, so the results are kept in variables
        // until the block ends. The overlay registers first but draws last because of its high
        // order; game and fade tie at 0, and registration order decides.
        const auto o = CanvasRenderers::Register(overlay, 30000);
        const auto g = CanvasRenderers::Register(game, 0);
        const auto f = CanvasRenderers::Register(fade, 0);
        CanvasRenderers::RenderAll(list);
        EXPECT_EQ(order, (std::vector<std::string>{"game", "fade", "overlay"}));
    }
    EXPECT_EQ(CanvasRenderers::Count(), 0);
}

TEST(CanvasRenderers, ARendererRemovedDuringTheWalkIsNotCalled)
{
    std::vector<std::string> order;
    NamedCanvas first("first", order), second("second", order);
    // Held by pointer so that the callback can end this registration while the walk is running.
    auto secondRegistration = std::make_unique<CanvasRendererRegistration>(CanvasRenderers::Register(second, 1));
    const auto firstRegistration = CanvasRenderers::Register(first, 0);
    first.onRender = [&secondRegistration] { secondRegistration.reset(); };
    UiDrawList list;
    CanvasRenderers::RenderAll(list);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
}

TEST(Letterbox, FitsThePortraitScreenCentredWithBars)
{
    struct Case { Vector2Int drawable; Rect expected; };
    // The scaled screen is centred and its offset rounded down: a width of 1000 leaves 1000 - 405
    // = 595, and half of that, 297.5, becomes 297. In the tall case (1000 - 720) / 2 is exactly
    // 140. A drawable without width gives an empty rectangle.
    for (const Case& c : std::vector<Case>{
             {{405, 720}, Rect{0.f, 0.f, 405.f, 720.f}},     // the default window: exact fit
             {{1000, 720}, Rect{297.f, 0.f, 405.f, 720.f}},  // wide: bars left and right
             {{405, 1000}, Rect{0.f, 140.f, 405.f, 720.f}},  // tall: bars top and bottom
             {{720, 1280}, Rect{0.f, 0.f, 720.f, 1280.f}},
             {{0, 720}, Rect{}}}) {
        EXPECT_EQ(engine::detail::ComputeLetterbox(c.drawable, Vector2Int(720, 1280)), c.expected)
            << c.drawable.x << "x" << c.drawable.y;
    }
}
