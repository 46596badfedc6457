/*
 * Keeps one sample random source, seeded from std::random_device on first use. Reseeding for tests
 * assigns over that same object, so references already held see the new seed.
 */
#include "assessment/sampling/SampleRandom.h"

namespace assessment {
namespace {

quint64 entropySeed()
{
    std::random_device device;
    return (static_cast<quint64>(device()) << 32) ^ device();
}

SampleRandom& source()
{
    static SampleRandom random(entropySeed());
    return random;
}

}  // namespace

SampleRandom& TheSampleRandom() { return source(); }

void SeedSampleRandomForTesting(quint64 seed) { source() = SampleRandom(seed); }

}  // namespace assessment
