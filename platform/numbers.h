// From text to number. Numbers are decimal only: "nan", "inf" and "0x10" mean nothing special.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

/// The real number that the text begins with after any white space; 0 when there is none.
double to_real(std::string_view text);

/// The integer that the text begins with after any white space; 0 when there is none. One beyond
/// 64 bits gives the nearest that fits.
std::int64_t to_integer(std::string_view text);

/// The same integer as "%d" would show it, exact at any length.
void integer_text(std::span<char> buffer, std::string_view text);

/// Reads the number at the very start of the text and returns its length. When there is none, or
/// it does not fit the variable, the result is 0 and the variable keeps its value.
std::size_t scan_number(std::string_view text, std::int16_t& value);
std::size_t scan_number(std::string_view text, float& value);
std::size_t scan_number(std::string_view text, double& value);

/// Stores the word's value if the whole word is a number that fits the variable.
template <typename Number>
bool parse_number(std::string_view word, Number& value)
{
    Number scanned{};
    if (word.empty() || scan_number(word, scanned) != word.size()) {
        return false;
    }
    value = scanned;
    return true;
}
