// Splitting a line into its fields.
#pragma once

/// Splits a copy of the text, of at most 1023 characters, at any run of the delimiters, and returns
/// the number of tokens, at most `max`. `words` has `max` + 1 slots: behind the tokens comes the
/// next one, or null. The pointers stay valid until the next call.
int split_tokens(const char* text, const char* delims, int max, const char* words[]);
