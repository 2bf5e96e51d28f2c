// A round of the game show: turn after turn at the menu, until the puzzle is won.
#include "platform/console.h"
#include "platform/text.h"
#include "puzzle/screens.h"
#include "puzzle/spinword.h"

namespace {

struct WinPauses {
    int afterWinLineMs;
    int afterClosingLineMs;
};

// What differs between rounds; the turn functions read it through styleOf() and hold no round
// numbers themselves.
struct RoundStyle {
    Puzzles puzzles;
    int letterPauseMs;
    const char* vowelScreenMargin;
    int vowelPauseMs;
    WinPauses winPauses[3]; // by the way of winning: letter, vowel, solve
};

constexpr RoundStyle styles[round_count] = {
    {.puzzles = phrase1,
     .letterPauseMs = 1500,
     .vowelScreenMargin = "\n",
     .vowelPauseMs = 1200,
     .winPauses = {{1200, 2000}, {1200, 2000}, {1000, 2000}}},
    {.puzzles = phrase2,
     .letterPauseMs = 1200,
     .vowelScreenMargin = "\n\n\n",
     .vowelPauseMs = 1200,
     .winPauses = {{1200, 2000}, {1200, 2000}, {1000, 2000}}},
    {.puzzles = phrase3,
     .letterPauseMs = 1200,
     .vowelScreenMargin = "\n\n\n",
     .vowelPauseMs = 1000,
     .winPauses = {{1000, 1000}, {1000, 2000}, {1000, 2000}}},
};

// Rounds count from 1 and the table from 0. The number is not checked, so it must be 1 to 3.
const RoundStyle& styleOf(const Round& round)
{
    return styles[round.number - 1];
}

// Replaces the board alone. Money, turn and the list of missed letters stay, which matters when
// exitQuestion() calls this in the middle of a round.
void drawPuzzle(Round& round)
{
    round.board = drawBoard(styleOf(round).puzzles, hidden_letter);
}

void winRound(Game& game, Round& round, Way way)
{
    // The enumerator's value is the index, so the pauses must stand in the order in which Way
    // declares its members.
    const WinPauses pauses = styleOf(round).winPauses[static_cast<int>(way)];
    // settleRound() runs before the line is shown. By then the turn has passed and the money is
    // settled, so the Win it returns carries the winner's name and sum.
    showWinLine(round, way, settleRound(game, round));
    delay(pauses.afterWinLineMs);
    showClosingLine(round);
    delay(pauses.afterClosingLineMs);
}

void spin(Game& game, Round& round)
{
    const int amount = spinWheel(round.number);
    // False means that applySpin() has already passed the turn; calling nextPlayer() here as well
    // would skip a player.
    if (!applySpin(game, round, amount)) {
        return;
    }

    clrscr();
    // This is the score before the guess; a hit adds to it only in guessLetter() below.
    print("\n\n%s, your score is %d.", currentName(game), roundMoney(game, round));
    showLetterPrompt(round, amount);
    showLetterResult(guessLetter(game, round, to_upper(getch()), amount));
    print("\n%s", round.board.mask);
    delay(styleOf(round).letterPauseMs);
    // Only a hit can complete the board, and a hit keeps the turn, so winRound() settles for the
    // player who named the letter.
    if (isComplete(round.board)) {
        winRound(game, round, Way::letter);
    }
}

void buyVowel(Game& game, Round& round)
{
    // Pays first, then reads the key, so a miss, a used vowel or a consonant still costs 250.
    if (!payForVowel(game, round)) {
        print("\nYou do not have enough money.");
        delay(800);
        return;
    }

    clrscr();
    print("%s%s, your score is %d.", styleOf(round).vowelScreenMargin, currentName(game),
          roundMoney(game, round));
    showVowelPrompt(round);
    const Guess guess = guessVowel(game, round, to_upper(getch()));
    showVowelResult(guess);
    // This pause adds to the usual one: a consonant holds the screen for 2000 ms in rounds 1 and
    // 2, and 1800 ms in round 3.
    if (guess.outcome == Outcome::wrongKind) {
        delay(800);
    }
    print("\n%s ", round.board.mask);
    delay(styleOf(round).vowelPauseMs);
    if (isComplete(round.board)) {
        winRound(game, round, Way::vowel);
    }
}

void solve(Game& game, Round& round)
{
    const bool right = askSolution(game, round);
    delay(800);
    if (right) {
        winRound(game, round, Way::solve);
    } else {
        // Only the wrong answer passes the turn here; settleRound() does so for the right one.
        nextPlayer(game);
    }
}

void exitQuestion(Game& game, Round& round)
{
    print(
        "\nDo you really want to quit?(Y/N)\n(if No it sets scores to zero)\n(hit enter to continue) ");
    const char quit = to_upper(getch());
    if (quit == 'Y') {
        print("\nBye Bye!");
        wait_key();
        game.test = false;
    } else if (quit == 'N') {
        print("\nStarting over again!");
        // Clears this round's money for all players, not just the one who asked; the turn does not
        // move.
        clearRoundMoney(game, round);
        drawPuzzle(round); // the used letters stay listed
        delay(1500);
    } else {
        print("\nBack to main menu.");
        delay(800);
    }
}

void playTurn(Game& game, Round& round)
{
    // Only a notice: choice 1 still spins, although no consonant is left to hit.
    if (onlyVowelsLeft(round.board)) {
        clrscr();
        print("\nThere are only vowels left.");
        delay(1500);
    }

    showTurnScreen(game, round);
    switch (digitValue(getch())) {
    case 1:
        spin(game, round);
        break;
    case 2:
        buyVowel(game, round);
        break;
    case 3:
        solve(game, round);
        break;
    case 4:
        exitQuestion(game, round);
        break;
    default:
        // The turn does not pass, so the loop in playRound() shows the same player the menu again.
        print("\nThat is incorrect!\nEnter in a new number.");
        delay(800);
    }
}

} // namespace

void playRound(Game& game, int number)
{
    Round round;
    round.number = number;
    drawPuzzle(round);
    // A win or a quit ends the loop, each checked between turns. If the game has already been
    // quit, no turn is played.
    while (game.test && !round.won) {
        playTurn(game, round);
    }
}
