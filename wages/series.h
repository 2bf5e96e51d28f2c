// The second and third wage calculators run a series of employees through one form. series.cpp
// holds their `main` and that form; each calculator supplies the two phases that follow it.
#pragma once

#include "wages/payroll.h"

#include <cstdint>

// The numbers of the current form.
extern std::int16_t dependents;
extern float hours;
extern float rate_per_hour;

/// Computes the pay.
void process();

/// Shows it and waits for a key.
void wrapup(const Employee& employee);
