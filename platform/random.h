// Random numbers.
#pragma once

/// Seeds the generator from the clock. Two calls give unrelated draws, however close together.
void randomize();

/// A draw from 0 to `limit` - 1, for a limit of at most 32768.
int random(int limit);
