// What the two heartbeat calculators share. heartbeat.cpp holds their `main` and the count; each
// supplies its own `setup` and `wrapup`.
#pragma once

#include <cstdint>

/// The days beyond the years and the months; 0 unless they are asked for.
extern std::int16_t days;

void setup();
void wrapup();

/// Asks for the years and the months. An answer that is no number counts as 0.
void ask_age();

/// Shows the count and a remark on the age, and waits for a key, which it echoes.
void show_beats();
