// The stock movement and valuation report. An item is a line of seven fields: class, code,
// description, unit cost, quantity on hand (QOH) at the start, receipts and withdrawals.
#include "filter/pagination.h"
#include "filter/split_tokens.h"
#include "filter/stream_console.h"
#include "platform/numbers.h"
#include "platform/text.h"

namespace {

constexpr char rule[] =
    "================================================================================\n";

struct StockTotals {
    double start = 0;
    double receipts = 0;
    double withdrawals = 0;
    double end = 0;
    double value = 0;
};

StockTotals totals;

} // namespace

void do_header(Buffer heading)
{
    format_text(heading, "\f\n\n%-5s %-5s %-12s %-7s %-6s %-7s %-10s %-6s %-5s\n", "Inv", "Inv",
                "Inv", "Item", "QOH", "Receipt", "Withdrawal", "QOH", "Value");
    append_text(heading, "%-5s %-5s %-12s %-7s %-6s                    %-6s \n", "Class", "Code",
                "Des", "Cost", "Start", "End");
    append_text(heading, "%s", rule);
}

int begin(Buffer /*d*/, const char* /*s*/)
{
    stream::clrscr();
    totals = {};
    return nothing_to_print;
}

int process(Buffer d, const char* s)
{
    const char* words[8];
    if (split_tokens(s, " \t", 7, words) != 7) {
        copy_text(d, s);
        return wrong_field_count;
    }

    const double cost = to_real(words[3]);
    const double start = to_real(words[4]);
    const double receipts = to_real(words[5]);
    const double withdrawals = to_real(words[6]);
    const double QOH_end = start + receipts - withdrawals;
    totals.start += start;
    totals.receipts += receipts;
    totals.withdrawals += withdrawals;
    totals.end += QOH_end;
    totals.value += cost * QOH_end;

    // The line shows the three quantities without their fractions, and values the stock at the
    // start; the total values it at the end.
    char whole[3][input_size];
    integer_text(whole[0], words[4]);
    integer_text(whole[1], words[5]);
    integer_text(whole[2], words[6]);
    format_text(d, "%-3s   %-5s %-12s %5.2f  %5s  %5s   %5s   %5.0f   %7.2f", words[0], words[1],
                words[2], cost, whole[0], whole[1], whole[2], QOH_end, cost * start);
    return has_text;
}

int finish(Buffer d, const char* /*s*/)
{
    copy_text(d, rule);
    append_text(d,
                "Total Quantity on Hand at Start of Period %9.2f\n"
                "      Number of Receipts                  %9.2f\n"
                "\tNumber of Withdrawals               %9.2f\n"
                "\tQuantity on Hand as End of Period   %9.2f\n"
                "                                  VALUE = %1.0f\n\n",
                totals.start, totals.receipts, totals.withdrawals, totals.end, totals.value);
    return has_text;
}
