#pragma once
#include <cstdint>

// Real and wall-clock time. Headless runs and tests use ManualClock so time advances only as the
// engine says.
class IClock {
public:
    virtual ~IClock() = default;
    [[nodiscard]] virtual double RealSeconds() const = 0;        // monotonic
    [[nodiscard]] virtual std::int64_t UtcNowTicks() const = 0;  // 100-ns ticks since 0001-01-01 UTC
    virtual void AdvanceFrame(double /*seconds*/) {}
};

class SystemClock final : public IClock {
public:
    [[nodiscard]] double RealSeconds() const override;
    [[nodiscard]] std::int64_t UtcNowTicks() const override;
};

class ManualClock final : public IClock {
public:
    explicit ManualClock(std::int64_t startUtcTicks = DefaultStartTicks());
    [[nodiscard]] double RealSeconds() const override { return m_real; }
    [[nodiscard]] std::int64_t UtcNowTicks() const override { return m_utcTicks; }
    void AdvanceFrame(double seconds) override;
    void AdvanceUtc(double hours);
    void SetUtcTicks(std::int64_t ticks) { m_utcTicks = ticks; }

    // 2024-06-01T12:00:00Z.
    static std::int64_t DefaultStartTicks();

private:
    double m_real = 0.0;
    std::int64_t m_utcTicks;
};
