/*
 * Reads numbers through one scanner, which reports a value and the length of its spelling. The
 * lenient functions skip white space first and take 0 for no number, while the scan_number family
 * starts at the very first character and uses length 0 to report failure.
 */
#include "platform/numbers.h"

#include "platform/text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <type_traits>
#include <utility>

namespace {

bool is_digit(char character)
{
    return character >= '0' && character <= '9';
}

/// The value of a well-formed number that is too large, or too close to 0, for its type.
template <typename Number>
Number nearest_to(const std::string& number)
{
    // The C functions settle what from_chars leaves open: strtoll stops at the nearest limit, and
    // the real ones give infinity or a value at or near 0.
    if constexpr (std::is_integral_v<Number>) {
        return std::strtoll(number.c_str(), nullptr, 10);
    } else if constexpr (std::is_same_v<Number, float>) {
        return std::strtof(number.c_str(), nullptr);
    } else {
        return std::strtod(number.c_str(), nullptr);
    }
}

template <typename Number>
struct Scanned {
    Number value = 0;
    std::size_t length = 0; // 0: the text does not begin with a number
};

template <typename Number>
Scanned<Number> scan(std::string_view text)
{
    const std::size_t sign = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    // Lets only a digit or a point follow the sign, which keeps out "nan", "inf" and "+-5".
    if (sign == text.size() || !(is_digit(text[sign]) || text[sign] == '.')) {
        return {};
    }

    Scanned<Number> number;
    // from_chars takes a minus but no plus, so a plus is stepped over here.
    const char* first = text.starts_with('+') ? text.data() + 1 : text.data();
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), number.value);
    if (error == std::errc::invalid_argument) {
        return {};
    }
    if (error == std::errc::result_out_of_range) {
        number.value = nearest_to<Number>(std::string(first, end));
    }
    // Measured from the start of the text, so a skipped plus counts: "+12a" gives 3.
    number.length = static_cast<std::size_t>(end - text.data());
    return number;
}

template <typename Real>
std::size_t scan_real(std::string_view text, Real& value)
{
    const Scanned<Real> number = scan<Real>(text);
    // Too large a number is refused, but one too close to 0 is accepted with its rounded value.
    if (number.length == 0 || std::isinf(number.value)) {
        return 0;
    }
    value = number.value;
    return number.length;
}

std::string_view trim_front(std::string_view text)
{
    return text.substr(platform::leading_space(text));
}

} // namespace

double to_real(std::string_view text)
{
    return scan<double>(trim_front(text)).value;
}

std::int64_t to_integer(std::string_view text)
{
    return scan<std::int64_t>(trim_front(text)).value;
}

void integer_text(std::span<char> buffer, std::string_view text)
{
    text = trim_front(text);
    const Scanned<std::int64_t> number = scan<std::int64_t>(text);
    // Covers both a true zero and no number, so a nonzero digit is certain to be found below.
    if (number.value == 0) {
        copy_text(buffer, "0");
        return;
    }
    if (number.value < 0) {
        buffer.front() = '-';
        buffer = buffer.subspan(1);
    }
    // Copies the digits from the text, since the value stops at the 64-bit limits. The value
    // supplies only the sign: "-0012" becomes "-12".
    const std::string_view spelling = text.substr(0, number.length);
    copy_text(buffer, spelling.substr(spelling.find_first_not_of("+-0")));
}

std::size_t scan_number(std::string_view text, std::int16_t& value)
{
    const Scanned<std::int64_t> number = scan<std::int64_t>(text);
    // The value is read in 64 bits first, so 40000 is seen not to fit instead of wrapping.
    if (number.length == 0 || !std::in_range<std::int16_t>(number.value)) {
        return 0;
    }
    value = static_cast<std::int16_t>(number.value);
    return number.length;
}

std::size_t scan_number(std::string_view text, float& value)
{
    return scan_real(text, value);
}

std::size_t scan_number(std::string_view text, double& value)
{
    return scan_real(text, value);
}
