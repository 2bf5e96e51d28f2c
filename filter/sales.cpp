/*
 * Turns sale lines into report rows and adds them to totals that the caller owns, so one routine
 * serves both plain lists and groups.
 */
#include "filter/sales.h"

#include "filter/split_tokens.h"
#include "platform/numbers.h"
#include "platform/text.h"

int list_sale(Buffer d, const char* s, SalesTotals& totals)
{
    const char* words[6];
    // A line without exactly five fields leaves the totals untouched. It is copied to the output,
    // but the result keeps the driver from printing it.
    if (split_tokens(s, " \t", 5, words) != 5) {
        copy_text(d, s);
        return wrong_field_count;
    }

    const double quantity = to_real(words[3]);
    const double price = to_real(words[4]);
    totals.qty += quantity;
    totals.value += quantity * price;
    totals.items += 1;

    format_text(d, "%-5s %-5s %-20s %5.2f %7.2f %7.2f", words[0], words[1], words[2], quantity,
                price, quantity * price);
    return has_text;
}

void format_sales_titles(Buffer heading)
{
    // The widths match those in list_sale, so a change to one needs the same change in the other.
    format_text(heading, "\f\n\n%-5s %-5s %-20s %5s %7s %7s", "Cust#", "Inv#", "Inventory Item",
                "Qty", "Price", "Value");
}

void append_sales_totals(Buffer d, const SalesTotals& totals)
{
    // Appends, so the buffer has to hold a terminated string already.
    append_text(d, "%sTotal QTY and VALUE          %9.2f       %9.2f\nITEMS=%1.0f\n\n", sales_rule,
                totals.qty, totals.value, totals.items);
}
