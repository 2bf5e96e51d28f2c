// Reading the fields of a form, each at the cursor.
//
// An answer that is refused is wiped, the reason shows on row 24 and the cursor is back in the
// field. Once an answer is accepted, the screen is as if it had been typed first.
#pragma once

#include <cstdint>
#include <span>

/// Takes the next word, which must be wholly a number that fits the variable. The rest of its line
/// stays pending, and may answer the next number fields.
void read_field(std::int16_t& value);
void read_field(float& value);
void read_field(double& value);

/// Has a new line typed. What does not fit is cut, on the screen too.
void read_cut_field(std::span<char> text);

/// Has a new line typed, and refuses one that does not fit. It also refuses every '?', since that
/// is what all characters outside the code page become.
void read_whole_field(std::span<char> text);
