// A round of the alpha edition, whose wheel is a printed column of values.
#include "platform/random.h"
#include "puzzle/screens.h"
#include "puzzle/spinalfa.h"

namespace {

// The spans end early, so drawBoard() picks among the first 5, 4 and 4 answers. A count here must
// not exceed the length of its table.
constexpr Puzzles puzzles[round_count] = {Puzzles(phrase1).first(5), Puzzles(phrase2).first(4),
                                          Puzzles(phrase3).first(4)};

// Repeats the whole question until the number lies in 5 to 10, so the caller can use the result
// unchecked.
int askPower()
{
    for (;;) {
        clrscr();
        print("\nPower 5 - 10.");
        print("\nHow much power would you like to spin the wheel? ");
        if (const int strength = readNumberLine(); strength >= 5 && strength <= 10) {
            return strength;
        }
        print("\nThat is incorrect.");
        wait_key();
    }
}

void printValue(int amount)
{
    switch (amount) {
    case bankrupt:
        print("BANKRUPT\n");
        break;
    case lose_a_turn:
        print("Lose a Turn\n");
        break;
    case jackpot:
        print("JACKPOT\n");
        break;
    default:
        print("%d\n", amount);
    }
}

/// The last line of the column is the result.
int spinWheel()
{
    randomize();
    // Power sets the number of draws, not their values: 5 gives 10 lines and 10 gives 20. As there
    // are at least 10, the starting 0, which equals bankrupt, is always replaced.
    const int frames = 2 * askPower();
    clrscr();
    int amount = 0;
    for (int frame = 0; frame < frames; ++frame) {
        amount = drawWheelValue();
        printValue(amount);
    }
    wait_key();
    return amount;
}

// settleRound() has passed the turn by the time the line is shown, so the winner is known from the
// Win it returns, not from currentName(). It also sets round.won, which ends the loop in
// playRound().
void winRound(Game& game, Round& round, Way way)
{
    showWinLine(round, way, settleRound(game, round));
    wait_key();
    showClosingLine(round);
    wait_key();
}

void spin(Game& game, Round& round)
{
    const int amount = spinWheel();
    if (!applySpin(game, round, amount)) {
        // Just two values come here, 0 and 1050, and the turn has already passed. A jackpot plays
        // on as a plain 1000.
        print(amount == bankrupt ? "\nBANKRUPT." : "\nLOSE A TURN.");
        wait_key();
        return;
    }

    clrscr();
    print("%s, your score is %d.", currentName(game), roundMoney(game, round));
    showLetterPrompt(round, amount);
    showLetterResult(guessLetter(game, round, readCharacterLine(), amount));
    print("\n%s", round.board.mask);
    wait_key();
    // Only a hit can complete the board, and a hit keeps the turn, so the current player is the
    // winner.
    if (isComplete(round.board)) {
        winRound(game, round, Way::letter);
    }
}

void buyVowel(Game& game, Round& round)
{
    // The price is gone before the key is read: a consonant typed here costs 250 and the turn. Too
    // little money costs neither.
    if (!payForVowel(game, round)) {
        print("\nYou do not have enough money.");
        wait_key();
        return;
    }

    clrscr();
    print("\n%s, your score is %d.", currentName(game), roundMoney(game, round));
    showVowelPrompt(round);
    const Guess guess = guessVowel(game, round, readCharacterLine());
    showVowelResult(guess);
    if (guess.outcome == Outcome::wrongKind) {
        wait_key();
    }
    print("\n%s ", round.board.mask);
    wait_key();
    if (isComplete(round.board)) {
        winRound(game, round, Way::vowel);
    }
}

void solve(Game& game, Round& round)
{
    const bool right = askSolution(game, round);
    wait_key();
    if (right) {
        winRound(game, round, Way::solve);
    } else {
        // A wrong answer has to pass the turn here; after a right one settleRound() does it.
        nextPlayer(game);
    }
}

void exitQuestion(Game& game, const Round& round)
{
    print(
        "\nDo you really want to quit?\n(if No it sets scores to zero)\n(hit enter to continue) ");
    const char quit = readCharacterLine();
    if (quit == 'Y') {
        print("\nBye Bye!");
        game.test = false;
    } else if (quit == 'N') {
        print("\nStarting over again!");
        clearRoundMoney(game, round); // the puzzle stays as it is
    } else {
        print("\nBack to main menu.");
    }
    wait_key();
}

void playTurn(Game& game, Round& round)
{
    if (onlyVowelsLeft(round.board)) {
        clrscr();
        print("\nThere are only vowels left.");
        wait_key();
    }

    showTurnScreen(game, round);
    switch (readNumberLine()) {
    case 1:
        spin(game, round);
        break;
    case 2:
        buyVowel(game, round);
        break;
    case 3:
        solve(game, round);
        break;
    default:
        // Every number other than 1 to 3 leads to this question, and the turn stays with the
        // player.
        exitQuestion(game, round);
    }
}

} // namespace

void playRound(Game& game, int number)
{
    // The number must be 1 to 3, as it picks the table entry here and the money row in the rules.
    Round round = {.number = number, .board = drawBoard(puzzles[number - 1], hidden_letter)};
    while (game.test && !round.won) {
        playTurn(game, round);
    }
}
