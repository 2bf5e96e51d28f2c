// What the scripted display tells a test: everything that was on show whenever the program waited.
#pragma once

#include "platform/seam.h"

#include <iosfwd>

/// In a script's keys: no key this time, for a program that only asks whether there is one.
inline constexpr char no_key = '\xFF';

struct Moment {
    static constexpr int for_a_key = -1;
    static constexpr int at_the_end = -2;

    int pause = 0;    // in milliseconds, or one of the above
    std::string text; // the rows of the screen, each with a line feed
    platform::Position cursor;
    std::string pixels; // of a picture, as they show
    std::string labels; // of a picture: "text/colour;" for each

    int pixel(int x, int y) const;
    std::string row(int number) const;
};

std::ostream& operator<<(std::ostream& out, const Moment& moment);
std::istream& operator>>(std::istream& in, Moment& moment);
