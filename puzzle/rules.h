// The rules of the game show, for both editions: the board, the money and the turn. Nothing here
// prints or reads.
#pragma once

#include "puzzle/puzzles.h"

#include <string_view>

inline constexpr int most_players = 3;
inline constexpr int round_count = 3;
inline constexpr std::size_t name_size = 15 + 1;
inline constexpr std::size_t answer_size = 42 + 1;

inline constexpr int vowel_price = 250;
inline constexpr int least_win = 250;
inline constexpr int bonus_prize = 2500;

// The wheel values that are more than dollars.
inline constexpr int bankrupt = 0;
inline constexpr int jackpot = 1000;
inline constexpr int lose_a_turn = 1050;

/// Players are counted from 0 here, and rounds from 1.
struct Game {
    char playername[most_players][name_size] = {"  ", "  ", "  "};
    int money[round_count][most_players] = {};
    int numplayers = 1;
    int strt = 0;     // the player whose turn it is
    bool test = true; // nobody has quit: the game goes on to its totals and its bonus round
};

struct Board {
    const char* answer = "";
    char mask[answer_size] = "";
};

struct Round {
    int number = 1;
    Board board;
    char noletter[20] = {}; // the keys named that the answer does not hold
    int aa = 0;             // how many of them there are
    bool won = false;
};

// The board.

/// Seeds the generator and draws a puzzle, every letter hidden behind the given character.
Board drawBoard(Puzzles puzzles, char hidden);

/// The same, with the bonus round's six letters revealed.
Board drawBonusBoard(Puzzles puzzles, char hidden);

bool isVowel(char letter);

/// Shows the letter wherever the answer holds it, and returns at how many positions.
int reveal(Board& board, char letter);

bool isComplete(const Board& board);
bool onlyVowelsLeft(const Board& board);

/// Letter case, and whatever is typed beyond the answer's length, play no part.
bool isSolution(const Board& board, std::string_view typed);

// The turn.

/// Seeds the generator and draws the player who starts.
void drawStartingPlayer(Game& game);

void nextPlayer(Game& game);
const char* currentName(const Game& game);

/// The current player's money in this round.
int roundMoney(const Game& game, const Round& round);

/// One frame of a spin: a multiple of 50 from 0 to 1050.
int drawWheelValue();

/// Applies the value that a spin landed on, and tells whether the player may now name a letter.
bool applySpin(Game& game, const Round& round, int amount);

/// Takes the price of a vowel, if the player has it.
bool payForVowel(Game& game, const Round& round);

enum class Outcome { hit, miss, alreadyUsed, wrongKind };

struct Guess {
    char letter;
    Outcome outcome;
    int num = 0; // the positions revealed
};

/// A hit pays the amount for each position. Anything else passes the turn, and a miss is listed
/// while the list has room.
Guess guessLetter(Game& game, Round& round, char letter, int amount);

/// The same for a vowel that has been paid for. It earns nothing.
Guess guessVowel(Game& game, Round& round, char vowel);

/// Sets every player's money of this round to 0.
void clearRoundMoney(Game& game, const Round& round);

struct Win {
    const char* name;
    int money;
    bool raised; // to the least that a winner gets
};

/// Ends the round for the current player, who alone keeps its money. The next player is to start.
Win settleRound(Game& game, Round& round);

// The end.

int totalOf(const Game& game, int player);

/// The player with the best total; ties go to the lower number.
int bonusPlayer(const Game& game);
