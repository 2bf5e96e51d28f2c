// The text screen: 80 x 25 cells of code page 437, and a cursor.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

inline constexpr int screen_columns = 80;
inline constexpr int screen_rows = 25;

/// Counted from 1.
struct Position {
    int column = 1;
    int row = 1;

    bool operator==(const Position&) const = default;
};

class Screen {
public:
    /// Numbers the typed characters of a run from 1; 0 stands for what the program wrote.
    using Serial = std::uint64_t;

    char at(Position position) const;
    Position cursor() const { return cursor_; }

    /// The rows down to the last that holds anything, without the blanks at their ends.
    std::vector<std::string> text() const;

    /// A position off the screen is ignored.
    void move_cursor(Position position);

    /// Writes a code at the cursor, or acts on it. Returns the row that scrolled off, if one did.
    std::optional<std::string> put(char code, Serial serial = 0);

    /// Moves the rows below `top`, down to `bottom`, up by one. Returns the row that was at `top`.
    std::string scroll_up(int top, int bottom);

    /// Takes back the echo of the typed characters from `first` on, wherever it still stands.
    void wipe_echo(Serial first);

private:
    struct Cell {
        char code = ' ';
        char covered = ' '; // what the code replaced
        Serial serial = 0;
    };
    using Row = std::array<Cell, screen_columns>;

    static std::string text_of(const Row& row);

    std::array<Row, screen_rows> rows_{};
    Position cursor_;
};

} // namespace platform
