// The fonts of the graphics driver directory. Loading gives none if the file is missing or damaged.
#pragma once

#include "platform/model/picture.h"

#include <optional>
#include <string_view>

namespace platform {

/// A console font of 8 x 16 pixels, from a PSF 1 file with a Unicode table.
class BitmapFont {
public:
    static constexpr int width = 8;
    static constexpr int height = 16;

    static std::optional<BitmapFont> load(const std::string& path);

    /// The pixels of a text in code page 437. A code that the font lacks shows as its stand-in.
    Figure figure(Point corner, std::string_view text) const;

private:
    using Glyph = std::array<char, height>; // a byte a row, the leftmost pixel in the top bit

    std::array<Glyph, 256> glyphs_{};
};

/// A font of pen strokes for printable ASCII, from a Hershey file.
class StrokedFont {
public:
    static std::optional<StrokedFont> load(const std::string& path);

    /// The pixels of a text at a size from 1 to 5. The first stroke begins at the corner's x.
    Figure figure(Point corner, std::string_view text, int size) const;

private:
    /// In font units, from an origin near the glyph's middle.
    struct Glyph {
        int left = 0;
        int right = 0;
        int ink_left = 0;
        std::vector<std::pair<Point, Point>> strokes;
    };

    static std::optional<Glyph> parse_glyph(std::string_view record);

    std::vector<Glyph> glyphs_; // from the blank on
};

} // namespace platform
