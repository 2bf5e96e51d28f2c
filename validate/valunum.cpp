/*
 * Looks for a character outside 0 to 9; empty text has none and is valid.
 */
#include "validate/validation.h"

int valunum(std::string_view s)
{
    return s.find_first_not_of("0123456789") == std::string_view::npos ? valid : invalid;
}
