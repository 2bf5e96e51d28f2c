// The pictures of the game show, by their regions, and what they are drawn and shown with.
#include "platform/host/half_blocks.h"
#include "tests/support/game_script.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

using platform::Point;
using Graphics = GameShow;

std::vector<Moment> pictures_of(const Play& played)
{
    std::vector<Moment> pictures;
    std::ranges::copy_if(played.moments, std::back_inserter(pictures),
                         [](const Moment& moment) { return !moment.pixels.empty(); });
    return pictures;
}

std::vector<int> colors_at(const Moment& picture, const platform::Figure& points)
{
    std::vector<int> colors;
    for (const auto [x, y] : points) {
        colors.push_back(picture.pixel(x, y));
    }
    return colors;
}

/// The middle of each of a wheel's equal sectors, from an angle on, counter-clockwise.
platform::Figure around(Point centre, double radius, double first_angle, int count)
{
    platform::Figure points;
    for (int sector = 0; sector < count; ++sector) {
        const double angle = (first_angle + 360.0 * sector / count) * std::numbers::pi / 180;
        // Rows count downwards, so the sine is subtracted. With centre (319, 359), radius 70 and
        // 72 degrees the first point is (319 + 21, 359 - 66) = (340, 293).
        points.push_back({centre.x + static_cast<int>(radius * std::cos(angle)),
                          centre.y - static_cast<int>(radius * std::sin(angle))});
    }
    return points;
}

TEST(Picture, AFillIsStoppedByItsBorderAloneAndLeaksThroughNoCorner)
{
    platform::Picture picture;
    picture.plot(platform::line_figure({0, 20}, {20, 0}), white);
    picture.plot(platform::line_figure({0, 10}, {10, 0}), red);
    // The fill is red and its border white. The red line must be crossed although it already has
    // the fill's colour, since (9, 10) lies beyond it. (11, 10) meets the inside only at a corner
    // of the white diagonal, so a fill that also stepped diagonally would turn it red.
    picture.fill({0, 0}, red, white);
    EXPECT_EQ(picture.shown_at({9, 10}), red);
    EXPECT_EQ(picture.shown_at({10, 10}), white);
    EXPECT_EQ(picture.shown_at({11, 10}), black);
}

TEST(Picture, HalfBlocksKeepItsProportionsAndShowTextsAsCharacters)
{
    platform::Picture picture;
    picture.set_background(green);
    picture.plot(platform::line_figure({0, 10}, {639, 10}), white);
    picture.fill({0, 0}, red, white);
    picture.write("Hi there", {{630, 245}}, white);

    // 24 rows are 48 half blocks high, one for 10 points, so 640 points take 64 of the 84 columns
    // and leave 10 black ones on both sides. The text starts in column 10 + 630 / 10 = 73, the
    // last of the picture, and its i is still shown in the margin.
    const platform::BlockRows rows = platform::to_half_blocks(picture, 84, 24);
    EXPECT_EQ(rows[0][9].upper, black);
    EXPECT_EQ(rows[0][10].upper, red);
    EXPECT_EQ(rows[0][73].lower, green);
    EXPECT_EQ(rows[0][74].lower, black);
    EXPECT_EQ(rows[12][74].code, 'i');
    EXPECT_EQ(platform::to_half_blocks(picture, 1, 1)[0][0].code, 'H');
}

TEST_F(Graphics, TheTitleAndItsColourCycle)
{
    // A no_key is a wait that ends without a key and brings the next step of the cycle: the first
    // picture and nine steps make ten.
    const std::vector<Moment> title = pictures_of(play("spinword", std::string(9, no_key) + "4"));
    ASSERT_EQ(title.size(), 10);
    EXPECT_EQ(title[0].labels, "Z/15;A/15;R/15;V/15;O/15;L/15;O/15;FOR MS-DOS/15;VERSION 2.0/15;"
                               "Press Any Key to continue./0;");
    // Outside, frame, under the arc, hub, board, an empty tile, a tile's edge.
    EXPECT_THAT(
        colors_at(title[9],
                  {{5, 5}, {60, 200}, {200, 350}, {319, 359}, {120, 200}, {160, 130}, {145, 130}}),
        ElementsAre(black, blue, blue, blue, green, black, white));

    const platform::Figure segments = around({319, 359}, 70, 72, 10); // c1, then c10 down to c2
    EXPECT_EQ(colors_at(title[0], segments), std::vector(10, 0));
    // A segment steps through the colours 2, 3, 4, 9, 10, 11, 12, 13 and begins again at 2, so
    // after eight steps picture 9 equals picture 1.
    EXPECT_THAT(colors_at(title[1], segments), ElementsAre(10, 9, 4, 3, 2, 9, 2, 13, 12, 11));
    EXPECT_THAT(colors_at(title[2], segments), ElementsAre(11, 10, 9, 4, 3, 10, 3, 2, 13, 12));
    EXPECT_TRUE(title[9].pixels == title[1].pixels);

    // Each letter lies inside its tile.
    for (int left = 165; left < 480; left += 45) {
        // The four lines run just inside the tile's edge, where a letter that is too large or off
        // centre would show.
        for (const auto& [from, to] : {std::pair<Point, Point>{{left + 1, 176}, {left + 1, 219}},
                                       {{left + 39, 176}, {left + 39, 219}},
                                       {{left + 1, 176}, {left + 39, 176}},
                                       {{left + 1, 219}, {left + 39, 219}}}) {
            EXPECT_THAT(colors_at(title[0], platform::line_figure(from, to)), testing::Each(black));
        }
    }
}

TEST_F(Graphics, EveryValueShowsInTheWindowAndEverySectorStaysSealed)
{
    // Two spins, with power 9 and power 7; a unit of power turns the wheel for two frames, hence
    // 18 + 14.
    GameScript script = GameScript::start().type("1917");
    for (int frame = 0; frame < 18 + 14; ++frame) {
        // A draw times 50 is the value shown: frame 0 draws 4 for $ 200, frame 16 draws 20 for the
        // jackpot, frame 17 draws 21, and frame 18 wraps round to 0, bankrupt. The 32 frames pass
        // through all 22 draws.
        script.draw((frame + 4) % 22, 22);
    }
    std::vector<Moment> frames = pictures_of(play(script));
    // The frames of the turning wheel pause for 300, which tells them from the title and from the
    // pictures after a landing.
    std::erase_if(frames, [](const Moment& moment) { return moment.pause != 300; });
    ASSERT_EQ(frames.size(), 32);

    const platform::Figure sectors = around({379, 239}, 194, 180, 20);
    EXPECT_THAT(colors_at(frames[0], sectors),
                ElementsAre(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 4, 6, 7, 8, 9, 10, 11));
    // From one frame to the next a sector takes the colour one lower in the range 3 to 14, and 3
    // becomes 14.
    EXPECT_THAT(colors_at(frames[1], sectors),
                ElementsAre(14, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 3, 5, 6, 7, 8, 9, 10));
    EXPECT_EQ(frames[0].labels, "$/15;200/15;");
    EXPECT_EQ(frames[16].labels, "JACKPOT/15;");
    EXPECT_EQ(frames[17].labels, "LOSE A TURN/15;");
    EXPECT_EQ(frames[18].labels, "BANKRUPT/15;");
    // The outer parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_THAT((std::array{frames[16].pixel(183, 239), frames[17].pixel(183, 239),
                            frames[18].pixel(183, 239)}),
                ElementsAre(green, light_grey, dark_grey));

    // A text that cut a spoke or the hub when it was erased would let the next fills through.
    for (const Moment& frame : frames) {
        EXPECT_THAT(colors_at(frame, {{5, 5}, {379, 239}, {50, 200}, {140, 239}}),
                    ElementsAre(green, green, blue, dark_grey));
        const std::vector<int> colors = colors_at(frame, sectors);
        // A leak would give two neighbours the same colour. The first sector is left out because
        // it is the window, whose colour depends on the value.
        EXPECT_EQ(std::adjacent_find(colors.begin() + 1, colors.end()), colors.end());
        for (const auto& [from, to] : {std::pair<Point, Point>{{181, 209}, {329, 231}},
                                       {{181, 269}, {329, 247}},
                                       {{329, 233}, {329, 245}}}) {
            EXPECT_THAT(colors_at(frame, platform::line_figure(from, to)), testing::Each(white));
        }
    }
}

TEST_F(Graphics, ASpinLandsOnItsLastFrame)
{
    const auto landing = [](const GameScript& script) {
        const std::vector<Moment> pictures = pictures_of(play(script));
        std::string ending;
        // Skips the title and the first nine of ten turning frames, so the text begins with the
        // frame on which the wheel stops.
        for (const Moment& moment : std::span(pictures).subspan(1 + 9)) {
            ending += moment.labels + std::to_string(moment.pause) + ' ';
        }
        return ending;
    };
    EXPECT_EQ(landing(GameScript::start().spin(950)), "$/15;950/15;300 $/0;950/0;1000 ");
    EXPECT_EQ(landing(GameScript::start().spin(1000)), "JACKPOT/15;300 JACKPOT/0;1000 ");
    EXPECT_EQ(landing(GameScript::start().spin(0)),
              "BANKRUPT/15;300 BANKRUPT/0;1000 BANKRUPT/15;1000 ");
    EXPECT_EQ(landing(GameScript::start().solve_round_one().spin(1050)),
              "LOSE A TURN/15;300 LOSE A TURN/0;1000 LOSE A TURN/15;800 ");
}

TEST_F(Graphics, AMissingOrDamagedFontHaltsTheGame)
{
    setenv("DISKETTE_GRAPHICS_DIR", "fonts", 1);
    for (const char* damage :
         {"rm triplex.jhf", "truncate -s 3000 sans-serif.jhf", "sed -i 40s/.$// triplex.jhf",
          "truncate -s 9000 default.psf", "truncate -s 3 default.psf"}) {
        // A fresh copy undoes the damage of the case before. With -T fonts itself is the target;
        // without it a second copy would land in a directory inside fonts.
        shell(R"(cp -rT "$BUILD/share/diskette/graphics" fonts && cd fonts && )"s + damage);
        // These keys would quit a working game with status 0, so status 1 shows that the halt came
        // first.
        const Play played = play("spinword", "4y.");
        EXPECT_EQ(played.status, 1) << damage;
        EXPECT_THAT(played.last_wait().text,
                    testing::MatchesRegex("Graphics error: .*font.*\nPress Anykey to halt:\n"));
    }
}

} // namespace
