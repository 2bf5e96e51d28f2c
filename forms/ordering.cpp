// The order form: a line for each item, then the subtotal, two sales taxes and the amount due.
#include "platform/console.h"
#include "platform/field_input.h"

namespace {

// This value is read through the item code field, so no item can have the code 999.
constexpr int end_code = 999;
constexpr double pstrate = 0.08; // provincial sales tax
constexpr double gstrate = 0.07; // goods and services tax

constexpr int first_item_row = 7;
constexpr int last_item_row = 16; // leaves room for the summary above the foot lines

std::int16_t ccode = 0; // the item code
char desc[20 + 1];
std::int16_t qty = 0;
double itemcost = 0; // the unit price, and then the line total
double subtotal = 0;
double pst = 0;
double gst = 0;
double total = 0;
int row = 5; // of the next line of the form
long numitems = 0;

void prtitle()
{
    clrscr();
    print_at(26, 1, "*--------------------------*");
    print_at(26, 2, "* Zavaduv Oravodudora Ltd. *");
    print_at(26, 3, "*--------------------------*");
}

void prthdrs()
{
    print_at(5, row, "Code");
    print_at(12, row, "Description");
    print_at(40, row, "Quantity");
    print_at(50, row, "Price");
    print_at(63, row, "Total");
    ++row;
    print_at(5, row, "====");
    print_at(12, row, "===========");
    print_at(40, row, "========");
    print_at(50, row, "=====");
    print_at(63, row, "=====");
    // Two header lines have moved row from 5 to 7, which is first_item_row.
    ++row;
}

void prtmsg()
{
    print_at(20, 22, "Enter a 999 Code to End the Transaction");
    print_at(20, 23, "\tNumber of Items Processed: %ld", numitems);
}

void getcode()
{
    gotoxy(5, row);
    read_field(ccode);
}

void getdata()
{
    gotoxy(12, row);
    discard_input();
    read_cut_field(desc);
    gotoxy(40, row);
    read_field(qty);
    gotoxy(50, row);
    read_field(itemcost);
}

void calcs()
{
    // The unit price is replaced here by the line total: 3 at 2.50 leaves 7.50, which is then
    // added to the subtotal.
    itemcost *= qty;
    subtotal += itemcost;
    print_at(59, row, "%10.2f", itemcost);

    // Once row 16 has been filled, row stays there and the items scroll instead: rows 8 to 16 move
    // up to 7 to 15, the oldest item disappears, and row 16 is empty for the next one. The
    // subtotal still includes items that have scrolled away.
    if (row < last_item_row) {
        ++row;
    } else {
        scroll_rows(first_item_row, last_item_row);
    }
    ++numitems;
    prtmsg();
}

void fincalcs()
{
    pst = subtotal * pstrate;
    // Both taxes are taken on the bare subtotal, not on each other: 100.00 gives 8.00 and 7.00, so
    // 115.00 is due.
    gst = subtotal * gstrate;
    total = subtotal + pst + gst;
}

void prtsummary()
{
    print_at(1, row,
             "================================================================================");
    print_at(45, row + 2, "Subtotal    : %10.2f", subtotal);
    print_at(45, row + 3, "PST         : %10.2f", pst);
    print_at(45, row + 4, "GST\t    : %10.2f", gst);
    print_at(45, row + 5, "Amount Due  : %10.2f", total);
    print_at(5, row + 3, "*-------- THANX -------*");
    print_at(5, row + 4, "* for shopping REDIRUD *");
    print_at(5, row + 5, "*----------------------*");
    // Blanks the hint about the 999 code, since no more codes are read. The amount due is on row
    // 21 at the lowest, so it is not touched.
    print_at(20, 22, "%52s", "");
    gotoxy(1, 1);
}

void setup()
{
    clrscr();
    prtitle();
    prthdrs();
    prtmsg();
    getcode();
}

void process()
{
    // setup() has read the first code already, and each round ends by reading the next. If the
    // first code is 999, the summary shows zeros.
    while (ccode != end_code) {
        getdata();
        calcs();
        getcode();
    }
}

void wrapup()
{
    fincalcs();
    prtsummary();
    wait_key();
    discard_input();
    clrscr();
}

} // namespace

int main()
{
    setup();
    process();
    wrapup();
}
