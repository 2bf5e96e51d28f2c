// The word-puzzle game show: its menu, its players, and the order of its phases.
#include "puzzle/spinword.h"

#include "platform/console.h"
#include "platform/text.h"
#include "puzzle/screens.h"
#include "puzzle/video_mode.h"

namespace {

// Shows the help as two pages, each held until a key. The second is printed below the first
// without clearing, so the text scrolls on.
void helpScreen()
{
    clrscr();
    print("\n\n\t\t\t\tHELP SCREEN\n"
          "\n\tInstructions"
          "\nThis is a game for one to three players that can play at one time."
          "\nTo play the game you hit keys to: spin a wheel, buy a vowel (if you have $250),"
          "\n or solve the puzzle."
          "\nTo perform a task, you enter in the number that corresponds with the word,"
          "\n all characters entered do not matter if they are capitals or small letters,"
          "\n except for entering in you name."
          "\nTo spin you enter in a number from 5 to 9 for the amount of force you would"
          "\n like to put on the wheel.  If you did not get BANKRUPT or LOSE A TURN, then"
          "\n you enter in the letter of your choice, if it is in the puzzle it puts it"
          "\n in the answer if not you lose your turn, and if you enter in a vowel or a"
          "\n wrong character you lose your turn.  It also displays the letters that a"
          "\n already been used, if there are more than one letter in the puzzle you get"
          "\n the amount multiplied buy the number of letters."
          "\nTo buy a vowel you must have at least $250, every time you want to buy a"
          "\n vowel you spend $250 to guess a vowel."
          "\nTo solve the puzzle, you can solve a puzzle only on you turn, You enter in"
          "\n the whole puzzle including spaces."
          "\nThe bonus round, is for the winner of the game to try to win more money,"
          "\n the program picks a puzzle and enters in R,S,T,L,N,E into the answer"
          "\n and then you are able to enter in three more letters and a vowel."
          "\nMore.....\n");
    wait_key();

    print("\nAll ties go to the lower number player."
          "\n\n\tHELP"
          "\nFor the high score files the directory has to be in the one with the"
          "\n files in it."
          "\nIf you have any problems, tell me as soon as possable so that I may fix them."
          "\n\n\n\n\n\n\n\n\n\n\n\nPress any key to continue.");
    wait_key();
}

// Only Y, in either case, clears `game.test`. N and a wrong key differ in message and pause alone;
// both leave the flag set, so `mainMenu` goes round again and draws the menu afresh.
void quitQuestion(Game& game)
{
    print("\n\tDo you really want to quit?(Y/N) ");
    const char quit = to_upper(getch());
    if (quit == 'Y') {
        print("\n\tBye Bye!");
        wait_key();
        game.test = false;
    } else if (quit == 'N') {
        print("\n\tO.K.");
        delay(500);
    } else {
        print("\n\tThat is incorrect.");
        delay(800);
    }
}

/// Returns when the game is to start, or has been quit.
void mainMenu(Game& game)
{
    // There are two ways out. Choice 1 returns with `game.test` still true, and a confirmed quit
    // makes this condition false. The flag is how `main` tells the two apart.
    while (game.test) {
        clrscr();
        print("\n\n\n\t\t\tZARVOLO\n\n\n");
        print(
            "\n\n\n\n\n\n\n\tPress :\n\t1. Start\n\t2. Help / Instructions\n\t3. High Scores\n\t4. Quit");
        print("\n\n\tEnter in a number. ");
        // The key is read without an echo, so the digit is printed by hand. A key that is no digit
        // becomes 0, shows as 0 and falls to the default case.
        const int begin = digitValue(getch());
        print("%d", begin);

        switch (begin) {
        case 1:
            print("\n\n\tInitializing the game.");
            delay(2000);
            return;
        case 2:
            helpScreen();
            break;
        case 3:
            showHighScores();
            break;
        case 4:
            quitQuestion(game);
            break;
        default:
            print("\n\tThat is incorrect!");
            delay(500);
        }
    }
}

int askNumberOfPlayers()
{
    for (;;) {
        clrscr();
        print("\n\n\nHow many players do you want. (1 - 3)? ");
        // One key is the whole answer, with no Enter needed. A letter gives 0 and is refused by
        // the range test below.
        const int numplayers = digitValue(getch());
        // Drops further keys already typed, such as an Enter after the digit, which would
        // otherwise run into the first name.
        discard_input();
        print("\nEach players name can only be up to 15 characters long.");
        if (numplayers >= 1 && numplayers <= most_players) {
            return numplayers;
        }
        print("\nThat is incorrect!");
        delay(500);
    }
}

void enterPlayers(Game& game)
{
    game.numplayers = askNumberOfPlayers();
    for (int player = 0; player < game.numplayers; ++player) {
        print("\nENTER in your name player%d.\n", player + 1);
        // The array is passed whole, so the read is bounded by its size. The name is kept as
        // typed, with no change to capitals.
        read_line(game.playername[player]);
    }
    print("\nLets start the game!");
    delay(1000);

    // Needs `numplayers` to be set, and must come before `currentName`, which names the player
    // drawn here.
    drawStartingPlayer(game);
    clrscr();
    print("\n\n\n%s starts.", currentName(game));
    delay(1000);
}

} // namespace

int main()
{
    // The key that ends the title is still waiting when the menu opens, so pressing 1 at the title
    // also starts the game.
    titleScreen();

    Game game;
    mainMenu(game);
    // After a quit from the menu no names are asked for, and the same flag keeps the loop and the
    // closing phases below from running.
    if (game.test) {
        enterPlayers(game);
    }
    // The flag is tested before each round, so quitting in round 1 means that round 2 is never set
    // up.
    for (int round = 1; round <= round_count && game.test; ++round) {
        playRound(game, round);
    }
    if (game.test) {
        showTotals(game);
        // Keeps the totals readable for three seconds before the bonus round takes over. No key is
        // needed.
        delay(3000);
        bonusRound(game);
        print("\n\nThanks for playing.\nBye Bye!");
        wait_key();
    }

    setMode(text_mode);
    closegraph();
}
