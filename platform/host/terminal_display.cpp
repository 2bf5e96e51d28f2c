// The display on a terminal that can place its cursor, and the choice between it and the plain one.
#include "platform/host/half_blocks.h"
#include "platform/host/keyboard.h"
#include "platform/host/locale_text.h"
#include "platform/host/plain_display.h"
#include "platform/host/terminal_loan.h"

#include <algorithm>
#include <sys/ioctl.h>
#include <unistd.h>
#include <utility>
#include <variant>

#define NCURSES_NOMACROS
#define NCURSES_WIDECHAR 1
#include <curses.h>
#include <term.h>

namespace platform {
namespace {

constexpr wchar_t upper_half_block = L'▀';

/// The nearest entries of the 256-colour table, which no theme changes.
constexpr int fixed_colors[color_count] = {16,  19, 34, 37, 124, 127, 130, 248,
                                           240, 63, 83, 87, 203, 207, 227, 231};
// Indexed by console colour. Bits 0 and 2 trade places and bit 3 stays, so 1 becomes 4, 6 becomes
// 3 and 9 becomes 12.
constexpr int basic_colors[color_count] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

int terminal_color(Color color)
{
    // With only 8 colours a bright one falls back to its dark twin: 12 gives 9, and 9 % 8 is 1,
    // the same as for 4.
    return COLORS == 256 ? fixed_colors[color] : basic_colors[color] % (COLORS >= 16 ? 16 : 8);
}

bool can_place_cursor()
{
    // Given a place for the error, setupterm returns on an unknown terminal instead of ending the
    // program.
    int error = 0;
    if (isatty(STDOUT_FILENO) == 0 || setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
        return false;
    }
    const bool able = tigetstr("cup") != nullptr;
    del_curterm(cur_term);
    return able;
}

/// The bytes of those of the capabilities that the terminal has.
std::string sequence_of(std::initializer_list<const char*> capabilities)
{
    // Static because tputs takes a plain function pointer, so the lambda cannot capture. The
    // exchange at the end leaves it empty for the next call.
    static std::string bytes;
    for (const char* name : capabilities) {
        if (const char* capability = tigetstr(name)) {
            tputs(capability, 1, [](int byte) {
                bytes += static_cast<char>(byte);
                return byte;
            });
        }
    }
    return std::exchange(bytes, {});
}

void put_cell(int x, int y, wchar_t glyph, int pair = 0, attr_t attributes = A_NORMAL)
{
    const wchar_t text[] = {glyph, L'\0'};
    cchar_t cell{};
    setcchar(&cell, text, attributes, static_cast<short>(pair), nullptr);
    mvadd_wch(y, x, &cell);
}

/// A terminal that is too small shows the part of the screen that ends at the cursor.
void paint(const Screen& screen)
{
    // The cursor counts from 1. With 60 columns and the cursor in column 75, left is 15, so
    // columns 16 to 75 show and the cursor lands on 59, the last.
    const int left = std::max(screen.cursor().column - COLS, 0);
    const int top = std::max(screen.cursor().row - LINES, 0);
    for (int y = 0; y < std::min(LINES, screen_rows); ++y) {
        for (int x = 0; x < std::min(COLS, screen_columns); ++x) {
            put_cell(x, y, locale_glyph(screen.at({left + x + 1, top + y + 1})));
        }
    }
    curs_set(1);
    move(screen.cursor().row - 1 - top, screen.cursor().column - 1 - left);
}

void paint_block(int x, int y, const BlockCell& cell)
{
    const int upper = terminal_color(cell.upper);
    const int lower = terminal_color(cell.lower);
    // Pair 0 is the fallback where there are no colours or alloc_pair fails with -1.
    const int pair = has_colors() ? std::max(alloc_pair(upper, lower), 0) : 0;
    if (cell.code != 0) {
        put_cell(x, y, locale_glyph(cell.code), pair, cell.upper == white ? A_BOLD : A_NORMAL);
    } else {
        // The block's ink is the upper colour and its background the lower. With equal colours a
        // space shows the same, and where the locale lacks the block the lower colour fills the
        // cell.
        const bool split = pair != 0 && upper != lower && locale_can_show(upper_half_block);
        put_cell(x, y, split ? upper_half_block : L' ', pair);
    }
}

void paint(const Picture& picture)
{
    int y = 0;
    for (const auto& row : to_half_blocks(picture, COLS, LINES)) {
        int x = 0;
        for (const BlockCell& cell : row) {
            paint_block(x++, y, cell);
        }
        ++y;
    }
    curs_set(0);
}

void adopt_size()
{
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        resize_term(size.ws_row, size.ws_col);
    }
}

/// Keeps the screen readable above the shell's prompt, however the program ends.
void leave_behind(const Screen& screen)
{
    std::string text;
    for (const std::string& row : screen.text()) {
        text += locale_line(row);
    }
    set_parting_text(std::move(text));
}

// The loan, not the library, reads the signals and gives the terminal back: one way for every end.
class TerminalDisplay final : public Display {
public:
    TerminalDisplay()
    {
        // The loan_ member is built before this body, so the user's modes are saved before initscr
        // changes them. A signal let in before the leave sequence is set would give the terminal
        // back without it.
        const SignalsHeld held;
        initscr();
        // Keeps the library from looking at the input and breaking off a refresh when keys wait;
        // keyboard_ reads them.
        typeahead(-1);
        start_color();
        use_default_colors();
        adopt_size();
        refresh();
        set_loan_sequences(sequence_of({"smcup"}),
                           sequence_of({"sgr0", "op", "cnorm", "clear", "rmcup"}));
    }

    void show_text(const Screen& screen) override
    {
        shown_ = screen;
        leave_behind(screen);
        repaint();
    }

    void show_picture(const Picture& picture) override
    {
        shown_ = picture;
        leave_behind({});
        repaint();
    }

    void ring_bell() override { beep(); }

    bool shares_error_stream() const override { return error_stream_is_output(); }

    KeyboardState read_keys(KeyQueue& keys, Patience patience) override
    {
        const KeyboardState state = keyboard_.read_keys(keys, patience);
        recover();
        return state;
    }

    void pass_time(Duration duration) override
    {
        using Clock = std::chrono::steady_clock;
        const auto deadline = Clock::now() + duration;
        for (auto now = Clock::now(); now < deadline; now = Clock::now()) {
            // A negative descriptor waits for disturbances alone. If one comes 300 ms into a
            // second, the screen is repainted and the loop waits out the other 700.
            wait_for_input(-1, std::chrono::ceil<Duration>(deadline - now));
            recover();
        }
    }

    // The text is only laid ready; the end of loan_ writes it.
    void finish(const Screen& screen) override { leave_behind(screen); }

private:
    void repaint()
    {
        const SignalsHeld held;
        erase();
        std::visit([](const auto& content) { paint(content); }, shown_);
        refresh();
    }

    /// After a resize or a Ctrl-Z nothing that the library remembers of the terminal holds.
    void recover()
    {
        if (needs_repaint()) {
            adopt_size();
            clearok(curscr, true);
            // Giving the terminal back made the cursor visible. Telling the library so keeps it
            // from skipping a curs_set(0) that it believes done.
            curs_set(1);
            repaint();
        }
    }

    TerminalLoan loan_;
    Keyboard keyboard_{STDIN_FILENO};
    std::variant<Screen, Picture> shown_;
};

} // namespace

std::unique_ptr<Display> open_display()
{
    // Comes before initscr, as the library goes by the locale to write wide characters.
    adopt_locale();
    if (can_place_cursor()) {
        return std::make_unique<TerminalDisplay>();
    }
    return open_plain_display();
}

} // namespace platform
