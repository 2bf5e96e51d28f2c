// The game show's text screens and pauses, on the scripted display.
#include "tests/support/game_script.h"

namespace {

/// Each timed pause under a text screen, as the screen's last line and the time.
std::vector<std::string> pauses_of(const Play& played)
{
    std::vector<std::string> pauses;
    for (const Moment& moment : played.moments) {
        // A moment without a pause must carry a negative value, as a pause of 0 would be listed.
        // Moments with pixels are pictures and are left out.
        if (moment.pause >= 0 && moment.pixels.empty()) {
            // The message is found by the cursor, which rests on its row, so blank rows below it
            // do not matter.
            pauses.push_back(moment.row(moment.cursor.row) + " / " + std::to_string(moment.pause));
        }
    }
    return pauses;
}

// Drops the three pauses of a start without mistakes: the game is initialized, the players are
// entered, the starter is named. The run must have got that far, as begin() + 3 needs three
// entries.
std::vector<std::string> pauses_after_the_start(const Play& played)
{
    const std::vector<std::string> pauses = pauses_of(played);
    return {pauses.begin() + 3, pauses.end()};
}

TEST_F(GameShow, TheMenuAndItsWayOut)
{
    // x is refused, and 2 with two more keys goes through both help pages. Each 4 asks whether to
    // quit: ? is refused and leads back to the menu, n gives O.K., and Y ends. The last key
    // answers the wait under the goodbye.
    const Play played = play("spinword", "x2..4?4n4Y.");
    EXPECT_EQ(played.status, 0);
    // The refused x is echoed as 0.
    EXPECT_EQ(played.with("incorrect!").text, "\n\n\n                        ZARVOLO\n" +
                                                  repeat("\n", 9) +
                                                  "        Press :\n"
                                                  "        1. Start\n"
                                                  "        2. Help / Instructions\n"
                                                  "        3. High Scores\n"
                                                  "        4. Quit\n\n"
                                                  "        Enter in a number. 0\n"
                                                  "        That is incorrect!\n");
    EXPECT_THAT(pauses_of(played),
                ElementsAre("        That is incorrect! / 500", "        That is incorrect. / 800",
                            "        O.K. / 500"));
    EXPECT_EQ(played.with("More.....").row(1), repeat(" ", 32) + "HELP SCREEN");
    EXPECT_EQ(played.with("possable").row(25), "Press any key to continue.");
    EXPECT_THAT(played.last_wait().text,
                EndsWith(" 4\n        Do you really want to quit?(Y/N)\n        Bye Bye!\n"));
    EXPECT_EQ(played.moments.back().text, "");
}

TEST_F(GameShow, PlayersAreEnteredAndOneIsDrawnToStart)
{
    // A pair is a scripted draw, the number and how many it is drawn from: {1, 2} makes the second
    // of two players start, and {0, 8} picks the first of eight puzzles. The 4 is refused as a
    // number of players. The long name is cut to its first 15 characters, though the screen keeps
    // what was typed.
    const Play played = play("spinword", "142Ann\nBartholomew the Great\n", {{1, 2}, {0, 8}});
    EXPECT_THAT(pauses_of(played),
                ElementsAre("        Initializing the game. / 2000", "That is incorrect! / 500",
                            "Lets start the game! / 1000", "Bartholomew the starts. / 1000"));
    EXPECT_EQ(played.with("Lets").text, "\n\n\nHow many players do you want. (1 - 3)?\n"
                                        "Each players name can only be up to 15 characters long.\n"
                                        "ENTER in your name player1.\nAnn\n\n"
                                        "ENTER in your name player2.\nBartholomew the Great\n\n"
                                        "Lets start the game!\n");
    EXPECT_EQ(played.last_wait().text,
              "\nBartholomew the's turn.\nYour score is 0.\n"
              "____ ___ ________\nTHING(S)\n\n"
              "Press:\n1. Spin\n2. Buy a Vowel ($ 250)\n3. Solve\n4. Exit\n\n"
              "Enter in a number.\n");
}

TEST_F(GameShow, AWholeGameOfTwo)
{
    GameScript script = GameScript::start({"Ann", "Bob"});
    script.spin(500, "t").spin(300, "x");                 // Ann earns 500, then misses
    script.spin(1000, "m").type("2o").type("2x").spin(0); // Bob buys; Ann goes bankrupt
    script.spin(100, "b").spin(100, "l").type("2a2u2i");  // Bob is down to 0 with an E left
    script.type("2").solve_round_one();                   // too poor to buy, he solves
    script.spin(400, "d").solve_round_two();              // Ann
    script.spin(950, "b").spin(50, "r").spin(50, "n").type("2a2i").draw(5, 8); // Bob, by the board
    const Play played = play(script.type("fawoflowers\n."));

    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.with("no X's").text, "\n\nAnn, your score is 500.\nAmount to be won, $ 300.\n"
                                          "__T_______\nOther letters used are :\n\n"
                                          "ENTER in a letter.\nSorry, no X's\n__T_______\n");
    // Bob's 1000 for the M less 250 for the vowel leaves 750. The X was guessed after the list in
    // the picture above had been drawn, so it is listed here for the first time.
    EXPECT_EQ(played.with("2 O's").text, "\nBob, your score is 750.\n__T_M_____\n"
                                         "Other letters used are : X\n\n"
                                         "ENTER in a vowel.\nThere are 2 O's.\n__TOMO____\n");
    EXPECT_EQ(played.with("PHRASE").text,
              "\nAnn's turn.\nYour score is 0.\n______ ___ ____\nPHRASE\n\n"
              "1. Spin\n2. Buy a Vowel\n3. Solve\n4. Exit\n\n"
              "Enter in a number.\n");
    // The puzzle has two D's, so the spin of 400 makes it worth 800.
    EXPECT_EQ(played.with("Final Round").text,
              "\nThis puzzle is worth 800.\nD_____ ___ ___D\nOther letters used are :\n"
              "ENTER in the whole puzzle.\ndeuces are wild\n\nThat is correct.  You win!\n\n\n\n"
              "Ann score is $ 800.\nTo the Final Round.\n");
    EXPECT_THAT(played.with("3 A's").text, StartsWith("\n\n\nBob, your score is 1800.\n"));
    EXPECT_EQ(played.with("bonus round").text, "\n\nTotal scores.\n\n"
                                               "Ann score is 0, 800, 0, total is 800.\n"
                                               "Bob score is 250, 0, 1550, total is 1800.\n\n"
                                               "Bob is going on to the bonus round.\n");
    // The vowel A is refused but uses up its turn: the next question is already for the third
    // letter.
    EXPECT_EQ(played.with("a vowel :").text,
              "\n\nBONUS ROUND\nBonus prize is 2500.\n\nLetters picked are R, S, T, L, N, E.\n"
              "_L__ERS\nEnter in three more letters and a vowel.\nEnter in the first letter : F\n"
              "Enter in the second letter : A\nThat is a Vowel.\nEnter in the third letter : W\n"
              "Enter in a vowel :\n");
    EXPECT_EQ(played.last_wait().text,
              "\n\nBONUS ROUND\n\nTHING\nThe puzzle is FLOWERS\nThe size of the puzzle is 7.\n"
              "ENTER in the whole puzzle.\nflowers\n\nThat is correct.  You win!\n\n\n\n"
              "Bob final score is 4300.\n\nThanks for playing.\nBye Bye!\n");
    // 4300 ranks second, behind the 7000 of the built-in table, so the result is in the files that
    // end in 2. The s suffix keeps the NUL that closes both texts.
    EXPECT_EQ(read_file("highscrs.zv2") + read_file("highnum.zv2"), "Bob\0"s + "4300\0"s);
}

TEST_F(GameShow, WrongMovesAreNamed)
{
    // The 2 lets Cy, the third player, start. The wrong solution passes the turn to Ann, 1050
    // loses hers, and Bob may not guess the vowel E on a spin. Cy then earns 500 for the T and
    // pays 250 although T is no vowel to buy. Ann repeats the T, and Bob asks for power 4, below
    // the least of 5.
    GameScript script = GameScript::start({"Ann", "Bob", "Cy"}, 2);
    script.type("7").type("2").type("4x").type("3automobil\n").spin(1050).spin(50, "e");
    const Play played = play(script.spin(500, "t").type("2t").spin(50, "t").type("14"));
    EXPECT_THAT(pauses_after_the_start(played),
                ElementsAre("Enter in a new number. / 800", "You do not have enough money. / 800",
                            "Back to main menu. / 800", "Sorry that is incorrect. / 800",
                            "__________ / 1500", "__T_______ / 1500", "That is not a vowel. / 800",
                            "__T_______ / 1200", "__T_______ / 1500", "That is incorrect. / 800"));
    EXPECT_EQ(played.with("That is a Vowel.").row(3), "Bob, your score is 0.");
    EXPECT_EQ(played.with("That is not a vowel.").row(2), "Cy, your score is 250.");
    EXPECT_EQ(played.with("That letter has already been used.").row(3), "Ann, your score is 0.");
    EXPECT_EQ(played.last_wait().text,
              "\nPower 5 - 9.\nWith, how much power would you like to spin the wheel?\n");
}

TEST_F(GameShow, ThePausesOfALaterRoundWonByItsBoard)
{
    GameScript script = GameScript::start().solve_round_one().solve_round_two();
    // Two B's at 500 give 1000, the two vowels cost 500, and the R's and the N add 150: the 650
    // expected below. With 250 for each of the solved rounds the total is 1150, and the lost bonus
    // leaves it there.
    script.spin(500, "b").type("2a2i").spin(50, "r").spin(50, "n").draw(0, 8);
    EXPECT_THAT(pauses_after_the_start(play(script.type("bcdfelevate\n"))),
                ElementsAre("That is correct.  You win! / 800", "Ann, you get $ 250. / 1000",
                            "On to Round Two. / 2000", "That is correct.  You win! / 800",
                            "Ann gets $ 250. / 1000", "To the Final Round. / 2000",
                            "B__B_____ / 1200", "BA_BA__A_ / 1000", "BA_BA_IA_ / 1000",
                            "BARBARIA_ / 1200", "BARBARIAN / 1200", "Ann, you get $ 650. / 1000",
                            "Thanks for playing. / 1000",
                            "Ann score is 250, 250, 650, total is 1150. / 3000",
                            "Ann is going on to the bonus round. / 1000",
                            "That is not a vowel. / 800", "Ann final score is 1150. / 2000"));
    EXPECT_TRUE(std::filesystem::is_empty(".")); // a lost bonus saves nothing
}

TEST_F(GameShow, TheVowelNoticeComesBeforeEveryTurn)
{
    // These four are the only consonants of the puzzle, so the notice is due after the l. The
    // refused 9 starts the turn again and with it comes the second notice.
    GameScript script = GameScript::start().spin(50, "t").spin(50, "m").spin(50, "b").spin(50, "l");
    const std::vector<std::string> pauses = pauses_of(play(script.type("9")));
    EXPECT_EQ(std::ranges::count(pauses, "There are only vowels left. / 1500"), 2);
}

TEST_F(GameShow, ARestartHidesThePuzzleAndClearsTheMoneyButKeepsTheUsedLetters)
{
    // After n the game makes one more draw out of 8. The T and its 500 are gone, while the missed
    // X is still listed; the 3 typed next opens a screen that shows all of this at once.
    GameScript script = GameScript::start().spin(500, "t").spin(50, "x").type("4n").draw(2, 8);
    const Play played = play(script.type("3"));
    EXPECT_EQ(played.with("Starting over again!").pause, 1500);
    EXPECT_EQ(played.last_wait().text, "\nThis puzzle is worth 0.\n__________\n"
                                       "Other letters used are : X\nENTER in the whole puzzle.\n");
}

TEST_F(GameShow, AQuitSkipsAllThatWouldFollow)
{
    // After y no totals, bonus round or thanks may follow: the goodbye comes straight after the
    // question.
    const Play played = play(GameScript::start().type("4y."));
    EXPECT_EQ(played.status, 0);
    EXPECT_THAT(played.last_wait().text,
                EndsWith("\nDo you really want to quit?(Y/N)\n(if No it sets scores to zero)\n"
                         "(hit enter to continue)\nBye Bye!\n"));
}

} // namespace
