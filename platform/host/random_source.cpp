// The real source of random numbers.
#include "platform/seam.h"

#include <random>

namespace platform {
namespace {

std::mt19937 generator;

} // namespace

void reseed_random()
{
    // The old sequence goes into the seed, for the clock may not have moved since the last call.
    const std::int64_t now = std::chrono::system_clock::now().time_since_epoch().count();
    std::seed_seq seed{now, now >> 32, static_cast<std::int64_t>(generator())};
    generator.seed(seed);
}

int next_random()
{
    return static_cast<int>(generator() >> 17);
}

} // namespace platform
