// The console's model, the keyboard's decoding, and the display for redirected output.
#include "platform/host/keyboard.h"
#include "tests/support/sandbox.h"

#include <fcntl.h>

namespace {

using platform::Position;
using Rows = std::vector<std::string>;
using Console = Sandbox;

// Positions are column first, counted from 1. A tab moves without erasing, so "abc\r\tX" keeps abc
// and puts X in column 9. The 80th character moves the cursor to the next row at once. 73
// characters and a tab reach column 81, which becomes column 1 of row 2.
TEST(Screen, ActsOnFiveCodesAndDrawsTheRest)
{
    const std::string full(80, 'x');
    const struct {
        std::string written;
        Rows rows;
        Position cursor;
    } cases[] = {
        {"ab\ncd\rX", {"ab", "Xd"}, {2, 2}},
        {"abc\r\tX\a", {"abc     X"}, {10, 1}},
        {"ab\b\b\bX", {"Xb"}, {2, 1}},
        {"\0\xFF\x1B\f"s, {"  \x1B\f"}, {5, 1}},
        {full, {full}, {1, 2}},
        {full.substr(7) + "\ty", {full.substr(7), "y"}, {2, 2}},
        {"gone\nkept" + repeat("\n", 24), {"kept"}, {1, 25}},
    };
    for (const auto& [written, rows, cursor] : cases) {
        platform::Screen screen;
        for (const char code : written) {
            screen.put(code);
        }
        // Each position lies one step past a different edge of the 80 by 25 screen. The cursor is
        // compared afterwards, so a move that was clamped instead of ignored would show.
        for (const Position off : {Position{0, 1}, {81, 1}, {1, 0}, {1, 26}}) {
            screen.move_cursor(off);
        }
        EXPECT_EQ(screen.text(), rows) << written;
        EXPECT_EQ(screen.cursor(), cursor) << written;
    }
}

// An extended key becomes NUL and a second code. UTF-8 becomes code page 437, with "?" for a
// character it lacks, while a byte that is not valid UTF-8 passes unchanged. An unknown escape
// sequence vanishes, but a lone ESC stays a key. The two bytes of the é behind 255 letters lie on
// either side of a 256-byte boundary.
TEST_F(Console, BytesBecomeKeys)
{
    const std::pair<std::string, std::string> cases[] = {
        {"a\r\nb\n\x7F", "a\rb\r\b"},
        {"é░€\xE1!", "\x82\xB0?\xE1!"},
        {"\x1B[A\x1BOD\x1B[1;5C\x1B[3~", "\0H\0K\0M\0S"s},
        {"\x1BOP\x1B[[E\x1B[21~\x1B[24~", "\0;\0?\0D\0\x86"s},
        {"\x1Bx\x1B[99~\x1B", "\x1Bx\x1B"},
        {repeat("x", 255) + "é", repeat("x", 255) + "\x82"},
        {"ab\x1Agone", "ab"},
    };
    for (const auto& [bytes, expected] : cases) {
        write_file("keys", bytes);
        const int descriptor = open("keys", O_RDONLY);
        platform::Keyboard keyboard(descriptor);
        platform::KeyQueue keys;
        while (keyboard.read_keys(keys, std::nullopt) == platform::KeyboardState::open) {
        }
        close(descriptor);
        EXPECT_EQ(std::string(keys.begin(), keys.end()), expected);
    }
}

TEST_F(Console, LineInputEchoesAndEditsAndSkipsExtendedKeys)
{
    // The first backspace finds nothing to delete, the second removes the 9, and NUL with H is
    // skipped as a pair, which leaves 30.
    const Play played = play("pulse", "\b39\b\0H0"s);
    EXPECT_EQ(played.last_wait().text, "\n                How old are you ?: 30\n");
    EXPECT_EQ(played.last_wait().cursor, (Position{38, 2}));
}

TEST_F(Console, AnExtendedKeyIsOneKeyWhereAnyWillDo)
{
    // Code 115 opens the second page. Two keys would have turned on to the third, which opens with
    // 230.
    EXPECT_THAT(play("codechartx", "\0H"s).last_wait().row(3), HasSubstr(" 115  73  s"));
}

TEST_F(Console, DiscardingDropsTheTypedLineButNotTheKeysBehindIt)
{
    // The 7 is dropped. The description, typed ahead on the next line, is not.
    EXPECT_THAT(shell("ordering", "1 7\nbolt\n2 3\n999\n").out, HasSubstr("    1 7    bolt     "));
}

TEST_F(Console, RedirectedOutputGetsEachScreenAsPlainLines)
{
    const Result pages = shell("codechartx");
    EXPECT_EQ(pages.status, 0);
    EXPECT_EQ(std::ranges::count(pages.out, '\n'), 3 * 25);
    EXPECT_THAT(pages.out, HasSubstr("│ 27   1b   ← │ 50   32   2 │"));
    // Code 27 is on the chart, drawn as an arrow, so no ESC byte may remain.
    EXPECT_THAT(pages.out, Not(HasSubstr("\x1B")));
    EXPECT_THAT(shell("LC_ALL=C codechartx").out, HasSubstr("| 27   1b   < | 50   32   2 |"));

    // Thirty empty lines push the question off the top. The last line has no line feed.
    EXPECT_THAT(shell("pulse", repeat("\n", 30) + "1\n0").out,
                StartsWith("\n                How old are you ?:\n" + repeat("\n", 29) + "1\n"));
}

} // namespace
