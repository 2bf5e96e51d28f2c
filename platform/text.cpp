/*
 * Fills fixed buffers with text that is cut to fit and stays terminated, and offers small helpers
 * for case, formatting and white space.
 */
#include "platform/text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

void copy_text(std::span<char> buffer, std::string_view text)
{
    // Needs room for at least the terminator. With 4 characters, "hello" becomes "hel".
    buffer[text.copy(buffer.data(), buffer.size() - 1)] = '\0';
}

void format_text(std::span<char> buffer, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    va_end(arguments);
}

std::span<char> unused_part(std::span<char> buffer)
{
    // Begins at the terminator, so an append overwrites it. The buffer must already hold
    // terminated text.
    return buffer.subspan(std::strlen(buffer.data()));
}

void append_text(std::span<char> buffer, const char* format, ...)
{
    const std::span<char> rest = unused_part(buffer);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(rest.data(), rest.size(), format, arguments);
    va_end(arguments);
}

char to_upper(char letter)
{
    return letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
}

char to_lower(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

void strupr(char* text)
{
    std::transform(text, text + std::strlen(text), text, to_upper);
}

namespace platform {

std::string formatted(const char* format, va_list arguments)
{
    va_list trial;
    // Measuring uses up an argument list, so it works on a copy and leaves the original for the
    // real formatting.
    va_copy(trial, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, trial);
    va_end(trial);

    // A formatting error gives a negative length, which becomes an empty text.
    std::string text(static_cast<std::size_t>(std::max(length, 0)), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    return text;
}

std::size_t leading_space(std::string_view text)
{
    // For text that is all white space the search gives npos, which the minimum turns into the
    // full length.
    return std::min(text.find_first_not_of(white_space), text.size());
}

} // namespace platform
