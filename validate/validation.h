// Checks of numeric strings. Each returns `valid` or `invalid`; none asks for at least one digit.
#pragma once

#include <string_view>

inline constexpr int valid = 0;
inline constexpr int invalid = 11;

/// Digits only.
int valunum(std::string_view s);

/// One optional sign, then digits.
int valsnum(std::string_view s);

/// One optional sign, at most `whole` digits, and optionally a point and at most `decs` digits.
/// With `whole` 0 the point must be there.
int valsdec(std::string_view decstr, int whole, int decs);

inline std::string_view without_sign(std::string_view s)
{
    return s.starts_with('+') || s.starts_with('-') ? s.substr(1) : s;
}
