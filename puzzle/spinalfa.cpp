// The alpha edition: its start screen, its players, its bonus round, and the order of its phases.
#include "puzzle/spinalfa.h"

#include "puzzle/screens.h"
#include "puzzle/video_mode.h"

namespace {

// The bonus word is drawn from the first four entries only, so the order of `bonus` decides which
// words this edition can show.
constexpr Puzzles bonus_puzzles = Puzzles(bonus).first(4);

void titleScreen()
{
    clrscr();
    setMode(text_mode);
    print("\n\n\n\t\t\tZARVOLO\n\n\n\t\t\tAlfa Vertion 1.3");
    print("\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    print("\nAny ties go to the lower number player.\nHit any key to continue, when weighting.");
    wait_key();
}

int askNumberOfPlayers()
{
    for (;;) {
        clrscr();
        print("\n\n\nHow many players do you want. (1 - 3)? ");
        const int numplayers = readNumberLine();
        // A line that begins with no number arrives as 0 and is refused by the same test. " 3rd"
        // counts as 3.
        if (numplayers >= 1 && numplayers <= most_players) {
            return numplayers;
        }
        print("That is incorrect!");
        wait_key();
    }
}

void enterPlayers(Game& game)
{
    game.numplayers = askNumberOfPlayers();
    for (int player = 0; player < game.numplayers; ++player) {
        print("\nENTER in you name player%d.\n", player + 1);
        // The first two players may have ten characters and the third nine; the added 1 is room
        // for the terminator. "Bartholomew" becomes "Bartholome" for player 1, and "Christopher"
        // becomes "Christoph" for player 3.
        const std::size_t longestName = player < 2 ? 10 : 9;
        read_line({game.playername[player], longestName + 1});
    }
    print("\nLets start the game!");
    wait_key();

    // Comes after the number of players is set, because the draw is among them and `currentName`
    // depends on its result.
    drawStartingPlayer(game);
    clrscr();
    print("\n%s starts.", currentName(game));
    wait_key();
}

/// No pick is checked: a vowel is as good as a consonant at every prompt.
void pickLetters(Board& board)
{
    for (const char* prompt : {"\nEnter in the first letter : ", "Enter in the second letter : ",
                               "Enter in the third letter : ", "Enter in a vowel : "}) {
        print("%s", prompt);
        // The board is changed in place, so the mask shown later by `askBonusSolution` already
        // holds these picks.
        reveal(board, readCharacterLine());
    }
}

void bonusRound(const Game& game)
{
    const int player = bonusPlayer(game);
    const char* name = game.playername[player];
    print("\n\n%s is going on to the bonus round.", name);
    wait_key();

    clrscr();
    Board board = drawBonusBoard(bonus_puzzles, hidden_letter);
    print("\n\nBONUS ROUND\n");
    showGivenLetters(board);
    pickLetters(board);

    if (askBonusSolution(board)) {
        wait_key();
        print("\n\n\n");
        // The prize is added only to the figure shown. The game is const here, and its money stays
        // as it was.
        showFinalScore(name, totalOf(game, player) + bonus_prize);
    } else {
        showBonusLost(board, name, totalOf(game, player));
        wait_key();
    }
}

} // namespace

int main()
{
    titleScreen();

    Game game;
    enterPlayers(game);
    // Quitting inside a round clears `game.test`, which ends this loop and also skips the totals
    // and the bonus round below.
    for (int round = 1; round <= round_count && game.test; ++round) {
        playRound(game, round);
    }
    if (game.test) {
        showTotals(game);
        wait_key();
        bonusRound(game);
        print("\nThanks for playing.\nBye Bye!");
        wait_key();
    }

    // Reached on both paths, after a full game and after quitting.
    setMode(text_mode);
    closegraph();
}
