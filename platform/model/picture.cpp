/*
 * Draws figures into a grid of colour numbers and keeps the labels in step with it. Lines and arcs
 * are first computed as lists of points, which may lie off the screen; plotting, writing and
 * filling drop such points before they touch the pixels. Each of these changes then rechecks the
 * labels against the pixels, so a label disappears once too little of its ink is left.
 */
#include "platform/model/picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

bool on_screen(Point point)
{
    return point.x >= 0 && point.x < picture_width && point.y >= 0 && point.y < picture_height;
}

int nearest(double value)
{
    return static_cast<int>(std::lround(value));
}

/// How far an ellipse reaches along one axis at a distance along the other.
int reach(int radius, int distance, int other_radius)
{
    // The distance must not exceed the other radius, or the root would be of a negative number.
    // Radius 30 at distance 40 of 50 gives 30 * 0.6 = 18. A zero radius would otherwise divide 0
    // by 0.
    const double share = other_radius == 0 ? 0.0 : static_cast<double>(distance) / other_radius;
    return nearest(radius * std::sqrt(1 - share * share));
}

/// The direction of an offset on the screen, from 0 to 360 degrees.
int angle_of(Point offset)
{
    // Rows count downwards, so y is negated to make angles grow anticlockwise.
    const double degrees = std::atan2(-offset.y, offset.x) * 180 / std::numbers::pi;
    return nearest(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

Figure line_figure(Point from, Point to)
{
    // One step for each pixel of the longer side, and at least one, as the share divides by it.
    // From (0, 0) to (4, 2) takes 4 steps and gives 5 points.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    Figure figure;
    for (int step = 0; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        figure.push_back(
            {nearest(std::lerp(from.x, to.x, share)), nearest(std::lerp(from.y, to.y, share))});
    }
    return figure;
}

Figure arc_figure(Point centre, int x_radius, int y_radius, int start_angle, int end_angle)
{
    Figure figure;
    const auto add = [&](Point offset) {
        if (const int angle = angle_of(offset); angle >= start_angle && angle <= end_angle) {
            figure.push_back({centre.x + offset.x, centre.y + offset.y});
        }
    };
    // Column by column closes the flat stretches, and row by row the steep ones.
    for (int x = -x_radius; x <= x_radius; ++x) {
        add({x, reach(y_radius, x, x_radius)});
        add({x, -reach(y_radius, x, x_radius)});
    }
    for (int y = -y_radius; y <= y_radius; ++y) {
        add({reach(x_radius, y, y_radius), y});
        add({-reach(x_radius, y, y_radius), y});
    }
    return figure;
}

void Picture::plot(const Figure& figure, Color color)
{
    for (const Point point : figure) {
        if (on_screen(point)) {
            pixels_[offset(point)] = static_cast<std::uint8_t>(color);
        }
    }
    drop_covered_labels();
}

void Picture::write(std::string text, Figure ink, Color color)
{
    // Must come before the ink is stored: the label check reads a pixel for each point without
    // testing its range. Text wholly off the screen leaves no label.
    std::erase_if(ink, [](Point point) { return !on_screen(point); });
    if (ink.empty()) {
        return;
    }
    plot(ink, color);
    const auto [top, bottom] = std::ranges::minmax(ink, {}, &Point::y);
    const Point start = {std::ranges::min(ink, {}, &Point::x).x, (top.y + bottom.y) / 2};
    // Added after plotting, so that only older labels are tested against the new ink.
    labels_.push_back({std::move(text), color, std::move(ink), start});
}

void Picture::fill(Point seed, Color color, Color border)
{
    // The colour cannot tell what has been visited: the fill passes through its own colour.
    std::vector<bool> visited(pixel_count);
    Figure frontier;
    const auto visit = [&](Point point) {
        // Marking a pixel as it is queued puts it in the frontier at most once, so the loop ends.
        // A seed off the screen or on the border fills nothing.
        if (on_screen(point) && !visited[offset(point)] && at(point) != border) {
            visited[offset(point)] = true;
            pixels_[offset(point)] = static_cast<std::uint8_t>(color);
            frontier.push_back(point);
        }
    };

    visit(seed);
    while (!frontier.empty()) {
        const auto [x, y] = frontier.back();
        frontier.pop_back();
        visit({x, y - 1});
        visit({x, y + 1});
        visit({x - 1, y});
        visit({x + 1, y});
    }
    drop_covered_labels();
}

void Picture::drop_covered_labels()
{
    std::erase_if(labels_, [this](const Label& label) {
        const auto left =
            std::ranges::count_if(label.ink, [&](Point point) { return at(point) == label.color; });
        // Of 100 points, 50 still in the label's colour keep it and 49 do not.
        return left * 2 < std::ssize(label.ink);
    });
}

} // namespace platform
