// The sales listing: a line for each sale, and the totals.
#include "filter/pagination.h"
#include "filter/sales.h"
#include "platform/text.h"

namespace {

SalesTotals totals;

} // namespace

void do_header(Buffer heading)
{
    format_sales_titles(heading);
    append_text(heading, "\n%s", sales_rule);
}

int begin(Buffer /*d*/, const char* /*s*/)
{
    totals = {};
    return nothing_to_print;
}

int process(Buffer d, const char* s)
{
    return list_sale(d, s, totals);
}

int finish(Buffer d, const char* /*s*/)
{
    copy_text(d, "");
    append_sales_totals(d, totals);
    return has_text;
}
