/*
 * Makes a rendering world before each test, and skips the test when that left no current
 * RenderDevice.
 */
#include "RenderedWorldTest.h"

#include "engine/render/RenderDevice.h"

void RenderedWorldTest::SetUp()
{
    TestWorldOptions options;
    options.rendering = true;
    m_world = std::make_unique<TestWorld>(options);
    if (RenderDevice::Current() == nullptr) {
        GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
    }
}
