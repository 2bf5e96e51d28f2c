// The bonus round: one word for the best player, with six letters given and four picked.
#include "platform/console.h"
#include "platform/text.h"
#include "puzzle/screens.h"
#include "puzzle/spinword.h"

namespace {

// Turns the key into a capital, since reveal() compares it exactly with answers written in
// capitals.
char pick(const char* prompt)
{
    print("%s", prompt);
    const char letter = to_upper(getch());
    print("%c", letter);
    return letter;
}

// A vowel uses up the pick: nothing is revealed and there is no second try.
void pickConsonant(Board& board, const char* prompt)
{
    if (const char letter = pick(prompt); isVowel(letter)) {
        print("\nThat is a Vowel.");
    } else {
        reveal(board, letter);
    }
}

void pickVowel(Board& board)
{
    if (const char letter = pick("\nEnter in a vowel : "); isVowel(letter)) {
        reveal(board, letter);
    } else {
        print("\nThat is not a vowel.");
        delay(800);
    }
}

} // namespace

void bonusRound(const Game& game)
{
    const int player = bonusPlayer(game);
    const char* name = game.playername[player];
    const int total = totalOf(game, player);
    print("\n\n%s is going on to the bonus round.", name);
    delay(1000);

    clrscr();
    // The given letters are already in the mask: FLOWERS starts with L, E, R and S showing, and F,
    // O and W hidden.
    Board board = drawBonusBoard(bonus, hidden_letter);
    print("\n\nBONUS ROUND\nBonus prize is 2500.\n");
    showGivenLetters(board);
    pickConsonant(board, "\nEnter in the first letter : ");
    pickConsonant(board, "\nEnter in the second letter : ");
    pickConsonant(board, "\nEnter in the third letter : ");
    pickVowel(board);

    // A lost bonus returns before saveHighScore(), so only a winner's total is saved here.
    if (!askBonusSolution(board)) {
        showBonusLost(board, name, total);
        delay(2000);
        return;
    }
    delay(800);
    print("\n\n\n");
    // The prize is added for display and saving only, as the game is const: a total of 3000
    // becomes 5500 in both calls.
    showFinalScore(name, total + bonus_prize);
    saveHighScore(name, total + bonus_prize);
}
