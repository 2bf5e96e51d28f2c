// Conversions and random numbers.
#include "platform/numbers.h"
#include "platform/random.h"

#include <gtest/gtest.h>
#include <set>

namespace {

// Some texts give different values by conversion: "-007e2" is -700 as a real but -7 as an integer,
// which stops at the e. "nan", "-info" and "0x10" are there because strtod would read them as more
// than a plain decimal.
TEST(Numbers, ConversionsAreDecimalAndKeepTheValue)
{
    const struct {
        const char* text;
        double real;
        std::int64_t integer;
        const char* shown;
    } cases[] = {
        {" \t+12.5kg", 12.5, 12, "12"},
        {"-007e2", -700, -7, "-7"},
        {".5", 0.5, 0, "0"},
        {"3e", 3, 3, "3"},
        {"-0.9", -0.9, 0, "0"},
        {"65537", 65537, 65537, "65537"},
        {"nan", 0, 0, "0"},
        {"-info", 0, 0, "0"},
        {"0x10", 0, 0, "0"},
        {"+-1", 0, 0, "0"},
        {"", 0, 0, "0"},
        {"1e-999", 0, 1, "1"},
        {"-100000000000000000000", -1e20, INT64_MIN, "-100000000000000000000"},
    };
    for (const auto& [text, real, integer, shown] : cases) {
        // The longest text shown takes 23 bytes with its terminator.
        char buffer[32];
        integer_text(buffer, text);
        EXPECT_EQ(to_real(text), real) << text;
        // An integer out of range is clamped to INT64_MIN, while integer_text keeps all the
        // digits.
        EXPECT_EQ(to_integer(text), integer) << text;
        EXPECT_STREQ(buffer, shown) << text;
    }
}

TEST(Numbers, AWordMustBeWhollyANumberThatFits)
{
    // The flags stand for std::int16_t, float and double. 32768 is one too many for the first and
    // 1e39 too large for a float, but 1e-60, too small for one, is still accepted.
    const struct {
        const char* word;
        bool whole, single, real;
    } cases[] = {
        {"-32768", true, true, true}, {"+32767", true, true, true}, {"32768", false, true, true},
        {"2.5", false, true, true},   {"1e39", false, false, true}, {"1e309", false, false, false},
        {"1e-60", false, true, true}, {"12x", false, false, false}, {".", false, false, false},
        {"-", false, false, false},   {"inf", false, false, false}, {"", false, false, false},
    };
    for (const auto& [word, whole, single, real] : cases) {
        // No word here parses to 7, so a 7 that is still there afterwards shows that a refused
        // word left the variable alone.
        std::int16_t small = 7;
        float hours = 7;
        double price = 7;
        EXPECT_EQ(parse_number(word, small), whole) << word;
        EXPECT_EQ(parse_number(word, hours), single) << word;
        EXPECT_EQ(parse_number(word, price), real) << word;
        EXPECT_EQ(small != 7, whole) << word;
    }
}

TEST(Random, SeedingBeforeEveryDrawStillGivesEveryValue)
{
    std::set<int> seen;
    int repeats = 0;
    // No draw equals -1, so the first one cannot count as a repeat.
    for (int count = 0, last = -1; count < 2200; ++count) {
        randomize();
        const int draw = random(22);
        repeats += draw == last ? 1 : 0;
        seen.insert(last = draw);
    }
    // With 22 different integers, a least of 0 and a greatest of 21, the set must be exactly 0 to
    // 21.
    EXPECT_EQ(seen.size(), 22);
    EXPECT_EQ(*seen.begin(), 0);
    EXPECT_EQ(*seen.rbegin(), 21);
    EXPECT_LT(repeats, 200); // 100 are to be expected, give or take 10
}

} // namespace
