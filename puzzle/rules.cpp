/*
 * Draws puzzles, judges guesses and moves money and turn, all in the Game and Round that the
 * caller owns. A board pairs an answer with a mask, and reveal() copies letters across until the
 * two are equal. A letter guess follows applySpin() only when that returns true, and a vowel guess
 * follows payForVowel() likewise. Failed guesses, lost spins and settleRound() pass the turn
 * themselves; after a wrong solution the caller must do it.
 */
#include "puzzle/rules.h"

#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <iterator>

namespace {

// Follows game.strt, so after nextPlayer() the same call refers to another player's money.
int& currentMoney(Game& game, const Round& round)
{
    return game.money[round.number - 1][game.strt];
}

Guess examine(Round& round, char letter)
{
    // The mask also holds its blanks, and the character that hides a letter.
    if (std::string_view(round.board.mask).find(letter) != std::string_view::npos) {
        return {letter, Outcome::alreadyUsed};
    }
    if (const int num = reveal(round.board, letter); num > 0) {
        return {letter, Outcome::hit, num};
    }
    // A full list has no closing NUL, so its length must be taken from aa.
    if (round.aa < std::ssize(round.noletter)) {
        round.noletter[round.aa++] = letter;
    }
    return {letter, Outcome::miss};
}

Guess guess(Game& game, Round& round, char letter, bool rightKind)
{
    // A key of the wrong kind never reaches the board or the list, but still costs the turn below.
    const Guess result = rightKind ? examine(round, letter) : Guess{letter, Outcome::wrongKind};
    if (result.outcome != Outcome::hit) {
        nextPlayer(game);
    }
    return result;
}

} // namespace

Board drawBoard(Puzzles puzzles, char hidden)
{
    randomize();
    // The number indexes the table unchecked, so the table must not be empty.
    const int pn = random(static_cast<int>(puzzles.size())); // the puzzle's number
    // The mask starts as all NULs and so needs no end written. The longest answer, 42 characters,
    // just fits in front of the last one.
    Board board = {.answer = puzzles.begin()[pn]};
    for (int at = 0; board.answer[at] != '\0'; ++at) {
        board.mask[at] = board.answer[at] == ' ' ? ' ' : hidden;
    }
    return board;
}

Board drawBonusBoard(Puzzles puzzles, char hidden)
{
    Board board = drawBoard(puzzles, hidden);
    for (const char letter : {'R', 'S', 'T', 'L', 'N', 'E'}) {
        reveal(board, letter);
    }
    return board;
}

bool isVowel(char letter)
{
    return std::string_view("AEIOU").find(letter) != std::string_view::npos;
}

int reveal(Board& board, char letter)
{
    int num = 0;
    for (int at = 0; board.answer[at] != '\0'; ++at) {
        if (board.answer[at] == letter) {
            board.mask[at] = letter;
            ++num;
        }
    }
    return num;
}

bool isComplete(const Board& board)
{
    return std::string_view(board.mask) == board.answer;
}

bool onlyVowelsLeft(const Board& board)
{
    for (int at = 0; board.answer[at] != '\0'; ++at) {
        if (board.mask[at] != board.answer[at] && !isVowel(board.answer[at])) {
            return false;
        }
    }
    return !isComplete(board);
}

bool isSolution(const Board& board, std::string_view typed)
{
    // Works on a copy because strupr() changes its text in place. For NEIGHBOR, "neighbors" is
    // right and "neigh" is wrong.
    char solution[answer_size];
    copy_text(solution, typed);
    strupr(solution);
    return std::string_view(solution).starts_with(board.answer);
}

void drawStartingPlayer(Game& game)
{
    randomize();
    game.strt = random(game.numplayers);
}

void nextPlayer(Game& game)
{
    // Wraps to player 0 after the last; a lone player keeps the turn. numplayers must not be 0.
    game.strt = (game.strt + 1) % game.numplayers;
}

const char* currentName(const Game& game)
{
    return game.playername[game.strt];
}

int roundMoney(const Game& game, const Round& round)
{
    return game.money[round.number - 1][game.strt];
}

int drawWheelValue()
{
    // Of the 22 steps, 0 is bankrupt, 20 the jackpot and 21 lose_a_turn.
    return random(22) * 50;
}

bool applySpin(Game& game, const Round& round, int amount)
{
    // The money must go before nextPlayer() runs, or the next player would lose it.
    if (amount == bankrupt) {
        currentMoney(game, round) = 0;
    }
    if (amount == bankrupt || amount == lose_a_turn) {
        nextPlayer(game);
        return false;
    }
    return true;
}

bool payForVowel(Game& game, const Round& round)
{
    if (roundMoney(game, round) < vowel_price) {
        return false;
    }
    currentMoney(game, round) -= vowel_price;
    return true;
}

Guess guessLetter(Game& game, Round& round, char letter, int amount)
{
    const Guess result = guess(game, round, letter, !isVowel(letter));
    // After anything but a hit the turn has already passed, but num is then 0, so the next player
    // gains nothing. Two positions at 300 pay 600.
    currentMoney(game, round) += amount * result.num;
    return result;
}

Guess guessVowel(Game& game, Round& round, char vowel)
{
    return guess(game, round, vowel, isVowel(vowel));
}

void clearRoundMoney(Game& game, const Round& round)
{
    std::ranges::fill(game.money[round.number - 1], 0);
}

Win settleRound(Game& game, Round& round)
{
    // Earnings and name are read before the money is cleared and the turn passes. A winner with
    // 100 gets 250 and is marked as raised; one with 400 keeps 400.
    const int earned = roundMoney(game, round);
    const Win win = {currentName(game), std::max(earned, least_win), earned < least_win};
    clearRoundMoney(game, round);
    currentMoney(game, round) = win.money;
    nextPlayer(game);
    round.won = true;
    return win;
}

int totalOf(const Game& game, int player)
{
    return game.money[0][player] + game.money[1][player] + game.money[2][player];
}

int bonusPlayer(const Game& game)
{
    int best = 0;
    // Looks at all three seats whatever numplayers is. An unused seat holds 0, which cannot beat a
    // total under the strict comparison.
    for (int player = 1; player < most_players; ++player) {
        if (totalOf(game, player) > totalOf(game, best)) {
            best = player;
        }
    }
    return best;
}
