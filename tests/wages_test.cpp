// The three wage calculators.
#include "tests/support/sandbox.h"

namespace {

using Wages = Sandbox;

const std::string employee = "A-001\nAnn\nLee\n";

TEST_F(Wages, TheMenuEndsAtAnyKeyButOne)
{
    // The first key chooses a run, "0\n" asks for no employees, so the menu returns at once, and x
    // leaves it.
    const Play played = play("wagecalc3", "10\nx");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.with("How many").row(15),
              "         How many times do you want to run the program ? :");
    EXPECT_EQ(played.last_wait().cursor, (platform::Position{40, 10}));
    EXPECT_EQ(played.moments.back().text, repeat("\n", 9) +
                                              "                   Enter in a number :\n"
                                              "                        1. Run Pay Roll Program\n"
                                              "                        2. Exit\n");
}

TEST_F(Wages, ThirdVersion)
{
    // The ID is cut to the five characters its field holds, and the rest of that line must not
    // reach a later answer.
    const Play played = play("wagecalc3", "11\nA-001 and more\nAnn\nLee\n3\n40\n25.50\n");
    // Items count from 0 and the number is written before each prompt: the ID is 0, the first name
    // 1, and 6 shows after the rate.
    EXPECT_THAT(played.with("First name").row(25), "Data item # 1");
    // Parentheses make ten entries of 200; braces would make two, 10 and 200.
    EXPECT_EQ(played.pauses(), std::vector(10, 200));
    // Each pause comes before its dot, so the tenth shows nine dots; the last dot is erased
    // without a pause.
    EXPECT_EQ(played.with("Scanning.........").row(14), repeat(" ", 24) + "Scanning.........");
    // 40 * 25.50 is 1020, above 800, and three dependents make the rate 0.35. The total is 357 +
    // 25 * 3 + 5.10 + 10.20 = 447.30.
    EXPECT_EQ(played.last_wait().text, screen(R"(

                                  PAY ROLL                           1 of 1




   Please enter in the following
               Employee ID code (A-001) : A-001
                    First name (max 15) : Ann
                     Last name (max 20) : Lee
               The number of dependents : 3
        Number of hours worked (week) ? : 40
                        Rate per hour ? : 25.50






 Gross Pay   Tax Rate    Deduction for Tax Purposes            Net Pay
 ---------   --------    --------------------------            -------
                        Tax    RESP   EI    CPP    Total
  1020.00     0.35     357.00  75.00  5.10  10.20  447.30      572.70

Data item # 6                                    PROGRAM COMPLETE
)"));
}

TEST_F(Wages, TheBoundsBelongToTheMiddleBracket)
{
    // In the last row 25 * 2000 gives 50000.00, eight characters from column 32, and the next
    // amount, 0.00 at column 39, overwrites its last digit.
    const std::pair<const char*, const char*> cases[] = {
        // dependents and gross pay; the row of results
        {"2\n299.99", "299.99      0.20"},
        {"2\n300", "300.00      0.30"},
        {"2\n800", "800.00      0.30"},
        {"-1\n800.01", "800.01      0.40"},
        {"3\n299.99", "299.99      0.15"},
        {"3\n300", "300.00      0.25"},
        {"3\n800", "800.00      0.25"},
        {"3\n800.01", "800.01      0.35"},
        {"20\n100", "100.00      0.15     15.00   500.00 0.50  1.00   516.50      -416.50"},
        {"2000\n0", "0.00        0.15     0.00    50000.00.00  0.00   50000.00    -50000.00"},
    };
    for (const auto& [answers, row] : cases) {
        // The answers end in the hours, and the 1 on the same line is the rate, so gross pay
        // equals the hours.
        EXPECT_THAT(play("wagecalc3", "11\n" + employee + answers + " 1\n").last_wait().row(23),
                    StartsWith("  "s + row));
    }
}

TEST_F(Wages, SecondVersionRunsASeries)
{
    // The 9 behind the dependents must be dropped, or it would be read as the hours. The blank
    // before the second employee is the key that leaves the first result.
    const Play played =
        play("wagecalc2", "12\n" + employee + "3 9\n40\n10 9\n " + employee + "2\n40\n10\n");
    // Three dependents make the rate 0.25, which leaves 300 of 400; the second employee's two make
    // it 0.35, which leaves 260.
    EXPECT_THAT(played.with("COMPLETE").text, HasSubstr("Net pay        $  300.00"));
    EXPECT_EQ(played.last_wait().text, screen(R"(

                                  PAY ROLL                           2 of 2




   Please enter in the following
               Employee ID code (A-001) : A-001
                    First name (max 15) : Ann
                     Last name (max 20) : Lee
               The number of dependents : 2
        Number of hours worked (week) ? : 40
                        Rate per hour ? : 10

                   Ann Lee  A-001
                   Gross pay      $  400.00
                   Tax deduction  $  140.00
                   Net pay        $  260.00

                   PROGRAM COMPLETE




Data item # 6
)"));
}

TEST_F(Wages, FirstVersionWarnsAboveAThousand)
{
    // The blank leaves the first result and the 1 after it chooses another run, since this version
    // asks for no count.
    const Play played = play("wagecalc1", "1" + employee + "40\n25\n 1" + employee + "40\n30\n");
    // 40 * 25 is exactly 1000, not above it, so rows 17 and 18 stay empty.
    EXPECT_THAT(played.with("COMPLETE").text, HasSubstr("is $1000.00\n\n\n"));
    EXPECT_EQ(played.last_wait().text, screen(R"(

                                  PAY ROLL




   Please enter in the following

               Employee ID code (A-001) : A-001
                    First name (max 15) : Ann
                     Last name (max 20) : Lee
        Number of hours worked (week) ? : 40
                        Rate per hour ? : 30

                   Ann Lee  A-001
                   Your gross pay is $1200.00
                        Ann, better watch out for high taxes.

                   PROGRAM COMPLETE
)"));
}

} // namespace
