/*
 * Scales draws to a limit: 16384 with limit 6 gives 3.
 */
#include "platform/random.h"

#include "platform/seam.h"

void randomize()
{
    platform::reseed_random();
}

int random(int limit)
{
    return platform::next_random() * limit / 32768;
}
