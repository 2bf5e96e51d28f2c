/*
 * Turns the state of the game into console text and, where the whole puzzle is asked for, reads
 * one line back. Everything is taken by const reference, pointer or value, so nothing here changes
 * a score or a board: a verdict goes back as a bool and the caller acts on it. Some functions
 * clear the screen first and the others add to what is already there, so the order of the calls
 * makes up the screen. Texts that differ by round come from one table, looked up by round number,
 * and both requests for a solution end in the same judging step.
 */
#include "puzzle/screens.h"

#include "platform/console.h"

#include <cstring>

namespace {

// The strings carry their own leading line breaks, because they are printed straight after one
// another with nothing between them.
struct RoundTexts {
    const char* category;
    const char* menu;
    const char* closingLine;
};

constexpr char long_menu[] = "\n\nPress:\n1. Spin\n2. Buy a Vowel ($ 250)\n3. Solve\n4. Exit";
constexpr char short_menu[] = "\n\n1. Spin\n2. Buy a Vowel\n3. Solve\n4. Exit";

// Ordered by round: round 1 is entry 0. Only the first round spells out the price of a vowel in
// its menu.
constexpr RoundTexts round_texts[round_count] = {
    {.category = "\nTHING(S)", .menu = long_menu, .closingLine = "\nOn to Round Two."},
    {.category = "\nPHRASE", .menu = short_menu, .closingLine = "\nTo the Final Round."},
    {.category = "\nPERSON", .menu = short_menu, .closingLine = "\nThanks for playing."},
};

void showUsedLetters(const Round& round)
{
    print("\nOther letters used are : ");
    // Only the first `aa` entries of `noletter` are in use. With none, just the heading is shown.
    for (int entry = 0; entry < round.aa; ++entry) {
        print("%c", round.noletter[entry]);
    }
}

void showHit(const Guess& guess)
{
    if (guess.num == 1) {
        print("\nThere is %d %c.", guess.num, guess.letter);
    } else {
        print("\nThere are %d %c's.", guess.num, guess.letter);
    }
}

bool judgeSolution(const Board& board)
{
    char solve[answer_size];
    print("\nENTER in the whole puzzle.\n");
    // Drops what is left of earlier input, so that it is not taken as the answer.
    discard_input();
    read_line(solve);

    const bool right = isSolution(board, solve);
    print(right ? "\nThat is correct.  You win!" : "\nSorry that is incorrect.");
    return right;
}

} // namespace

void showTurnScreen(const Game& game, const Round& round)
{
    // The round number must lie between 1 and `round_count`; a 0 would read in front of the table.
    const RoundTexts& texts = round_texts[round.number - 1];
    clrscr();
    print("\n%s's turn.", currentName(game));
    print("\nYour score is %d.", roundMoney(game, round));
    print("\n%s", round.board.mask);
    print("%s%s", texts.category, texts.menu);
    print("\n\nEnter in a number. ");
}

void showLetterPrompt(const Round& round, int amount)
{
    print("\nAmount to be won, $ %d.", amount);
    print("\n%s", round.board.mask);
    showUsedLetters(round);
    print("\n\nENTER in a letter. ");
}

void showVowelPrompt(const Round& round)
{
    print("\n%s", round.board.mask);
    showUsedLetters(round);
    print("\n\nENTER in a vowel. ");
}

bool askSolution(const Game& game, const Round& round)
{
    clrscr();
    print("\nThis puzzle is worth %d.", roundMoney(game, round));
    print("\n%s", round.board.mask);
    showUsedLetters(round);
    return judgeSolution(round.board);
}

// The switch has no default, so an outcome without a case prints nothing. `wrongKind` means a
// vowel here, but in `showVowelResult` it means a letter that is no vowel.
void showLetterResult(const Guess& guess)
{
    switch (guess.outcome) {
    case Outcome::hit:
        showHit(guess);
        break;
    case Outcome::miss:
        print("\nSorry, no %c's", guess.letter);
        break;
    case Outcome::alreadyUsed:
        print("\nThat letter has already been used.");
        break;
    case Outcome::wrongKind:
        print("\nThat is a Vowel.");
        break;
    }
}

void showVowelResult(const Guess& guess)
{
    switch (guess.outcome) {
    case Outcome::hit:
        showHit(guess);
        break;
    case Outcome::miss:
        print("\nSorry, no %c's.", guess.letter);
        break;
    case Outcome::alreadyUsed:
        print("\nThat vowel has already been used.");
        break;
    case Outcome::wrongKind:
        print("\nThat is not a vowel.");
        break;
    }
}

void showWinLine(const Round& round, Way way, const Win& win)
{
    print("\n\n\n");
    // Only a solved second round has its own wording. A second round won by a letter or a vowel
    // still reads "you get", as do all wins in rounds 1 and 3.
    if (way != Way::solve || round.number != 2) {
        print("\n%s, you get $ %d.", win.name, win.money);
    } else if (win.raised) {
        print("\n%s gets $ %d.", win.name, win.money);
    } else {
        print("\n%s score is $ %d.", win.name, win.money);
    }
}

void showClosingLine(const Round& round)
{
    print("%s", round_texts[round.number - 1].closingLine);
}

void showTotals(const Game& game)
{
    clrscr();
    print("\n\nTotal scores.\n");
    // The first index of `money` is the round, counted from 0, and the second is the player. Three
    // columns are written out here, so a change to `round_count` does not reach this line.
    for (int player = 0; player < game.numplayers; ++player) {
        print("\n%s score is %d, %d, %d, total is %d.", game.playername[player],
              game.money[0][player], game.money[1][player], game.money[2][player],
              totalOf(game, player));
    }
}

void showGivenLetters(const Board& board)
{
    print("\nLetters picked are R, S, T, L, N, E.");
    print("\n%s", board.mask);
    print("\nEnter in three more letters and a vowel.");
}

bool askBonusSolution(const Board& board)
{
    clrscr();
    print("\n\nBONUS ROUND\n\nTHING");
    print("\nThe puzzle is %s", board.mask);
    // The length counts spaces too. It tells the player what the mask may not: with a blank as the
    // hiding character, hidden letters at the end cannot be seen.
    print("\nThe size of the puzzle is %zu.", std::strlen(board.answer));
    return judgeSolution(board);
}

// The total is shown as passed in, since a lost bonus round adds nothing to it.
void showBonusLost(const Board& board, const char* name, int total)
{
    print("\nThe correct puzzle is %s.\n", board.answer);
    showFinalScore(name, total);
}

void showFinalScore(const char* name, int total)
{
    print("\n%s final score is %d.", name, total);
}
