// The checks of numeric strings, and their test program.
#include "tests/support/sandbox.h"
#include "validate/validation.h"

namespace {

// Neither check asks for a digit, so "" passes both and "-" passes the signed one: without its
// sign nothing is left to refuse. Only one sign is dropped, so "--1" still holds a non-digit.
TEST(Validation, Integers)
{
    const std::tuple<const char*, int, int> cases[] = {
        // text, unsigned, signed
        {"", 0, 0},       {"007", 0, 0},  {"12a", 11, 11}, {" 1", 11, 11},
        {"\xB2", 11, 11}, {"-12", 11, 0}, {"+12", 11, 0},  {"-", 11, 0},
        {"--1", 11, 11},  {"1-", 11, 11}, {"- 1", 11, 11}, {"1.0", 11, 11},
    };
    for (const auto& [text, as_unsigned, as_signed] : cases) {
        EXPECT_EQ(valunum(text), as_unsigned) << text;
        EXPECT_EQ(valsnum(text), as_signed) << text;
    }
}

TEST(Validation, Decimals)
{
    // Each limit counts the digits on its own side of the point: "100.05" has three before it
    // where two are allowed. With `whole` 0, "-" fails for want of a point, while 5 lets it pass.
    const std::tuple<const char*, int, int, int> cases[] = {
        // text, whole, decs, result
        {"-10.05", 2, 2, 0}, {"100.05", 2, 2, 11}, {"10.005", 2, 2, 11}, {"12", 5, 0, 0},
        {"+3.", 5, 0, 0},    {"3.1", 5, 0, 11},    {"1.2.3", 5, 5, 11},  {"1a.5", 5, 5, 11},
        {"-.5", 0, 5, 0},    {"1.5", 0, 5, 11},    {"-", 0, 5, 11},      {"-", 5, 5, 0},
    };
    for (const auto& [text, whole, decs, result] : cases) {
        EXPECT_EQ(valsdec(text, whole, decs), result) << text << ' ' << whole << ' ' << decs;
    }
}

TEST_F(Sandbox, NumcheckShowsItsResultAndPauses)
{
    EXPECT_EQ(shell("numcheck").out,
              repeat("\n", 24) + "\nerr = 0, s = -10.0\nPress enter to continue...\n");
}

} // namespace
