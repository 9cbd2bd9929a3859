#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace forms {

// The run time's random generator: reseed from the clock, and the next value,
// a single-precision value at least 0 and below 1.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    virtual float next() = 0;
};

class ClockSeededRandom final : public RandomSource
{
public:
    using Clock = std::function<int64_t()>; // nanoseconds

    explicit ClockSeededRandom(Clock clock = systemClockNanoseconds);

    // Mixes the clock with the generator's current state, so two reseeds
    // within one tick of the clock still part ways.
    void reseed() override;
    // 24 random bits scaled by 2^-24: every value is exact in single
    // precision and the largest is 1 - 2^-24, never 1.
    float next() override;

    static int64_t systemClockNanoseconds();

private:
    Clock m_clock;
    std::mt19937 m_engine;
};

// The generator in force: the program's own, unless a test put one in its place.
RandomSource &randomSource();
// Puts a generator in place of the one in force (nullptr restores the
// program's own) and returns the one that was in force.
RandomSource *setRandomSource(RandomSource *source);

inline void reseedRandom() { randomSource().reseed(); }
inline float nextRandom() { return randomSource().next(); }

} // namespace forms
