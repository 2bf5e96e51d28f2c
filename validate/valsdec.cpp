/*
 * Splits the text behind its sign at the first point and has `valunum` check both parts, so a
 * second point fails as a non-digit.
 */
#include "validate/validation.h"

int valsdec(std::string_view decstr, int whole, int decs)
{
    const std::string_view number = without_sign(decstr);
    if (whole == 0 && !number.starts_with('.')) {
        return invalid;
    }

    const std::size_t point = number.find('.');
    const std::string_view whole_num = number.substr(0, point);
    // A point may come last, as in "+3.", which leaves this part empty and valid.
    const std::string_view dec_num = point < number.size() ? number.substr(point + 1) : "";
    if (valunum(whole_num) != valid || valunum(dec_num) != valid) {
        return invalid;
    }
    return std::ssize(whole_num) <= whole && std::ssize(dec_num) <= decs ? valid : invalid;
}
