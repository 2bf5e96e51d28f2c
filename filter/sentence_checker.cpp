// The sentence checker, a `process` hook: gives each sentence a capital and makes the rest small.
// It refuses a text with a message and `nothing_to_print`.
#include "filter/hooks.h"
#include "filter/split_tokens.h"
#include "platform/text.h"

namespace {

int refuse(Buffer d, const char* message, const char* s)
{
    format_text(d, "%s%s", message, s);
    return nothing_to_print;
}

} // namespace

int process(Buffer d, const char* s)
{
    const char* word[11];
    if (split_tokens(s, " \t", 10, word) == 0) {
        return refuse(d, "ERROR - nothing in text: ", s);
    }
    if (word[0][0] == '.') {
        return refuse(d, "ERROR - first character is a peroid: ", s);
    }

    copy_text(d, s);
    bool flag = true; // the next character that is not a blank begins a sentence
    for (char* next = d.data(); *next != '\0'; ++next) {
        if (*next == '.' && flag) {
            return refuse(d, "ERROR - adjacent periods in text: ", s);
        }
        if (*next != ' ') {
            *next = flag ? to_upper(*next) : to_lower(*next);
            flag = *next == '.';
        }
    }
    return has_text;
}
