// The heartbeat calculators, the sample menu and the tables of character codes.
#include "tests/support/sandbox.h"

namespace {

using Exercises = Sandbox;

TEST_F(Exercises, Heartbeats)
{
    // The count follows from 80 beats a minute, or 115200 a day, with years of 365 days and months
    // of 30. 30 * 42048000 + 6 * 3456000 = 1282176000.
    const Play played = play("pulse", "30\n6\nx");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.moments.back().text, screen(R"(

                How old are you ?: 30

                How many months has it been
                since your last birthday? : 6


        Your heart has more than 1282176000 times so far!

                Lots more beats in this ticker!!x
)"));

    // The remark changes between 40 and 41. At 103 years the count first passes 4294967295, the
    // largest unsigned 32-bit number. A negative age, a word and a number beyond 16 bits count as
    // 0: 65537 must not wrap round to 1, and the 5 behind "old" must not be taken as months, which
    // would give 17280000.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"40 0\n", "than 1681920000 times", "Lots more beats"},
        {"41 0\n", "than 1723968000 times", "Sure hope you're HEARTSMART!!"},
        {"103 0\n", "than 4330944000 times", "Sure hope"},
        {"-1 0\n", "than 0 times", "Lots more beats"},
        {"old 5\n", "than 0 times", "Lots more beats"},
        {"65537 0\n", "than 0 times", "Lots more beats"},
    };
    for (const auto& [keys, count, remark] : cases) {
        EXPECT_THAT(play("pulse", keys).last_wait().text,
                    testing::AllOf(HasSubstr(count), HasSubstr(remark)));
    }
}

TEST_F(Exercises, TheSecondHeartbeatCalculatorCountsDaysAndFlashes)
{
    const Play played = play("pulse2", "30\n6\n15\nx");
    EXPECT_EQ(played.last_wait().row(6), "                How old are you ?: 30");
    EXPECT_EQ(played.last_wait().row(11), "                What is day is it today? : 15");
    // The fifteen days add 15 * 115200 = 1728000 to the 1282176000 of the first calculator.
    EXPECT_THAT(played.last_wait().text, HasSubstr("than 1283904000 times"));
    EXPECT_EQ(played.with("BYE").text, repeat("\n", 8) + repeat(" ", 32) + "BYE BYE!!\n");
    // The parentheses matter: this is a vector of twenty elements, each 200. Braces would make one
    // with the two elements 20 and 200.
    EXPECT_EQ(played.pauses(), std::vector(20, 200));
    EXPECT_EQ(played.moments.back().text, "");
}

TEST_F(Exercises, TheMenuTakesOneNumberATurn)
{
    // Each dot is the key that leaves a message. The 3 left over from the first line is the next
    // turn's choice, so two dots follow before 1 is typed. The word "what" spoils its whole line,
    // and the 1 behind it is not used.
    const Play played = play("menudemo", "2 3\n..1\n.4\n.what 1\n.0\n");
    EXPECT_EQ(played.status, 0);
    std::string messages;
    for (const Moment& moment : played.moments) {
        // A moment with neither row filled adds nothing. The texts start behind a margin of 25
        // columns, and substr would throw if a row were shorter than that.
        const std::string message = moment.row(16) + moment.row(20);
        messages += message.empty() ? "" : message.substr(25) + ';';
    }
    EXPECT_EQ(messages, "    Example B routine;    Example C routine;    Example A routine;"
                        "Press any key to continue;Press any key to continue;");
    EXPECT_EQ(played.with("Invalid").row(15), repeat(" ", 25) + "Invalid choice - try again");
    EXPECT_EQ(played.moments.back().text, screen(R"(
                         **************************
                         * Sample of Menu Program *
                         **************************

                         Select one of the following

                             1 Sample item A
                             2 Sample item B
                             3 Sample item C





                         Enter your choice: 0







                                  D O N E !!
)"));
}

TEST_F(Exercises, CodeTables)
{
    // Columns run downwards with 23 codes each, from row 3 to row 25, so neighbours in a row
    // differ by 23: 9, 32, 55, 78, 101. In codechartx a page holds 5 * 23 = 115 codes, which puts
    // 230 at the top of page 3 and 232 in its row 5. Codes that would move the cursor, such as 9
    // and 10, appear as a word or a blank.
    const std::tuple<const char*, std::size_t, int, const char*> cases[] = {
        // program, page, row
        // clang-format off
        {"codechartx", 1, 1,
         "   │ Dec Hex Sym │ Dec Hex Sym │ Dec Hex Sym │ Dec Hex Sym │ Dec Hex Sym │"},
        {"codechartx", 1, 2,
         "   ├─────────────┼─────────────┼─────────────┼─────────────┼─────────────┤"},
        {"codechartx", 1, 12,
         "   │ 9   9   TAB │ 32   20     │ 55   37   7 │ 78   4e   N │ 101   65   e│"},
        {"codechartx", 1, 13,
         "   │ 10   a      │ 33   21   ! │ 56   38   8 │ 79   4f   O │ 102   66   f│"},
        {"codechartx", 2, 25,
         "   │ 137  89  ë  │ 160  a0  á  │ 183  b7  ╖  │ 206  ce  ╬  │ 229  e5  σ  │"},
        {"codechartx", 3, 5,
         "   │ 232  e8  Φ  │ 255  ff     │             │             │             │"},
        {"codechartx", 3, 25,
         "   │ 252  fc  ⁿ  │             │             │             │             │"},
        {"codechart2", 1, 1,
         "│Dec Sym │ Dec Sym │ Dec Sym │ Dec Sym │ Dec Sym │ Dec Sym │ Dec Sym │ Dec Sym │"},
        {"codechart2", 1, 2,
         "├────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┼─────────┤"},
        {"codechart2", 1, 10,
         "│        │  30  \x1E  │  53  5  │  76  L  │  99  c  │  122  z │  145  æ │  168  ¿ │"},
        {"codechart2", 2, 3,
         "│        │ 184  ╕  │ 207  ╧  │ 253  ²  │         │         │         │         │"},
        {"codechart2", 2, 25,
         "│        │ 206  ╬  │ 229  σ  │         │         │         │         │"},
        {"codechart", 1, 1,
         "Decimal Symbol  Decimal Symbol  Decimal Symbol  Decimal Symbol  Decimal Symbol"},
        {"codechart", 1, 2,
         "────────────────────────────────────────────────────────────────────────────────"},
        {"codechart", 1, 25,
         "   54     6        77     M        100     d       123     {       146     Æ"},
        // clang-format on
    };
    for (const auto& [program, page, row, text] : cases) {
        // Pages count from 1 and moments from 0. at() throws if the program showed fewer pages
        // than expected.
        EXPECT_EQ(play(program, "...").moments.at(page - 1).row(row), text) << program;
    }
    // With no key typed, the first page must already be complete. Code 7 is shown as a word and
    // not drawn.
    EXPECT_THAT(play("codechartx", "").moments.front().row(10), StartsWith("   │ 7   7  Beep │"));
}

TEST_F(Exercises, TheFramesOfTheCodeTablesStayWhole)
{
    // In codechartx, 3 pages of 25 rows less the 3 ruled lines, which begin with another
    // character, leave 72. The dot in the pattern has to match a character and not a byte, so grep
    // needs a UTF-8 locale here.
    const std::pair<const char*, const char*> cases[] = {
        {"codechartx | grep -cE '^   (│.{13}){5}│$'", "72\n"},
        {"codechart2 | grep -cE '^│.{8}(│.{9}){7}│$'", "46\n"},
    };
    for (const auto& [command, rows] : cases) {
        EXPECT_EQ(shell(command).out, rows) << command;
    }
}

} // namespace
