// Console text in the encoding of the user's locale, with ASCII stand-ins for what that lacks.
#pragma once

#include <string>

namespace platform {

/// Takes the character encoding, and nothing else, from the user's locale. Call it first.
void adopt_locale();

bool locale_can_show(char32_t character);

/// The glyph of a code, or its stand-in.
wchar_t locale_glyph(char code);

/// A row of the screen, with a line feed.
std::string locale_line(const std::string& row);

} // namespace platform
