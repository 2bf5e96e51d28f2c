/*
 * Drops one leading sign and leaves the rest to `valunum`, so "-" passes and "--1" fails.
 */
#include "validate/validation.h"

int valsnum(std::string_view s)
{
    return valunum(without_sign(s));
}
