/*
 * Keeps the cell grid and its cursor, and acts on control codes as they are written. Between calls
 * the cursor stays inside the grid, because writing wraps and scrolls before it returns. Typed
 * cells also remember what they replaced, which lets an echo be taken back later.
 */
#include "platform/model/screen.h"

#include <algorithm>

namespace platform {
namespace {

constexpr int tab_width = 8;

std::size_t index_of(int place)
{
    return static_cast<std::size_t>(place - 1);
}

} // namespace

char Screen::at(Position position) const
{
    return rows_[index_of(position.row)][index_of(position.column)].code;
}

std::vector<std::string> Screen::text() const
{
    std::vector<std::string> rows(rows_.size());
    std::ranges::transform(rows_, rows.begin(), text_of);
    // Only blank rows at the end go; those between texts stay as empty strings.
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    return rows;
}

void Screen::move_cursor(Position position)
{
    if (position.column >= 1 && position.column <= screen_columns && position.row >= 1 &&
        position.row <= screen_rows) {
        cursor_ = position;
    }
}

std::optional<std::string> Screen::put(char code, Serial serial)
{
    switch (code) {
    case '\a':
        break;
    case '\b':
        cursor_.column = std::max(cursor_.column - 1, 1);
        break;
    case '\t':
        // Goes to the next of columns 1, 9, 17 and so on: from column 10 it adds 8 - 9 % 8 = 7.
        cursor_.column += tab_width - (cursor_.column - 1) % tab_width;
        break;
    case '\n':
        cursor_ = {1, cursor_.row + 1};
        break;
    case '\r':
        cursor_.column = 1;
        break;
    default:
        Cell& cell = rows_[index_of(cursor_.row)][index_of(cursor_.column++)];
        const bool blank = code == '\0' || code == '\xFF';
        // The new cell is built in full before it is assigned, so covered still gets the old code.
        cell = {.code = blank ? ' ' : code, .covered = cell.code, .serial = serial};
    }

    // Wrapping comes before the row check, since it can itself push the cursor below the last row.
    if (cursor_.column > screen_columns) {
        cursor_ = {1, cursor_.row + 1};
    }
    if (cursor_.row > screen_rows) {
        cursor_.row = screen_rows;
        return scroll_up(1, screen_rows);
    }
    return std::nullopt;
}

std::string Screen::scroll_up(int top, int bottom)
{
    std::string lost = text_of(rows_[index_of(top)]);
    // Rows move towards the front, so copying forwards is right for the overlap. With top equal to
    // bottom nothing moves and the row is just blanked.
    std::copy(rows_.begin() + top, rows_.begin() + bottom, rows_.begin() + top - 1);
    rows_[index_of(bottom)] = {};
    return lost;
}

void Screen::wipe_echo(Serial first)
{
    for (Row& row : rows_) {
        for (Cell& cell : row) {
            // The program's own cells have serial 0, so first must be at least 1 to spare them.
            if (cell.serial >= first) {
                cell = {.code = cell.covered};
            }
        }
    }
}

std::string Screen::text_of(const Row& row)
{
    std::string text(row.size(), ' ');
    std::ranges::transform(row, text.begin(), &Cell::code);
    // For a blank row the search gives npos, and adding 1 wraps it to 0, which erases everything.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

} // namespace platform
