// Code page 437, the console's character set, and its way to and from Unicode.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// What the console draws for a code. Every code has a glyph; those of 0 and 255 are blank.
char32_t glyph_of(char code);

/// An ASCII character that can stand in for the glyph.
char stand_in_for(char code);

/// The length of the UTF-8 sequence that begins with this byte; 1 if none does.
std::size_t utf8_length(char first);

bool is_utf8(std::string_view bytes);

/// Console text as UTF-8. ASCII, control codes included, stays as it is.
std::string to_utf8(std::string_view codes);

/// Typed text as console codes, with '?' for what the code page lacks.
/// A byte that is not UTF-8 is taken for a code already.
std::string from_utf8(std::string_view bytes);

} // namespace platform
