// What the two sales reports share. A sale is a line of five fields: customer number, invoice
// number, item, quantity and price.
#pragma once

#include "filter/hooks.h"

inline constexpr char sales_rule[] = "======================================================\n";

struct SalesTotals {
    double qty = 0;
    double value = 0;
    double items = 0;
};

/// Adds the sale to the totals and writes its detail line into `d`. A line with too few fields is
/// copied there instead and gives `wrong_field_count`.
int list_sale(Buffer d, const char* s, SalesTotals& totals);

/// Writes the start of a page heading: the form feed and the column titles, without a line end.
void format_sales_titles(Buffer heading);

/// Appends the rule and the totals that close a report.
void append_sales_totals(Buffer d, const SalesTotals& totals);
