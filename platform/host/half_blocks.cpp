#include "platform/host/half_blocks.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {
namespace {

/// Where the picture lies on the grid of half cells.
struct Fit {
    double scale; // pixels to a half cell
    Point margin; // in half cells

    Point to_pixel(Point half) const
    {
        const auto along = [this](int count, int limit) {
            return std::clamp(static_cast<int>(std::lround(count * scale)), 0, limit);
        };
        return {along(half.x - margin.x, picture_width), along(half.y - margin.y, picture_height)};
    }

    Point to_half(Point pixel) const
    {
        return {margin.x + static_cast<int>(pixel.x / scale),
                margin.y + static_cast<int>(pixel.y / scale)};
    }
};

Fit fit_into(int width, int halves)
{
    const double scale = std::max(
        {1.0 * picture_width / width, 1.0 * picture_height / halves, 1.0 /* never enlarged */});
    return {scale,
            {static_cast<int>(width - picture_width / scale) / 2,
             static_cast<int>(halves - picture_height / scale) / 2}};
}

/// Black where the half cell lies beside the picture. The colour of a label's ink counts only where
/// there is no other.
Color commonest_color(const Picture& picture, const Fit& fit, Point half,
                      std::optional<Color> ink = {})
{
    const Point from = fit.to_pixel(half);
    const Point to = fit.to_pixel({half.x + 1, half.y + 1});
    std::array<int, color_count> counts{};
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            ++counts[picture.shown_at({x, y})];
        }
    }
    if (ink) {
        counts[*ink] = std::min(counts[*ink], 1);
    }
    return static_cast<Color>(std::ranges::max_element(counts) - counts.begin());
}

/// The shade of the ground on which a small white or black character can still be read.
Color backing(Color ink, Color ground)
{
    if (ink == white && ground >= light_green) {
        return static_cast<Color>(ground - dark_grey);
    }
    if (ink == white && ground == light_grey) {
        return dark_grey;
    }
    return ink == black && ground == blue ? light_blue : ground;
}

} // namespace

BlockRows to_half_blocks(const Picture& picture, int width, int height)
{
    const Fit fit = fit_into(width, height * 2);
    BlockRows rows;
    for (int y = 0; y < height * 2; y += 2) {
        auto& row = rows.emplace_back();
        for (int x = 0; x < width; ++x) {
            row.push_back({.upper = commonest_color(picture, fit, {x, y}),
                           .lower = commonest_color(picture, fit, {x, y + 1})});
        }
    }

    for (const Label& label : picture.labels()) {
        Point half = fit.to_half(label.start);
        const Color ink = picture.shown(label.color);
        auto& row = rows.at(static_cast<std::size_t>(half.y / 2));
        for (const char code : label.text.substr(0, static_cast<std::size_t>(width - half.x))) {
            const Color ground = commonest_color(picture, fit, half, ink);
            row.at(static_cast<std::size_t>(half.x++)) = {ink, backing(ink, ground), code};
        }
    }
    return rows;
}

} // namespace platform
