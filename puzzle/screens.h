// The screens, and parts of screens, that both editions show word for word. How a choice is read,
// and how long a result stays, is each edition's own.
#pragma once

#include "puzzle/rules.h"

/// How a round was won.
enum class Way { letter, vowel, solve };

/// Clears the screen and shows the player, the board and the menu.
void showTurnScreen(const Game& game, const Round& round);

/// What follows the first line of the letter screen, and of the vowel screen.
void showLetterPrompt(const Round& round, int amount);
void showVowelPrompt(const Round& round);

/// Asks for the whole puzzle on a cleared screen, says whether the line typed is right, and tells.
bool askSolution(const Game& game, const Round& round);

/// What a letter named after a spin, or a bought vowel, did.
void showLetterResult(const Guess& guess);
void showVowelResult(const Guess& guess);

void showWinLine(const Round& round, Way way, const Win& win);
void showClosingLine(const Round& round);

/// Clears the screen and lists each player's money.
void showTotals(const Game& game);

/// What follows the heading of the bonus round.
void showGivenLetters(const Board& board);

/// As `askSolution`, for the bonus word.
bool askBonusSolution(const Board& board);

void showBonusLost(const Board& board, const char* name, int total);
void showFinalScore(const char* name, int total);
