// The alpha edition of the game show: text only, with every answer typed as a line and every pause
// ended by a key.
#pragma once

#include "platform/console.h"
#include "platform/text.h"
#include "puzzle/rules.h"

/// What hides a letter on the board.
inline constexpr char hidden_letter = ' ';

/// Plays round 1, 2 or 3 until it is won or the game is quit.
void playRound(Game& game, int number);

/// The number that a line begins with; 0 if it begins with none.
inline int readNumberLine()
{
    std::int16_t number = 0;
    read_number(number);
    discard_input();
    return number;
}

/// The first character of a line, as a capital. Enter alone gives a line feed.
inline char readCharacterLine()
{
    const char character = read_char();
    discard_input();
    return to_upper(character);
}
