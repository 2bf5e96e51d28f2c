// The order form, the grade form, and the input of fields that all forms share.
#include "tests/support/sandbox.h"

namespace {

using Forms = Sandbox;

const std::string one_item = "7\nwidget\n2\n10.00\n999\n";
// There is no newline after the nine digits: the number is complete with the ninth, so the tests
// append the next answer directly.
const std::string student = "Ann\nLee\n123456789";

TEST_F(Forms, AnOrder)
{
    const Play played = play("ordering", one_item);
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.moments.front().row(22),
              "                   Enter a 999 Code to End the Transaction");
    // Both taxes are taken on the subtotal of 2 x 10.00: 8 percent is 1.60 and 7 percent is 1.40,
    // which makes 23.00. The last wait is compared because the moment after it is already a
    // cleared screen.
    EXPECT_EQ(played.last_wait().text, screen(R"(
                         *--------------------------*
                         * Zavaduv Oravodudora Ltd. *
                         *--------------------------*

    Code   Description                 Quantity  Price        Total
    ====   ===========                 ========  =====        =====
    7      widget                      2         10.00         20.00
================================================================================

                                            Subtotal    :      20.00
    *-------- THANX -------*                PST         :       1.60
    * for shopping REDIRUD *                GST     :       1.40
    *----------------------*                Amount Due  :      23.00









                        Number of Items Processed: 1
)"));
    EXPECT_EQ(played.moments.back().text, "");
}

TEST_F(Forms, FromTheTenthItemOnTheRowsScroll)
{
    // Rows 7 to 15 hold nine items, so the first one shown is items - 8: 30 items leave code 22 on
    // top. The blank in the expected text keeps "1 " from matching 10.
    for (const auto& [items, first_shown] : {std::pair{9, "1 "}, {10, "2 "}, {30, "22 "}}) {
        std::string keys;
        for (int code = 1; code <= items; ++code) {
            keys += std::to_string(code) + "\nnut\n1\n100\n";
        }
        const Moment summary = play("ordering", keys + "999\n").last_wait();
        EXPECT_THAT(summary.row(6), StartsWith("    ====   ==========="));
        EXPECT_THAT(summary.row(7), StartsWith("    "s + first_shown));
        EXPECT_THAT(summary.row(15), StartsWith("    " + std::to_string(items)));
        EXPECT_EQ(summary.row(16), repeat("=", 80));
        // One nut costs 100 and the taxes add 8 and 7, hence 115 for an item and 3450.00 for
        // thirty.
        EXPECT_THAT(summary.row(21), EndsWith(" " + std::to_string(items * 115) + ".00"));
        EXPECT_THAT(summary.row(23), EndsWith("Processed: " + std::to_string(items)));
    }
}

TEST_F(Forms, ARefusedAnswerIsWipedAndExplained)
{
    // The row is what must remain once the refused answer is wiped, and the column is where the
    // cursor waits again: 40 for the quantity, 50 for the price. 32768 is one more than a signed
    // 16-bit number holds. A blank separates answers typed on one line, but the 5 behind the
    // refused 1x must not become the price.
    const struct {
        const char* keys;
        const char* row;
        int column;
        const char* reason;
    } cases[] = {
        {"2.5\n", "    7      widget", 40, "Enter a whole number."},
        {"32768\n\n", "    7      widget", 40, "Enter a whole number."},
        {"2\n1x 5\n", "    7      widget                      2", 50, "Enter a number."},
        {"2 x and more\n", "    7      widget                      2", 50, "Enter a number."},
    };
    for (const auto& [keys, row, column, reason] : cases) {
        const Moment asked = play("ordering", "7\nwidget\n"s + keys).last_wait();
        EXPECT_EQ(asked.row(7), row) << keys;
        EXPECT_EQ(asked.cursor, (platform::Position{column, 7})) << keys;
        EXPECT_EQ(asked.row(24), "That is incorrect. "s + reason);
    }
}

TEST_F(Forms, MistakesLeaveNoTrace)
{
    // The code gets a letter and an empty line, the quantity a number of 3000 digits, longer than
    // the whole screen, and the price nan, which common number parsers accept. The right answers
    // between them are those of one_item.
    const std::string mistakes = "x\n\n7\nwidget\n" + repeat("2", 3000) + "\n2\nnan\n10.00\n999\n";
    EXPECT_EQ(play("ordering", mistakes).last_wait().text,
              play("ordering", one_item).last_wait().text);
}

TEST_F(Forms, TypedAheadNumbersAreTakenAndALongDescriptionIsCut)
{
    // Two answers on one line stay where they were typed, so 1.5 stands in the quantity column.
    // The description keeps 20 of its 60 letters, and -3 x 1.5 gives -4.50.
    EXPECT_EQ(play("ordering", "-1\n" + repeat("d", 60) + "\n-3 1.5\n").last_wait().row(7),
              "    -1     dddddddddddddddddddd        -3 1.5                  -4.50");
}

TEST_F(Forms, AGradePointAverage)
{
    const Play played = play("markavg2", student + "2\nMATH101\n80\n3\nART\n70\n1\nxnBo\nNg\n");
    EXPECT_EQ(played.with("O.K.").text, screen(R"(

                             ***********************
                             * GRADE POINT AVERAGE *
                             ***********************

                             Ann Lee 123-456-789


              Course                             Weighted
         #     Code          Mark      Credits    Mark
         =    ======         ====      =======    ====
         1    MATH101         80        3         240
         2    ART             70        1         70

                             Totals     4         310

                   Your Grade Point Average is 77.50
                        Passing!...Keep up the good work.

        Do you want to quit?(Y/N)
        That is incorrect.

        Do you want to quit?(Y/N)
        O.K.
)"));
    EXPECT_THAT(played.pauses(), ElementsAre(500, 500));
    EXPECT_EQ(played.last_wait().text, screen(R"(

                             ***********************
                             * GRADE POINT AVERAGE *
                             ***********************





                 Enter in the following :
                   First Name Bo
                   Last Name  Ng
                 Student Number 123-456-789
)"));
}

TEST_F(Forms, Verdicts)
{
    // The verdict uses the average before rounding: (60 x 99 + 59) / 100 = 59.99 fails, and (79 x
    // 249 + 80) / 250 = 79.004 is shown as 79.00 but earns honours, which exactly 79 does not.
    // Nine subjects are cut to seven, whose 700000 points exceed 16 bits. Negative credits count,
    // 10 - 9 = 1, and a total of 0 credits must not be divided by.
    const std::tuple<std::string, const char*, const char*> cases[] = {
        {"2\na\n60 99\nb\n59 1\n", "is 59.99", "Failing!...Please see your coordinator."},
        {"1\na\n60 2\n", "is 60.00", "Passing!...Keep up the good work."},
        {"1\na\n79 2\n", "is 79.00", "Passing!...Keep up the good work."},
        {"2\na\n79 249\nb\n80 1\n", "is 79.00", "Congratulations!...You have Honours!"},
        {"9\n" + repeat("a\n100 1000\n", 7), "Totals     7000      700000", "is 100.00"},
        {"2\na\n50 10\nb\n50 -9\n", "Totals     1         50\n", "is 50.00"},
        {"1\na\n90 0\n", "No credits, so no average.\n\n        Do you", "Totals     0"},
        {"-3\n", "====\n\n\n\n                   No credits", "average.\n\n        Do you"},
    };
    // Each comes after another student, whose totals must not carry over.
    const std::string lead = student + "1\na\n1 1\nn" + student;
    for (const auto& [subjects, one, other] : cases) {
        // If the first student's mark and credit were kept, the 60.00 case would become 121 / 3 =
        // 40.33. The report still stands above the goodbye, so one picture holds both texts.
        const Play played = play("markavg2", lead + subjects + "y");
        EXPECT_EQ(played.status, 0);
        EXPECT_THAT(played.with("Bye Bye!").text, testing::AllOf(HasSubstr(one), HasSubstr(other)));
    }
}

} // namespace
