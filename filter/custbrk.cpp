// The customer report: sales in groups by customer, each group with its header and its totals, and
// each sale with the customer's record. A line's first field is its level key.
#include "filter/pagination.h"
#include "filter/record_file.h"
#include "filter/sales.h"
#include "filter/split_tokens.h"
#include "filter/stream_console.h"
#include "platform/program.h"
#include "platform/text.h"

#include <cstring>

namespace {

char previous[input_size];  // the key of the group being accumulated
const char* continued = ""; // says so once that group has a second line
SalesTotals group_totals;
SalesTotals grand_totals;
RecordFile input;

bool groups_are_over()
{
    return std::strcmp(previous, sentinel) == 0;
}

void do_level_header()
{
    char temp[output_size];
    format_text(temp, "\n-------Customer %s---------%s\n", previous, continued);
    print_on_page(temp);
}

void do_level_totals()
{
    char temp[output_size];
    format_text(temp, "\n%sTotal for %s               %9.2f       %9.2f\n\n", sales_rule, previous,
                group_totals.qty, group_totals.value);
    do_print(temp);
}

void close_group()
{
    do_level_totals();
    grand_totals.qty += group_totals.qty;
    grand_totals.value += group_totals.value;
    grand_totals.items += group_totals.items;
    group_totals = {};
    continued = "";
}

} // namespace

void do_header(Buffer heading)
{
    format_sales_titles(heading);
    append_text(heading, " %s %ld\n%s", "Page -", page_number, sales_rule);
}

void do_print(const char* text)
{
    if (turn_full_page() && !groups_are_over()) {
        do_level_header();
    }
    print_on_page(text);
}

int level_break(const char* record)
{
    const char* words[2];
    const char* current = split_tokens(record, " \t", 1, words) > 0 ? words[0] : "";
    if (std::strcmp(current, previous) == 0) {
        continued = "continued";
        return 0;
    }

    // The first group gets its header with the first page.
    const bool follows_a_group = previous[0] != '\0';
    if (follows_a_group) {
        close_group();
    }
    copy_text(previous, current);
    if (follows_a_group && current[0] != '~') {
        turn_full_page();
        do_level_header();
    }
    return 1;
}

int begin(Buffer d, const char* /*s*/)
{
    stream::clrscr();
    input = open_records(d, "r");
    if (!input.file) {
        write_line(standard_error(), d.data());
        mark_failure();
    }
    return nothing_to_print;
}

int process(Buffer d, const char* s)
{
    const int err = list_sale(d, s, group_totals);
    if (err == has_text) {
        append_text(d, "\n");
        look_up_record(unused_part(d), s, input);
    }
    return err;
}

int finish(Buffer d, const char* /*s*/)
{
    copy_text(d, "\n");
    append_sales_totals(d, grand_totals);
    close_records(unused_part(d), input);
    return has_text;
}
