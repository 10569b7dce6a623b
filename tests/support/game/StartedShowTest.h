#pragma once
#include "support/game/BigShowWorld.h"
#include "support/game/EventSpy.h"

#include <gtest/gtest.h>

#include <memory>

// A test on a staged ballet started from its start button, with the event hub watched.
class StartedShowTest : public ::testing::Test {
protected:
    // A fresh game on `level`, its show started; the one before goes first (one engine at a time).
    void Launch(int level)
    {
        m_spy.reset();
        m_show.reset();
        m_show = std::make_unique<BigShowWorld>(level);
        ASSERT_TRUE(m_show->StepUntilStartScreen());
        ASSERT_TRUE(m_show->TapStart());
        m_spy = std::make_unique<EventSpy>();
    }
    void TearDown() override
    {
        m_spy.reset();
        m_show.reset();
    }
    TestWorld& World() { return m_show->World(); }

    std::unique_ptr<BigShowWorld> m_show;
    std::unique_ptr<EventSpy> m_spy;
};
