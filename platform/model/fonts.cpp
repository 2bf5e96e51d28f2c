/*
 * Turns font files into glyph tables, and texts into lists of pixels. Both loaders read the whole
 * file through one helper and return nothing when a check fails, so a font that comes back has an
 * entry for each code that drawing looks up. The bitmap loader settles at load time which glyph
 * serves each of the 256 codes, while the stroked font picks its glyph at drawing time. Neither
 * font paints: the figures they return may reach beyond the picture, and clipping them is left to
 * whoever plots them.
 */
#include "platform/model/fonts.h"

#include "platform/files.h"
#include "platform/model/code_page.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

namespace platform {
namespace {

/// The bytes of a font file; none if it cannot be read. No sound font comes near the limit.
std::string read_font_file(const std::string& path)
{
    File* file = open_file(path.c_str(), "rb");
    if (!file) {
        return {};
    }
    std::string bytes(std::size_t{1} << 16, '\0');
    // Cuts the buffer to what was read, since the checks on the contents rely on the true length.
    bytes.resize(read_bytes(file, bytes).size());
    // The bytes count only if the close succeeds too; otherwise the caller gets the same empty
    // string as for a file that would not open.
    return close_file(file) ? bytes : std::string();
}

/// Maps characters to glyph numbers. Each glyph's 16-bit characters end in FFFFh.
std::optional<std::map<char32_t, std::size_t>> parse_unicode_table(std::string_view table,
                                                                   std::size_t glyph_count)
{
    std::map<char32_t, std::size_t> glyph_numbers;
    std::size_t number = 0;
    for (; table.size() >= 2 && number < glyph_count; table.remove_prefix(2)) {
        // The low byte comes first: 41h 00h gives 0041h. The masks undo the sign extension of
        // bytes from 80h up.
        const auto character = static_cast<char32_t>((table[0] & 0xFF) | (table[1] & 0xFF) << 8);
        if (character == 0xFFFF) {
            ++number;
        } else {
            // A character listed under several glyphs keeps the first of them, because emplace
            // does not overwrite.
            glyph_numbers.emplace(character, number);
        }
    }
    // A table that ends before each glyph has had its FFFFh is refused. A number below the glyph
    // count is thus certain for each entry.
    return number == glyph_count ? std::optional(glyph_numbers) : std::nullopt;
}

/// Pixels to a font unit, by size.
constexpr double scales[] = {0.56, 0.64, 0.72, 1.0, 1.4};

/// Font units from the top of a text down to the origin of its glyphs.
constexpr int origin_depth = 20;

constexpr std::size_t printable_count = '~' - ' ' + 1;

} // namespace

std::optional<BitmapFont> BitmapFont::load(const std::string& path)
{
    constexpr std::size_t header_size = 4; // two magic bytes, the flags and the height
    const std::string bytes = read_font_file(path);
    if (bytes.size() < header_size || !bytes.starts_with("\x36\x04") || bytes[3] != height) {
        return std::nullopt;
    }
    const std::size_t glyph_count = (bytes[2] & 1) != 0 ? 512 : 256;
    // With 256 glyphs the table starts at 4 + 256 * 16 = 4100. The minimum keeps substr from
    // throwing on a short file, whose empty table then fails to parse.
    const std::size_t table_start = std::min(header_size + glyph_count * height, bytes.size());
    const auto numbers = parse_unicode_table(bytes.substr(table_start), glyph_count);
    if (!numbers) {
        return std::nullopt;
    }

    BitmapFont font;
    for (std::size_t index = 0; index < font.glyphs_.size(); ++index) {
        const auto code = static_cast<char>(index);
        auto entry = numbers->find(glyph_of(code));
        if (entry == numbers->end()) {
            entry = numbers->find(glyph_of(stand_in_for(code)));
        }
        if (entry == numbers->end()) {
            return std::nullopt;
        }
        bytes.copy(font.glyphs_[index].data(), height, header_size + entry->second * height);
    }
    return font;
}

Figure BitmapFont::figure(Point corner, std::string_view text) const
{
    Figure ink;
    for (const char code : text) {
        int y = corner.y;
        for (const char row : glyphs_[static_cast<unsigned char>(code)]) {
            for (int x = 0; x < width; ++x) {
                // The shift binds tighter than the mask, so x = 0 tests 80h, the leftmost pixel,
                // and x = 7 tests 01h.
                if ((row & 0x80 >> x) != 0) {
                    ink.push_back({corner.x + x, y});
                }
            }
            ++y;
        }
        corner.x += width;
    }
    return ink;
}

std::optional<StrokedFont> StrokedFont::load(const std::string& path)
{
    StrokedFont font;
    std::istringstream records(read_font_file(path));
    for (std::string record; std::getline(records, record);) {
        std::optional<Glyph> glyph = parse_glyph(record);
        if (!glyph) {
            return std::nullopt;
        }
        font.glyphs_.push_back(std::move(*glyph));
    }
    // Drawing indexes by the distance from the blank, so all 95 characters up to '~' must be
    // there. Further records are kept.
    return font.glyphs_.size() >= printable_count ? std::optional(font) : std::nullopt;
}

// A record is a number in 5 columns, a count in 3, and that many pairs of letters, each a distance
// from 'R'. The first pair gives the margins and the others the pen's way, where " R" lifts it.
std::optional<StrokedFont::Glyph> StrokedFont::parse_glyph(std::string_view record)
{
    constexpr std::size_t head_size = 8;
    // The length test comes first because the substr calls depend on it. The count includes the
    // margins: "  3" calls for 6 letters, one pair of margins and two for the pen.
    if (record.size() < head_size + 2 ||
        to_integer(record.substr(5, 3)) * 2 != std::ssize(record.substr(head_size)) ||
        !std::ranges::all_of(record, [](char letter) { return letter >= ' ' && letter <= '~'; })) {
        return std::nullopt;
    }

    Glyph glyph;
    glyph.left = record[head_size] - 'R';
    glyph.right = record[head_size + 1] - 'R';
    // Starts at the right margin, so that the minimum below can move it left to the leftmost
    // point.
    glyph.ink_left = glyph.right;
    Point pen;
    bool pen_down = false;
    for (std::size_t at = head_size + 2; at < record.size(); at += 2) {
        if (record.substr(at, 2) == " R") {
            pen_down = false;
            continue;
        }
        const Point point = {record[at] - 'R', record[at + 1] - 'R'};
        // The first point after a lift becomes a stroke from itself to itself, so a lone point
        // still leaves a dot.
        glyph.strokes.emplace_back(pen_down ? pen : point, point);
        glyph.ink_left = std::min(glyph.ink_left, point.x);
        pen = point;
        pen_down = true;
    }
    return glyph;
}

Figure StrokedFont::figure(Point corner, std::string_view text, int size) const
{
    const double scale = scales[std::clamp(size, 1, 5) - 1];
    Figure ink;
    bool first = true;
    int origin = 0;
    // Holds the origin by reference and so follows it along the text. Position and offset are
    // added in font units and rounded once, which keeps rounding errors from piling up from glyph
    // to glyph.
    const auto place = [&](Point point) {
        return Point{corner.x + static_cast<int>(std::lround((origin + point.x) * scale)),
                     corner.y + static_cast<int>(std::lround((origin_depth + point.y) * scale))};
    };

    for (const char code : text) {
        const Glyph& glyph = glyphs_[static_cast<std::size_t>(stand_in_for(code) - ' ')];
        // Taking off the left margin here and adding the right one below advances by the glyph's
        // width: margins of -9 and 9 move the origin by 18 units. The first glyph is aligned by
        // its ink instead.
        origin -= first ? glyph.ink_left : glyph.left;
        first = false;
        for (const auto& [from, to] : glyph.strokes) {
            std::ranges::copy(line_figure(place(from), place(to)), std::back_inserter(ink));
        }
        origin += glyph.right;
    }
    return ink;
}

} // namespace platform
