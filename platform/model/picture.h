// The graphics screen: its pixels, and the texts among them for a display too coarse to show those.
#pragma once

#include "platform/colors.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

inline constexpr int picture_width = 640;
inline constexpr int picture_height = 480;

/// The colours as 0xRRGGBB.
inline constexpr std::array<std::uint32_t, color_count> palette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

struct Point {
    int x = 0;
    int y = 0;
};

using Figure = std::vector<Point>;

/// Both take the nearest pixels, and leave no gap that a fill could pass.
Figure line_figure(Point from, Point to);
Figure arc_figure(Point centre, int x_radius, int y_radius, int start_angle, int end_angle);

/// A text in the picture, kept until most of it has been painted over.
struct Label {
    std::string text;
    Color color;
    Figure ink;  // never empty
    Point start; // at the left edge, half way up
};

class Picture {
public:
    /// How a colour shows: 0 as the background.
    Color shown(Color color) const { return color == black ? background_ : color; }
    Color shown_at(Point point) const { return shown(at(point)); }
    const std::vector<Label>& labels() const { return labels_; }

    void set_background(Color color) { background_ = color; }
    void plot(const Figure& figure, Color color);
    void write(std::string text, Figure ink, Color color);
    void fill(Point seed, Color color, Color border);

private:
    static constexpr std::size_t pixel_count = std::size_t{picture_width} * picture_height;

    static std::size_t offset(Point point)
    {
        return static_cast<std::size_t>(point.y) * picture_width +
               static_cast<std::size_t>(point.x);
    }

    Color at(Point point) const { return static_cast<Color>(pixels_[offset(point)]); }
    void drop_covered_labels();

    std::vector<std::uint8_t> pixels_ = std::vector<std::uint8_t>(pixel_count);
    std::vector<Label> labels_;
    Color background_ = black;
};

} // namespace platform
