// The pages of the reports. A text is never split, so the last one on a page may overrun it.
#pragma once

#include "filter/hooks.h"

/// The current page, counted from 1; 0 before the first.
extern long page_number;

/// Supplied by each report: writes its page heading.
void do_header(Buffer heading);

/// Opens a new page, with its heading, if the current one is full, and tells whether it did.
bool turn_full_page();

/// Writes the text and a line feed on the current page.
void print_on_page(const char* text);
