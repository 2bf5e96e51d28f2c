// The answers of the three rounds and of the bonus round. The alpha edition knows the first few of
// each table.
#pragma once

#include <span>

using Puzzles = std::span<const char* const>;

inline constexpr const char* phrase1[] = {
    "DESK TOP COMPUTER",      "MANUFACTURED GOODS", "AUTOMOBILE",     "TRANSFORMATION",
    "COLOURS OF THE RAINBOW", "GRAPHIC CALCULATOR", "DATA FAX MODOM", "SHEET LIGHTNING",
};

inline constexpr const char* phrase2[] = {
    "BACK SEAT OF A CAR",
    "PROBABILITY OF SUCCESS",
    "TRY TO TAKE OVER THE WORLD",
    "PLOP PLOP FIZZ FIZZ OH WHAT A RELIEF IT IS",
    "DEUCES ARE WILD",
    "RIDE ON THE WIDE SIDE",
};

inline constexpr const char* phrase3[] = {
    "GAME SHOW HOST",
    "NEIGHBOR",
    "BARBARIAN",
    "SCIENTIST",
    "PRESEDENT OF THE UNITED STATES OF AMERICA",
    "LIEUTENANT GOVERNOR",
    "PRISONER OF WAR",
    "VOLUNTEER",
};

inline constexpr const char* bonus[] = {
    "ELEVATOR",   "CERTIFICATE", "LABYRINTH", "XYLOPHONE",
    "DICTIONARY", "FLOWERS",     "DINOSAUR",  "SALAMANDER",
};
