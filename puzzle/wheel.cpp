// The spin of the money wheel.
#include "platform/console.h"
#include "platform/random.h"
#include "platform/text.h"
#include "puzzle/spinword.h"
#include "puzzle/video_mode.h"
#include "puzzle/wheel_figure.h"

namespace {

// How the spin is presented in one round. The pause is that of the second showing of a lost turn
// or a bankruptcy, not of the frames.
struct SpinStyle {
    const char* question;
    int labelPauseMs;
};

constexpr SpinStyle styles[round_count] = {
    {"\nWith, how much power would you like to spin the wheel? ", 1000},
    {"\nHow much power would you like to spin the wheel? ", 800},
    {"\nHow much power would you like to spin the wheel? ", 800},
};

// How long one value stays in the window. Power 5 gives ten frames, so their pauses add up to 3
// seconds; power 9 gives eighteen and 5.4 seconds.
constexpr int frame_ms = 300;

/// Each from the rim to the hub.
constexpr Spoke spokes[] = {
    {{midx - 138, midy - 30}, {midx + 10, midy - 8}},
    {{midx - 138, midy + 30}, {midx + 10, midy + 8}},
    {{midx - 118, midy + 90}, {midx + 16, midy + 24}},
    {{midx - 80, midy + 144}, {midx + 24, midy + 36}},
    {{midx - 26, midy + 180}, {midx + 36, midy + 43}},
    {{midx + 30, midy + 198}, {midx + 52, midy + 50}},
    {{midx + 90, midy + 198}, {midx + 68, midy + 50}},
    {{midx + 144, midy + 180}, {midx + 86, midy + 43}},
    {{midx + 198, midy + 144}, {midx + 96, midy + 36}},
    {{midx + 238, midy + 90}, {midx + 104, midy + 24}},
    {{midx + 30, midy - 197}, {midx + 52, midy - 50}},
    {{midx + 90, midy - 197}, {midx + 68, midy - 50}},
    {{midx + 144, midy - 180}, {midx + 86, midy - 43}},
    {{midx + 198, midy - 144}, {midx + 96, midy - 36}},
    {{midx + 238, midy - 90}, {midx + 104, midy - 24}},
    {{midx + 258, midy - 30}, {midx + 110, midy - 8}},
    {{midx + 258, midy + 30}, {midx + 110, midy + 8}},
    {{midx - 118, midy - 90}, {midx + 16, midy - 24}},
    {{midx - 80, midy - 144}, {midx + 24, midy - 36}},
    {{midx - 26, midy - 180}, {midx + 36, midy - 43}},
};

/// The sector beside the arrow.
constexpr Spot value_window = {midx - 100, midy};

/// Counter-clockwise from the value window. One sector is named twice, and shows the later colour.
constexpr Spot sectors[] = {
    value_window,
    {midx - 90, midy + 30},
    {midx - 80, midy + 80},
    {midx - 50, midy + 120},
    {midx, midy + 140},
    {midx + 40, midy + 160},
    {midx + 90, midy + 160},
    {midx + 130, midy + 130},
    {midx + 170, midy + 110},
    {midx + 200, midy + 30},
    {midx + 200, midy},
    {midx + 200, midy - 30},
    {midx + 170, midy - 110},
    {midx + 130, midy - 130},
    {midx + 90, midy - 160},
    {midx + 90, midy - 160},
    {midx + 40, midy - 140},
    {midx, midy - 140},
    {midx - 50, midy - 120},
    {midx - 80, midy - 80},
    {midx - 90, midy - 30},
};

/// A wheel value that shows as a word.
struct Label {
    // The value on the wheel that this entry stands for, and the key by which `labelOf` finds it.
    int amount;
    const char* text;
    // Replaces the running sector colour in the value window while the word is shown.
    int windowColor;
    int size;
    // Where the text starts. It differs with the text size, to keep the word level with the arrow.
    Spot corner;
};

constexpr Label labels[] = {
    {bankrupt, "BANKRUPT", dark_grey, 3, {190, midy - 15}},
    {lose_a_turn, "LOSE A TURN", light_grey, 2, {185, midy - 12}},
    {jackpot, "JACKPOT", green, 3, {190, midy - 15}},
};

const Label* labelOf(int amount)
{
    for (const Label& label : labels) {
        if (label.amount == amount) {
            return &label;
        }
    }
    // No label means a plain amount of money. Callers use the null pointer to tell the two kinds
    // apart.
    return nullptr;
}

int askPower(const SpinStyle& style)
{
    for (;;) {
        clrscr();
        print("\nPower 5 - 9.%s", style.question);
        // Only the lower bound needs a test: `digitValue` gives at most 9, and 0 for a key that is
        // no digit.
        if (const int strength = digitValue(getch()); strength >= 5) {
            return strength;
        }
        print("\nThat is incorrect.");
        delay(800);
    }
}

/// The twelve colours from cyan to yellow run round the wheel, a sector further in each frame.
void fillSectors(int frame)
{
    // 14 - 3 + 1 = 12 colours.
    constexpr int period = yellow - cyan + 1;
    // Counting down as the frame goes up moves the colours along the list. In frame 0 the first
    // sector gets cyan + 12 % 12, which is cyan. In frame 1 the step starts at 11, so the first
    // sector is yellow and the second takes over cyan. The remainder keeps the start between 1 and
    // 12, never negative, for later frames as well.
    int step = period - frame % period;
    for (const Spot& sector : sectors) {
        fillArea(sector, cyan + step++ % period);
    }
}

void drawPointerPanel()
{
    setcolor(blue);
    line(25, 100, 125, 150);
    line(125, 150, 125, getmaxy() - 150);
    line(125, getmaxy() - 150, 25, getmaxy() - 100);
    line(25, getmaxy() - 100, 25, 100);
    // The panel's outline is blue, so blue is named as the border in place of the usual white.
    fillArea({50, 200}, blue, blue);
}

void drawArrow()
{
    setcolor(dark_grey);
    // The tip at x 178 stops one pixel short of the rim, whose left edge is at 319 + 60 - 200 =
    // 179. It points at `value_window`.
    line(125, midy - 20, 178, midy);
    line(125, midy + 20, 178, midy);
    line(125, midy - 20, 125, midy + 20);
    fillArea({140, midy}, dark_grey, dark_grey);
}

void drawWheel()
{
    setbkcolor(green);
    drawPointerPanel();
    // The circles and spokes have to be white before `fillSectors` runs, as white is the border
    // that keeps each colour in its sector.
    setcolor(white);
    ellipse(midx + 60, midy, 0, 360, 200, 200);
    ellipse(midx + 60, midy, 0, 360, 50, 50);
    for (const Spoke& spoke : spokes) {
        drawSpoke(spoke);
    }
    fillSectors(0);
    drawArrow();
}

void writeValue(int amount, int color)
{
    setcolor(color);
    if (const Label* label = labelOf(amount)) {
        settextstyle(Font::triplex, Direction::horizontal, label->size);
        outtextxy(label->corner.x, label->corner.y, label->text);
    } else {
        // Room for four digits and the terminator.
        char amounts[5];
        format_text(amounts, "%d", amount);
        settextstyle(Font::triplex, Direction::horizontal, 4);
        outtextxy(202, midy - 20, "$");
        outtextxy(220, midy - 20, amounts);
    }
}

void showValue(int amount, int milliseconds)
{
    // A plain amount is written straight onto the sector colour that is already there.
    if (const Label* label = labelOf(amount)) {
        fillArea(value_window, label->windowColor);
    }
    writeValue(amount, white);
    delay(milliseconds);
}

} // namespace

int spinWheel(int round)
{
    const SpinStyle& style = styles[round - 1];
    randomize();
    // The power is asked for while the screen is still in text mode, then doubled: two frames for
    // each step of power.
    const int frames = 2 * askPower(style);
    startGraphics();
    drawWheel();

    int amount = 0;
    for (int frame = 0; frame < frames; ++frame) {
        fillSectors(frame);
        // A fresh value is drawn in every frame and only the last one counts. With power 5 there
        // are ten draws, and the tenth is returned.
        amount = drawWheelValue();
        showValue(amount, frame_ms);
        // Writes the same text again in black. White letters would act as a border for the next
        // fill, which would leave bits of the old value standing; black ones are painted over.
        writeValue(amount, black);
    }
    delay(1000);
    if (amount == bankrupt || amount == lose_a_turn) {
        // The last frame left its word in black, so a lost turn or a bankruptcy is shown once more
        // in white.
        showValue(amount, style.labelPauseMs);
    }

    setMode(text_mode);
    closegraph();
    return amount;
}
