/*
 * Cuts up a static copy with strtok, which every call overwrites.
 */
#include "filter/split_tokens.h"

#include "platform/text.h"

#include <cstring>

int split_tokens(const char* text, const char* delims, int max, const char* words[])
{
    static char temp[1024];
    copy_text(temp, text);

    int count = 0;
    words[0] = std::strtok(temp, delims);
    // With max 7, an eighth token lands in words[7], uncounted.
    while (words[count] && count < max) {
        words[++count] = std::strtok(nullptr, delims);
    }
    return count;
}
