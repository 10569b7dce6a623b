/*
 * Implements the system clock on std::chrono and a manual clock that moves only when told to.
 */
#include "engine/time/Clock.h"

#include "engine/time/DateTicks.h"

#include <chrono>
#include <cmath>

// The epoch of steady_clock is unspecified, so only differences between two readings mean
// anything.
double SystemClock::RealSeconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t SystemClock::UtcNowTicks() const
{
    using namespace std::chrono;
    // Counted in microseconds, each worth ten 100-ns ticks, hence the factor below.
    const auto sinceEpoch = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
    return DateTicks::UnixEpochTicks + sinceEpoch * 10;
}

ManualClock::ManualClock(std::int64_t startUtcTicks) : m_utcTicks(startUtcTicks) {}

void ManualClock::AdvanceFrame(double seconds)
{
    m_real += seconds;
    m_utcTicks += static_cast<std::int64_t>(std::llround(seconds * DateTicks::TicksPerSecond));
}

// Moves wall-clock time only and leaves RealSeconds unchanged: 1.5 hours adds 54,000,000,000
// ticks.
void ManualClock::AdvanceUtc(double hours)
{
    m_utcTicks += static_cast<std::int64_t>(std::llround(hours * 3600.0 * DateTicks::TicksPerSecond));
}

std::int64_t ManualClock::DefaultStartTicks()
{
    return DateTicks::FromUnixSeconds(1717243200LL);  // 2024-06-01T12:00:00Z
}
