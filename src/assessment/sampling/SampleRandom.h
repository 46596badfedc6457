#pragma once

#include <QtGlobal>

#include <cmath>
#include <random>

namespace assessment {

// The random source of the sample: uniform numbers in [0, 1) from a standard
// engine. The program's one source is seeded from the system's entropy;
// tests seed it to get the same draws every run.
class SampleRandom {
public:
    explicit SampleRandom(quint64 seed) : m_engine(seed) {}

    double next()
    {
        // Some library versions can round up to 1; a draw stays below it.
        const double r = m_distribution(m_engine);
        return r < 1.0 ? r : std::nextafter(1.0, 0.0);
    }

private:
    std::mt19937_64 m_engine;
    std::uniform_real_distribution<double> m_distribution{0.0, 1.0};
};

SampleRandom& TheSampleRandom();
void SeedSampleRandomForTesting(quint64 seed);

}  // namespace assessment
