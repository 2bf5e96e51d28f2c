// The phases of the game show, and what they share.
#pragma once

#include "puzzle/rules.h"

/// What hides a letter on the board.
inline constexpr char hidden_letter = '_';

/// Clears the text screen and starts graphics. A failure is shown, and ends the program with
/// status 1 after a key.
void startGraphics();

/// Animates the title until a key is waiting. The key is left for the menu.
void titleScreen();

/// Asks for the power, spins the wheel, and returns the value that it lands on, in text mode.
int spinWheel(int round);

/// Plays round 1, 2 or 3 until it is won or the game is quit.
void playRound(Game& game, int number);

/// Plays the bonus word with the best player, and saves the score if it is solved.
void bonusRound(const Game& game);

/// Shows the table and waits for a key. It writes nothing.
void showHighScores();

/// Places the result by its rank. A failure is shown, and makes the program's status 1.
void saveHighScore(const char* name, int total);

/// The value of a digit key; 0 for any other key.
inline int digitValue(char key)
{
    return key >= '0' && key <= '9' ? key - '0' : 0;
}
