/*
 * Writes moments as text and reads them back. Each string follows its length in bytes, so it may
 * hold line feeds and any other byte; writer and reader must keep the same order of parts.
 */
#include "tests/support/transcript.h"

#include <sstream>

int Moment::pixel(int x, int y) const
{
    const int offset = y * platform::picture_width + x;
    // A moment without a picture has no pixels, and at() then throws.
    return pixels.at(static_cast<std::size_t>(offset));
}

std::string Moment::row(int number) const
{
    std::istringstream rows(text);
    std::string row;
    // Rows count from 1; row 0 or one past the end gives an empty string.
    for (int count = 0; count < number; ++count) {
        if (!std::getline(rows, row)) {
            return {};
        }
    }
    return row;
}

std::ostream& operator<<(std::ostream& out, const Moment& moment)
{
    out << moment.pause << ' ' << moment.cursor.column << ' ' << moment.cursor.row << '\n';
    for (const std::string* part : {&moment.text, &moment.pixels, &moment.labels}) {
        out << part->size() << '\n' << *part;
    }
    return out;
}

std::istream& operator>>(std::istream& in, Moment& moment)
{
    in >> moment.pause >> moment.cursor.column >> moment.cursor.row;
    for (std::string* part : {&moment.text, &moment.pixels, &moment.labels}) {
        std::size_t size = 0;
        in >> size;
        part->resize(size);
        // ignore() skips the one line feed after the size, which would otherwise become the first
        // byte of the part.
        in.ignore().read(part->data(), std::ssize(*part));
    }
    return in;
}
