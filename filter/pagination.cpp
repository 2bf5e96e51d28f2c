/*
 * Keeps a running count of the lines on the current page and opens a new page once it reaches 55.
 * print_on_page doesn't check for a full page, so callers run turn_full_page first.
 */
#include "filter/pagination.h"

#include "platform/files.h"

#include <algorithm>

long page_number = 0;

namespace {

constexpr long lines_per_page = 55;
long lines_printed = lines_per_page; // so that the first text opens page 1

long count_lines(std::string_view text)
{
    return std::ranges::count(text, '\n');
}

} // namespace

bool turn_full_page()
{
    if (lines_printed < lines_per_page) {
        return false;
    }
    ++page_number;
    // Reset before the heading is printed, so that the heading's own lines count towards the new
    // page.
    lines_printed = 0;

    char heading[output_size];
    do_header(heading);
    print_on_page(heading);
    return true;
}

void print_on_page(const char* text)
{
    write_line(standard_output(), text);
    lines_printed += count_lines(text) + 1;
}
