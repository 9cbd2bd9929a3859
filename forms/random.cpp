/*
 * Supplies random numbers through a replaceable source; with none set, randomSource() falls back
 * on a generator built at first use.
 */
#include "random.h"

#include <array>
#include <chrono>
#include <utility>

namespace forms {

ClockSeededRandom::ClockSeededRandom(Clock clock)
    : m_clock(std::move(clock)), m_engine(std::random_device{}())
{
}

void ClockSeededRandom::reseed()
{
    const auto now = static_cast<uint64_t>(m_clock());
    // The four draws must come before seed(), which overwrites the state they carry over.
    const std::array<uint32_t, 6> words = {static_cast<uint32_t>(now), static_cast<uint32_t>(now >> 32),
                                           static_cast<uint32_t>(m_engine()), static_cast<uint32_t>(m_engine()),
                                           static_cast<uint32_t>(m_engine()), static_cast<uint32_t>(m_engine())};
    std::seed_seq seeds(words.begin(), words.end());
    m_engine.seed(seeds);
}

float ClockSeededRandom::next()
{
    constexpr float unit = 0x1p-24f;
    // The shift keeps the top 24 of 32 bits, as many as a float holds exactly: 0x80000000 becomes
    // 2^23 and gives 0.5.
    return static_cast<float>(m_engine() >> 8) * unit;
}

int64_t ClockSeededRandom::systemClockNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
}

namespace {

RandomSource *&sourceInForce()
{
    static RandomSource *source = nullptr;
    return source;
}

RandomSource &programSource()
{
    static ClockSeededRandom source;
    return source;
}

} // namespace

RandomSource &randomSource()
{
    RandomSource *source = sourceInForce();
    return source ? *source : programSource();
}

RandomSource *setRandomSource(RandomSource *source)
{
    // Going through randomSource() returns the program's own generator, not nullptr, when none was
    // set, so the result can be handed back later to restore it.
    RandomSource *previous = &randomSource();
    sourceInForce() = source;
    return previous;
}

} // namespace forms
