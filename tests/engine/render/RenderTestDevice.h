#pragma once
#include "engine/render/RenderDevice.h"

#include <gtest/gtest.h>

#include <memory>

// Tests that draw need an OpenGL context (offscreen driver + Mesa llvmpipe). Where none can be
// made they skip with the reason instead of failing.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RenderDeviceOptions options;
        options.surface = ERenderSurface::Offscreen;
        m_device = RenderDevice::Create(options);
        if (!m_device) {
            GTEST_SKIP() << "no OpenGL 3.3 context (SDL offscreen driver with Mesa's llvmpipe is needed)";
        }
    }
    void TearDown() override { m_device.reset(); }

    RenderDevice& Device() { return *m_device; }

private:
    std::unique_ptr<RenderDevice> m_device;
};
