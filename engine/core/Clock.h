#pragma once

#include <cstdint>
#include <memory>

namespace engine {

/// The wall clock: real in the app, manual in tests.
class Clock {
public:
    virtual ~Clock() = default;
    /// Milliseconds since the Unix epoch, UTC.
    virtual std::int64_t UtcNowMilliseconds() const = 0;
    /// Offset of local time from UTC, in seconds.
    virtual int LocalOffsetSeconds() const = 0;

    std::int64_t UtcNowSeconds() const { return UtcNowMilliseconds() / 1000; }

    static Clock& Current();
    /// Installs a clock for the whole process; null restores the system clock.
    static void Set(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
public:
    std::int64_t UtcNowMilliseconds() const override;
    int LocalOffsetSeconds() const override;
};

class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t utcSeconds = 1767225600, int localOffsetSeconds = 0)
        : _ms(utcSeconds * 1000), _offset(localOffsetSeconds) {}
    std::int64_t UtcNowMilliseconds() const override { return _ms; }
    int LocalOffsetSeconds() const override { return _offset; }
    void SetUtcSeconds(std::int64_t seconds) { _ms = seconds * 1000; }
    void Advance(double seconds) { _ms += static_cast<std::int64_t>(seconds * 1000.0); }
    void SetLocalOffsetSeconds(int offset) { _offset = offset; }

private:
    std::int64_t _ms;
    int _offset;
};

}  // namespace engine
