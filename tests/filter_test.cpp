// The line filters: the driver, the reports, the record file and the sentence checker.
#include "filter/hooks.h"
#include "tests/support/sandbox.h"

namespace {

using Filter = Sandbox;

// What a report prints to clear the screen before its first page.
const std::string cleared = repeat("\n", 24);
const std::string rule = repeat("=", 54) + "\n";
// The form feed opens each page's heading, so counting form feeds counts pages.
const std::string titles = "\f\n\nCust# Inv#  Inventory Item         Qty   Price   Value";
const std::string sales_heading = titles + "\n" + rule + "\n";

std::string customer_heading(int page)
{
    return titles + " Page - " + std::to_string(page) + "\n" + rule + "\n";
}

// A slot of the record file is 21 bytes: up to 20 characters and NULs to fill it. The text must
// not be longer than 21, or the unsigned subtraction wraps round to a huge count.
std::string record(const std::string& text)
{
    return text + std::string(21 - text.size(), '\0');
}

TEST_F(Filter, SalesListing)
{
    // CR LF, tabs, a short line, an empty one, a sixth field, a word as price, an open last line.
    const Result result = shell(
        "salelist", "17 42 widget 2 3.50\r\n1 2 short 3\n\n\t8\t9  nut 1.5 2 extra\n5 6 x 4 free");
    EXPECT_EQ(result.status, 0);
    // Lines with fewer than five fields are left out of listing, totals and count without making
    // the run fail. A sixth field is ignored. The price "free" counts as 0, but its quantity is
    // still added: 2 + 1.5 + 4 = 7.50.
    EXPECT_EQ(result.out, sales_heading +
                              "17    42    widget                2.00    3.50    7.00\n"
                              "8     9     nut                   1.50    2.00    3.00\n"
                              "5     6     x                     4.00    0.00    0.00\n" +
                              rule +
                              "Total QTY and VALUE               7.50           10.00\n"
                              "ITEMS=3\n\n\n");
}

TEST_F(Filter, StockReport)
{
    const std::string wide_rule = repeat("=", 80) + "\n";
    // Stock at the end is 2.5 + 40000 - 1.25 = 40001.25. At a cost of 2 that is worth 80002.5,
    // which the last line shows without its fraction. The second input line lacks a field and is
    // left out.
    EXPECT_EQ(shell("stocksum", "A 10 bolt 2 2.5 40000 1.25\nB 2 short 1 2 3\n").out,
              cleared +
                  "\f\n\n"
                  "Inv   Inv   Inv          Item    QOH    Receipt Withdrawal QOH    Value\n"
                  "Class Code  Des          Cost    Start                     End    \n" +
                  wide_rule +
                  "\n"
                  "A     10    bolt          2.00      2  40000       1   40001      5.00\n" +
                  wide_rule +
                  "Total Quantity on Hand at Start of Period      2.50\n"
                  "      Number of Receipts                   40000.00\n"
                  "\tNumber of Withdrawals                    1.25\n"
                  "\tQuantity on Hand as End of Period    40001.25\n"
                  "                                  VALUE = 80002\n\n\n");
}

TEST_F(Filter, APageIsFullAt55Lines)
{
    // The sales heading takes 5 lines and the stock heading 6, which leaves 50 and 49 for entries.
    // A page that has just been filled starts the next one at once, so exactly 50 sales already
    // give two pages.
    const std::tuple<const char*, int, int> cases[] = {
        // program, lines, pages
        {"salelist", 0, 1},   {"salelist", 49, 1}, {"salelist", 50, 2}, {"salelist", 99, 2},
        {"salelist", 100, 3}, {"stocksum", 48, 1}, {"stocksum", 49, 2}, {"stocksum", 98, 3},
    };
    for (const auto& [program, lines, pages] : cases) {
        const Result result = shell(program, repeat("1 2 x 3 4 5 6\n", lines));
        EXPECT_EQ(std::ranges::count(result.out, '\f'), pages) << program << ' ' << lines;
    }
}

TEST_F(Filter, TotalsAddUp)
{
    // 30 * 999.99 = 29999.70. A sum kept in single precision could drift in the cents.
    const std::string lines = repeat("1 1 x 999.99 1 0 0\n", 30);
    EXPECT_THAT(shell("salelist", lines).out, HasSubstr(" 29999.70        29999.70\n"));
    EXPECT_THAT(shell("custbrk", lines).out,
                HasSubstr("VALUE           29999.70        29999.70\n"));
    // The value is the sum of cost times stock at the end: 2 * (10 + 5 - 3) + 3 * (100 + 40 - 20)
    // = 24 + 360 = 384.
    EXPECT_THAT(shell("stocksum", "a b c 2 10 5 3\nd e f 3 100 40 20\n").out,
                EndsWith("Start of Period    110.00\n"
                         "      Number of Receipts                      45.00\n"
                         "\tNumber of Withdrawals                   23.00\n"
                         "\tQuantity on Hand as End of Period      132.00\n"
                         "                                  VALUE = 384\n\n\n"));
    // 16777217 is 2^24 + 1, the first whole number that single precision cannot hold. It would
    // come out as 16777216.
    EXPECT_THAT(shell("stocksum", "a b c 1 16777217 0 0\n").out, HasSubstr("VALUE = 16777217\n"));
}

TEST_F(Filter, TheLongestLineIsPrintedWholeAndALongerOneIsSkipped)
{
    // The 14 covers "1 2 " in front and the ten characters behind the item in the first two lines,
    // which are thus exactly 255 long. The third line has one digit more and is skipped.
    const std::string item(255 - 14, 'x');
    const Result result =
        shell("salelist", "1 2 " + item + " 1e300 1e8\n1 2 " + item + " 1 1234567\n" + "1 2 " +
                              item + " 1 12345678\n3 4 last 1 1\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "salelist: line 3 is longer than 255 characters and was skipped\n");
    // A double near 1e300 has no exact round decimal form, so only the leading 1 and the number of
    // digits are checked: 301 for the quantity and 309 for the value. A buffer for a formatted
    // line has to have room for both.
    EXPECT_THAT(result.out,
                testing::ContainsRegex(" 1[0-9]{300}\\.00 100000000\\.00 1[0-9]{308}\\.00\n"));
    EXPECT_THAT(result.out, HasSubstr(item + "  1.00 1234567.00 1234567.00\n3     4     last"));
    EXPECT_THAT(result.out, EndsWith("ITEMS=3\n\n\n"));
}

TEST_F(Filter, ALineWithTextBehindANulIsSkipped)
{
    // NULs at the end of a line are dropped, also in front of CR LF or without a line feed. Text
    // behind a NUL would be lost without notice, so such a line is reported and skipped. Skipped
    // lines still count in the numbering.
    const Result result = shell("slotrec1", "padded\0\0\r\nabc\0def\n\0\0x\0\nlast\0"s);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "slotrec1: line 2 has text behind a NUL byte and was skipped\n"
                          "slotrec1: line 3 has text behind a NUL byte and was skipped\n");
    EXPECT_EQ(read_file("slotrec1.dat"), record("padded") + record("last"));
}

TEST_F(Filter, TheWriterFeedsTheReader)
{
    const std::string twenty = "12345678901234567890";
    write_file("slotrec1.dat", repeat("old", 100));
    // An empty line makes an empty record. The text of 21 characters leaves no room for the
    // closing NUL, so it is refused and takes no slot, and the next text becomes record 3. The
    // 2100 old bytes must be gone.
    const Result written = shell("slotrec1", "hello\r\n\n" + twenty + "1\n" + twenty + "\n");
    EXPECT_EQ(written.status, 0);
    EXPECT_EQ(written.out, "File opened SUCCESSFULLY \n"
                           "Record written successfully\n"
                           "Record written successfully\n"
                           "Data too long ...: 123456789012345678901\n"
                           "Record written successfully\n"
                           "File closed successfully 3 records written\n");
    EXPECT_EQ(read_file("slotrec1.dat"), record("hello") + record("") + record(twenty));

    // Blanks before a number and letters after it are accepted, so " 1st" reads record 1. 65537
    // must not wrap round to 1 in 16 bits. The offset for 400000000000000000, at 21 bytes a
    // record, still just fits a signed 64-bit number, while thirty nines do not. The last 3 shows
    // that a failed read does not spoil later ones, and the closing count takes in only the five
    // that succeeded.
    const Result read = shell("slotrec2", "3\n4\n 1st\n1\n2\n-4\nx\n65537\n400000000000000000\n" +
                                              repeat("9", 30) + "\n3\n");
    EXPECT_EQ(read.status, 0);
    EXPECT_EQ(read.out, "File opened SUCCESSFULLY \n"
                        "Record read successfully: 12345678901234567890\n"
                        "Error reading record: 4\n"
                        "Record read successfully: hello\n"
                        "Record read successfully: hello\n"
                        "Record read successfully: \n"
                        "Invalid record number: -4\n"
                        "Invalid record number: x\n"
                        "Error reading record: 65537\n"
                        "Error reading record: 400000000000000000\n"
                        "Error reading record: 999999999999999999999999999999\n"
                        "Record read successfully: 12345678901234567890\n"
                        "File closed successfully 5 records written\n");
}

TEST_F(Filter, FarRecordsAndDamagedOnes)
{
    // Record 40000 starts at byte 39999 * 21 = 839979, so neither number nor offset fits 16 bits.
    // It has no NUL in its 21 bytes, and reading must stop at the slot's end. The five bytes of
    // "stump" are not a whole record.
    write_file("slotrec1.dat", repeat(record(""), 39999) + repeat("x", 21) + "stump");
    EXPECT_THAT(shell("slotrec2", "40000\n40001\n").out,
                HasSubstr(": " + repeat("x", 21) + "\nError reading record: 40001\n"));
}

TEST_F(Filter, RecordFailuresEndInStatusOne)
{
    // The links give files that open but then fail: /dev/full on writing, and /proc/self/mem on
    // reading at its start. A directory as standard input opens as well and fails on the first
    // read.
    const std::pair<const char*, const char*> cases[] = {
        {"slotrec2", "File open ERROR \n"},
        {"mkdir slotrec1.dat; slotrec1", "File open ERROR \n"},
        {"ln -s /dev/full slotrec1.dat; slotrec1",
         "File opened SUCCESSFULLY \nError writing record: 1\n"},
        {"ln -s /proc/self/mem slotrec1.dat; slotrec2",
         "File opened SUCCESSFULLY \nError reading record: 1\n"},
        {"slotrec1 < .", "File opened SUCCESSFULLY \n"},
    };
    for (const auto& [command, out] : cases) {
        // Each command needs a fresh start, since the one before may have left a directory or a
        // link under this name.
        const Result result = shell("rm -rf slotrec1.dat; "s + command, "1\n");
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.out, out) << command;
        // A failed opening is told on standard output alone, while the other failures also write
        // to the error stream.
        EXPECT_EQ(result.err.empty(), result.out == "File open ERROR \n") << command;
    }
}

TEST_F(Filter, TheWriterDoesNotEmptyItsOwnInput)
{
    write_file("slotrec1.dat", record("kept"));
    // The shell has the file open as input before the program starts. Opening it for writing would
    // destroy the records, so the opening has to fail.
    const Result result = shell("slotrec1 <slotrec1.dat");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "File open ERROR \n");
    EXPECT_EQ(read_file("slotrec1.dat"), record("kept"));
}

TEST_F(Filter, CustomerReport)
{
    // Ann becomes record 1 and Bob record 2, so customer 2 is looked up as Bob.
    shell("slotrec1", "Ann\nBob\n");
    // A change in the first field ends a customer: totals are printed and a new heading follows.
    // The record is looked up after each sale with the whole input line as its number, as the
    // message for customer x shows. The last line counts the two lookups that succeeded.
    const Result result = shell("custbrk", "2 10 nut 2 1.5\n2 11 bolt 1 4\nx 12 pin 10 0.5\n");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, cleared + customer_heading(1) +
                              "\n-------Customer 2---------\n\n"
                              "2     10    nut                   2.00    1.50    3.00\n"
                              "Record read successfully: Bob\n"
                              "2     11    bolt                  1.00    4.00    4.00\n"
                              "Record read successfully: Bob\n\n" +
                              rule +
                              "Total for 2                    3.00            7.00\n\n\n"
                              "\n-------Customer x---------\n\n"
                              "x     12    pin                  10.00    0.50    5.00\n"
                              "Invalid record number: x 12 pin 10 0.5\n\n" +
                              rule + "Total for x                   10.00            5.00\n\n\n\n" +
                              rule +
                              "Total QTY and VALUE              13.00           12.00\n"
                              "ITEMS=3\n\n"
                              "File closed successfully 2 records written\n");
}

TEST_F(Filter, APageNamesTheCustomerThatItOpensWith)
{
    // A page starts with 8 lines, a sale takes 2 and a totals block 5.
    const auto sales = [](int count) { return repeat("1 1 x 1 1\n", count); };
    const std::string continued = "\n-------Customer 1---------continued\n\n";
    // 24 sales bring a page to 8 + 24 * 2 = 56 lines, so a 25th opens page 2 under "continued",
    // and so do the totals if the customer changes there. 21 sales and the totals make exactly 8 +
    // 42 + 5 = 55, so the next page opens with the new customer, or with the grand totals if
    // nothing follows.
    const std::pair<std::string, std::string> cases[] = {
        {sales(25), continued + "1     1     x"},
        {sales(24) + "2 1 x 1 1\n", continued + "\n" + rule + "Total for 1 "},
        {sales(21) + "2 1 x 1 1\n", "\n-------Customer 2---------\n\n2     1     x"},
        {sales(21), "\n" + rule + "Total QTY and VALUE"},
    };
    for (const auto& [input, opening] : cases) {
        EXPECT_THAT(shell("custbrk", input).out, HasSubstr(customer_heading(2) + opening));
    }
    // Without input there is no customer block, but the heading and the closing rule still appear.
    EXPECT_THAT(shell("custbrk").out, StartsWith(cleared + customer_heading(1) + "\n" + rule));
}

TEST_F(Filter, OddKeysAndAMissingRecordFile)
{
    // The missing record file makes the status 1, but the report is still completed. The line
    // "short" has too few fields to be a sale, yet it starts a customer of its own with a total of
    // 0.00 and is not counted in ITEMS.
    const Result result = shell("custbrk", "7 1 x 1 1\nshort\n~~~~~ 1 x 2 3\n");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "File open ERROR \n");
    EXPECT_THAT(result.out, HasSubstr("1.00\nError reading record: 7\n"));
    EXPECT_THAT(result.out, HasSubstr("Total for short                    0.00"));
    EXPECT_THAT(result.out, HasSubstr("Total for ~~~~~                    2.00            6.00"));
    EXPECT_THAT(result.out, EndsWith("3.00            7.00\nITEMS=2\n\n\n"));
}

TEST(SentenceChecker, CapitalisesOrRefuses)
{
    // The first letter of a sentence becomes a capital and the others small. A digit can open a
    // sentence too, so "1ST" becomes "1st". Periods with a blank between them count as adjacent,
    // but a tab between them keeps them apart. No period is needed at the end.
    const std::tuple<std::string, int, std::string> cases[] = {
        {"  nO pERIOD", 0, "  No period"},
        {"a.\t.b. 1ST", 0, "A.\t.B. 1st"},
        {repeat("ab.", 85), 0, repeat("Ab.", 85)},
        {" \t", 1, "ERROR - nothing in text:  \t"},
        {"\t.a", 1, "ERROR - first character is a peroid: \t.a"},
        {"oNE. .two", 1, "ERROR - adjacent periods in text: oNE. .two"},
    };
    for (const auto& [text, result, output] : cases) {
        // The buffer starts out unset for each case, so process must write a complete, terminated
        // text on refusal too, when the message stands in front of the input.
        char d[output_size];
        EXPECT_EQ(process(d, text.c_str()), result) << text;
        EXPECT_EQ(d, output);
    }
}

TEST_F(Filter, CapcheckShowsItsSentenceAndEchoesOneLine)
{
    // The 0 is the checker's result for success. The sentence is shown again after its corrected
    // form to show that the source is unchanged. Of the input, only the first line is echoed,
    // without its line feed.
    EXPECT_EQ(shell("capcheck", "abc\nnot this\n").out, "QUESTION\n"
                                                        "this.is. A.  TEST.   WHOOPEE.\n"
                                                        "\n0\n"
                                                        "This.Is. A.  Test.   Whoopee.\n"
                                                        "this.is. A.  TEST.   WHOOPEE.\n"
                                                        "\nPress enter to continue...\nabc");
}

} // namespace
