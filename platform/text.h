// Texts in fixed buffers. Every routine that writes one ends it with a NUL and cuts what does not
// fit; letter case and white space are those of ASCII, whatever the locale.
#pragma once

#include <cstdarg>
#include <span>
#include <string>
#include <string_view>

inline constexpr std::string_view white_space = " \t\n\v\f\r";

void copy_text(std::span<char> buffer, std::string_view text);
[[gnu::format(printf, 2, 3)]] void format_text(std::span<char> buffer, const char* format, ...);

/// The rest of the buffer, from the NUL of the text that it holds.
std::span<char> unused_part(std::span<char> buffer);

/// Formats behind the text that the buffer already holds.
[[gnu::format(printf, 2, 3)]] void append_text(std::span<char> buffer, const char* format, ...);

char to_upper(char letter);
char to_lower(char letter);
void strupr(char* text);

namespace platform {

/// The formatted text at any length, with every NUL that a "%c" puts into it.
[[gnu::format(printf, 1, 0)]] std::string formatted(const char* format, va_list arguments);

/// The number of white-space characters that the text begins with.
std::size_t leading_space(std::string_view text);

} // namespace platform
