// What a module supplies to the line driver that it is linked with.
//
// `d` is the driver's output buffer and `s` its input. A hook that returns `has_text` has written
// its whole text into `d`; after any other result nothing is printed.
#pragma once

#include <span>

inline constexpr std::size_t input_size = 256;

/// Holds the longest text that a line can give: the line itself, and five amounts of 309 digits.
inline constexpr std::size_t output_size = 4096;

using Buffer = std::span<char>;

inline constexpr int has_text = 0;
inline constexpr int nothing_to_print = 1;
inline constexpr int wrong_field_count = 99;

/// Once, before the first line.
int begin(Buffer d, const char* s);

/// Once for each line.
int process(Buffer d, const char* s);

/// Once, after the last line.
int finish(Buffer d, const char* s);

/// Driver versions 3 and 4: prints the text of a hook.
void do_print(const char* text);

/// Driver version 4: sees each line before `process`, and the sentinel after the last.
int level_break(const char* record);

/// Its line feed tells it from every line of the input.
inline constexpr char sentinel[] = "~~~~~\n";
