#pragma once
#include "TestWorld.h"

#include <gtest/gtest.h>

#include <memory>

// A fixture whose world draws (an offscreen OpenGL context); its tests skip when no context can
// be made.
class RenderedWorldTest : public ::testing::Test {
protected:
    void SetUp() override;
    TestWorld& World() { return *m_world; }

private:
    std::unique_ptr<TestWorld> m_world;
};
