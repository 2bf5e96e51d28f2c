// The alpha edition, where it differs from the game, and its drawing routines.
#include "puzzle/drawing.h"
#include "tests/support/game_script.h"

#include <set>

namespace {

// Hides the base class's `play` with one that names the program, so that a test passes only its
// script of keys and draws.
class Alpha : public Sandbox {
protected:
    static Play play(const GameScript& script)
    {
        return Sandbox::play("spinalfa", script.keys, script.draws);
    }

    /// To Ann's first turn, at "AUTOMOBILE". A point is the key that ends a pause.
    static GameScript start() { return GameScript().type(".1\nAnn\n..").draw(0, 1).draw(2, 5); }

    // Changes the script that it is given and returns it, so that the letter typed next can be
    // chained on. The amount must be a multiple of 50, as the draw is a place on the wheel: 500 is
    // place 10. The last two places are words, so 1000 stands for the jackpot and 1050 for losing
    // a turn.
    static GameScript& spin(GameScript& script, int amount)
    {
        // Power 5 takes ten draws. These nine are for the values that only pass by; the tenth,
        // below, is the one that counts.
        script.draws.insert(script.draws.end(), 9, {1, 22});
        return script.type("1\n5\n.").draw(amount / 50, 22);
    }
};

// Covers a refused number of players, a number with text after it, names cut to ten and nine
// characters, and the draw of the third player to start. An empty line as the solution then loses
// the turn, which passes from player 3 round to player 1.
TEST_F(Alpha, TheStartAndThePlayers)
{
    const std::string names = "Bartholomew\nBob\nChristopher\n";
    const Play played =
        play(GameScript().type(".x\n.\n 3rd\n" + names + "..3\n\n.").draw(2, 3).draw(0, 5));
    EXPECT_EQ(played.moments.front().text, "\n\n\n                        ZARVOLO\n\n\n"
                                           "                        Alfa Vertion 1.3" +
                                               repeat("\n", 15) +
                                               "Any ties go to the lower number player.\n"
                                               "Hit any key to continue, when weighting.\n");
    EXPECT_THAT(played.with("incorrect!").text, EndsWith("(1 - 3)? x\nThat is incorrect!\n"));
    EXPECT_THAT(played.with("Lets").text, HasSubstr("\nENTER in you name player2.\nBob\n"));
    EXPECT_EQ(played.with("starts").text, "\nChristoph starts.\n");
    EXPECT_EQ(played.last_wait().row(2), "Bartholome's turn.");
}

TEST_F(Alpha, TheWheelIsAColumnOfValues)
{
    // This edition takes a power from 5 to 10, so the test tries 4 and 11 just outside the range,
    // and then 10.
    GameScript script = start().type("1\n4\n.11\n.10\n.");
    // Power 10 needs twenty draws: sixteen here and four below. Place 1 is 50 and place 19 is 950,
    // while 20, 21 and 0 are the words.
    for (int frame = 0; frame < 16; ++frame) {
        script.draw(1, 22);
    }
    const Play played = play(script.draw(20, 22).draw(21, 22).draw(19, 22).draw(0, 22));
    EXPECT_EQ(played.with("incorrect").text,
              "\nPower 5 - 10.\nHow much power would you like to spin the wheel? 4\n\n"
              "That is incorrect.\n");
    EXPECT_EQ(played.with("? 11\n\n").row(5), "That is incorrect.");
    EXPECT_EQ(played.last_wait().text,
              repeat("50\n", 16) + "JACKPOT\nLose a Turn\n950\nBANKRUPT\n\nBANKRUPT.\n");
}

TEST_F(Alpha, AnyOtherChoiceAsksToQuitAndARestartKeepsThePuzzle)
{
    GameScript script = start();
    // The choices "what", 7 and 0 all lead to the question about quitting; an empty answer and
    // "no" both go on with the game. The single T of the puzzle earned 500. Afterwards the score
    // is 0, yet the T is still on the board.
    const Play played = play(spin(script, 500).type("t\n.what\n\n.7\nno\n.0\ny\n."));
    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(played.with("Back to main menu.").text, HasSubstr("Your score is 500."));
    EXPECT_THAT(played.last_wait().text, StartsWith("\nAnn's turn.\nYour score is 0.\n  T\n"));
    EXPECT_THAT(played.last_wait().text,
                EndsWith("\nDo you really want to quit?\n(if No it sets scores to zero)\n"
                         "(hit enter to continue) y\n\nBye Bye!\n"));
}

// One player goes through a lost turn, a space given as a letter, three solved rounds and a won
// bonus round. The space is answered as already used.
TEST_F(Alpha, AWholeGame)
{
    GameScript script = start();
    spin(script, 1050).type(".");
    spin(script, 300).type(" \n.3\nautomobile\n...").draw(0, 4);
    // Two C's at 400 make 800, and the vowel costs 250, which leaves the 550 checked below.
    spin(script, 400).type("c\n.2\na\n.3\nback seat of a car\n...").draw(1, 4);
    // The bonus picks ignore the prompts on purpose: a vowel comes first, the third line is empty
    // and a consonant is given as the vowel. O, X and P appear, while the empty line uncovers
    // nothing.
    script.type("3\nneighbor\n.....").draw(3, 4).type("o\nx\n\np\nxylophone\n..");
    const Play played = play(script);

    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.with("LOSE A TURN.").row(12), "LOSE A TURN.");
    EXPECT_EQ(played.with("already been used").row(1), "Ann, your score is 0.");
    EXPECT_THAT(played.with("4 A's").text,
                StartsWith("\nAnn, your score is 550.\n  C            C\n"));
    EXPECT_EQ(played.with("a vowel :").text,
              "\n\nBONUS ROUND\n\nLetters picked are R, S, T, L, N, E.\n  L    NE\n"
              "Enter in three more letters and a vowel.\nEnter in the first letter : o\n"
              "Enter in the second letter : x\nEnter in the third letter :\nEnter in a vowel :\n");
    EXPECT_THAT(played.last_wait().text, HasSubstr("The puzzle is X LOP ONE\n"));
    // The rounds bring 250, 550 and 250, since a round solved with no money still pays 250. With
    // 2500 for the bonus word that makes 3550.
    EXPECT_THAT(played.last_wait().text,
                EndsWith("win!\n\n\n\nAnn final score is 3550.\nThanks for playing.\nBye Bye!\n"));
    // No pause is timed in this edition; all of them wait for a key.
    EXPECT_THAT(played.pauses(), ElementsAre());
    // Nothing is written to disk, not even after a won bonus round.
    EXPECT_TRUE(std::filesystem::is_empty("."));
}

TEST_F(Alpha, RoundsWonOnTheBoardAndTheSecondPlayersBonus)
{
    GameScript script = GameScript().type(".2\nAnn\nBob\n..").draw(0, 2).draw(2, 5);
    script.type("3\nautomobile\n...").draw(0, 4); // Ann
    // Bob gets 2 x 500 for the C's and pays 3 x 250 for the vowels, which leaves 250. The six
    // letters below occur once each and add 6 x 50, so he wins the round with 550.
    spin(script, 500).type("c\n.2\na\n.2\ne\n.2\no\n.");
    for (const char* letter : {"b", "k", "s", "t", "f", "r"}) {
        spin(script, 50).type(letter).type("\n."); // Bob, by a letter
    }
    script.type("..").draw(2, 4);
    spin(script, 100).type("x\n."); // Ann misses
    for (const char* letter : {"b", "r", "n"}) {
        spin(script, 200).type(letter).type("\n.");
    }
    script.type(".2\na\n..2\ni\n..."); // Bob, by a vowel
    script.type("..").draw(0, 4).type("b\nc\nd\nu\n");
    // Works on a copy, so that `script` still ends before the solution and can be finished with
    // the right word further down.
    const Play played = play(GameScript(script).type("elevate\n.."));

    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(played.with("Final Round").text,
                EndsWith("There is 1 R.\nBACK SEAT OF A CAR\n\n\n\n"
                         "Bob, you get $ 550.\nTo the Final Round.\n"));
    EXPECT_EQ(played.with("only vowels").text, "\nThere are only vowels left.\n");
    EXPECT_THAT(played.with("Thanks").text, EndsWith("There is 1 I.\nBARBARIAN\n\n\n\n"
                                                     "Bob, you get $ 500.\nThanks for playing.\n"));
    EXPECT_EQ(played.with("bonus round").text, "\n\nTotal scores.\n\n"
                                               "Ann score is 250, 0, 0, total is 250.\n"
                                               "Bob score is 0, 550, 500, total is 1050.\n\n"
                                               "Bob is going on to the bonus round.\n");
    const std::string lost = "Sorry that is incorrect.\nThe correct puzzle is ELEVATOR.\n\n"
                             "Bob final score is 1050.\n";
    EXPECT_THAT(played.with("final score").text, EndsWith(lost));
    EXPECT_THAT(played.last_wait().text, EndsWith(lost + "Thanks for playing.\nBye Bye!\n"));

    // The same game with the right word: 1050 + 2500 = 3550.
    const Play won = play(script.type("elevator\n.."));
    EXPECT_THAT(won.with("final score").text, HasSubstr("Bob final score is 3550.\n"));
}

// Runs the program with keys alone and no scripted draws. Power 10 shows twenty values, so two
// runs that agree by chance are next to impossible.
TEST_F(Alpha, TwoRunsAreNotTheSameGame)
{
    const std::string to_a_column_of_twenty = ".1\nAnn\n..1\n10\n";
    EXPECT_NE(shell("spinalfa", to_a_column_of_twenty).out,
              shell("spinalfa", to_a_column_of_twenty).out);
}

using Pixels = std::set<std::pair<int, int>>;

/// The pixels that are set, which it then clears.
Pixels take_pixels()
{
    Pixels pixels;
    // The screen is 320 x 200 = 64000 bytes, stored row by row. Offset 321 is therefore the pixel
    // at (1, 1).
    for (int offset = 0; offset < 64000; ++offset) {
        if (videoBuffer[offset] != 0) {
            pixels.emplace(offset % 320, offset / 320);
        }
    }
    // Gives the next case an empty screen; otherwise its pixels would be mixed with those of this
    // one.
    colorScr(0);
    return pixels;
}

TEST(Drawing, Lines)
{
    // The first two cases join the same points from opposite ends and light different pixels, so
    // the direction of drawing is part of what is fixed here. The last two run far off the screen,
    // up to the ends of the 16-bit range, and expect only the pixels that lie on it.
    const std::pair<std::array<Coordinate, 4>, Pixels> cases[] = {
        {{0, 0, 4, 3}, {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 2}}},
        {{4, 3, 0, 0}, {{4, 3}, {3, 3}, {2, 2}, {1, 1}, {0, 1}}},
        {{0, 0, 3, 5}, {{0, 0}, {1, 1}, {2, 2}, {2, 3}, {3, 4}, {3, 5}}},
        {{7, 7, 7, 7}, {{7, 7}}},
        {{318, 199, 32767, 199}, {{318, 199}, {319, 199}}},
        {{-32768, -32768, 1, 1}, {{0, 0}, {1, 1}}},
    };
    for (const auto& [ends, pixels] : cases) {
        Line(ends[0], ends[1], ends[2], ends[3], 1);
        EXPECT_EQ(take_pixels(), pixels);
    }
}

TEST(Drawing, Ovals)
{
    // Each case lists one quarter of the outline, as offsets from the centre. A zero height leaves
    // just the centre and a zero width an upright line, while huge or negative radii draw nothing.
    const std::tuple<Coordinate, Coordinate, Pixels> cases[] = {
        {10,
         5,
         {{0, 5},
          {1, 5},
          {2, 5},
          {3, 5},
          {4, 5},
          {5, 4},
          {6, 4},
          {7, 4},
          {8, 3},
          {9, 2},
          {10, 1},
          {10, 0}}},
        {3, 3, {{0, 3}, {1, 3}, {2, 2}, {3, 1}, {3, 0}}},
        {4, 0, {{0, 0}}},
        {0, 2, {{0, 0}, {0, 1}, {0, 2}}},
        {32767, 32767, {}},
        {-32768, -32768, {}},
    };
    for (const auto& [a, b, quadrant] : cases) {
        Pixels mirrored;
        for (const auto& [x, y] : quadrant) {
            // Mirrors the quarter into all four. Points on an axis come out twice, and the set
            // keeps one of them.
            mirrored.insert(
                {{50 + x, 40 + y}, {50 + x, 40 - y}, {50 - x, 40 + y}, {50 - x, 40 - y}});
        }
        Oval(50, 40, a, b, 1);
        EXPECT_EQ(take_pixels(), mirrored) << a << ' ' << b;
    }
}

TEST(Drawing, AColourIsItsLowByte)
{
    // 258 is 256 + 2, so the low byte is 2.
    colorScr(258);
    EXPECT_EQ(std::count(videoBuffer, videoBuffer + 64000, 2), 64000);
    // The buffer is shared with the other drawing tests, which count whatever is not 0 as drawn.
    colorScr(0);
}

} // namespace
