/*
 * Keeps the console's screen, sends it to a display and takes keys back. Written text goes through
 * put, which changes screen_ and retires a row that the screen gives up. Keys queue in keys_, and
 * take_key shows the screen only when that queue is empty. From these keys edit_line builds a
 * line; enter_line echoes a line as pending input, which wipe_pending can take off the screen
 * again. The display is opened at its first use and finished by close.
 */
#include "platform/model/console_model.h"

#include "platform/program.h"

namespace platform {
namespace {

/// Further characters are not taken, as a keyboard with a full buffer takes none.
constexpr std::size_t longest_line = 4096;

bool is_typable(char code)
{
    return static_cast<unsigned char>(code) >= ' ' || code == key::tab;
}

Screen with_echo(Screen screen, std::string_view line)
{
    for (const char code : line) {
        screen.put(code);
    }
    return screen;
}

} // namespace

Display& ConsoleModel::display()
{
    if (!display_) {
        display_ = open_display();
    }
    return *display_;
}

void ConsoleModel::replace_display(std::unique_ptr<Display> display)
{
    display_ = std::move(display);
    keyboard_ = KeyboardState::open;
}

void ConsoleModel::write(std::string_view text)
{
    for (const char code : text) {
        put(code, 0);
    }
}

void ConsoleModel::clear()
{
    for (const std::string& row : screen_.text()) {
        display().retire_row(row);
    }
    screen_ = {};
}

bool ConsoleModel::key_ready(Duration patience)
{
    if (keys_.empty() && keyboard_ == KeyboardState::open) {
        show();
        keyboard_ = display().read_keys(keys_, patience);
    }
    // An ended input counts as ready, so that nobody waits for a key that cannot come.
    return !keys_.empty() || keyboard_ != KeyboardState::open;
}

std::optional<char> ConsoleModel::take_key()
{
    return take_key(screen_);
}

void ConsoleModel::abandon()
{
    // The display goes first, so that the message appears on a terminal already given back.
    close();
    report_failure("the input ended before the answer");
    end_program(1);
}

std::string ConsoleModel::edit_line(const Screen& backdrop)
{
    std::string line;
    for (;;) {
        // Keys that are already waiting need no echo of their own.
        const std::optional<char> code =
            keys_.empty() ? take_key(with_echo(backdrop, line)) : take_key();
        // Input that ends after part of a line still yields that part; a keyboard that is gone
        // yields nothing.
        if (!code && (line.empty() || keyboard_ == KeyboardState::gone)) {
            abandon();
        }
        if (!code || *code == key::enter) {
            return line;
        }

        if (*code == key::extended) {
            // The scan code that follows must go too, or it could be typed as a character.
            take_key();
        } else if (*code == key::backspace && !line.empty()) {
            line.pop_back();
        } else if (is_typable(*code) && line.size() < longest_line) {
            line += *code;
        }
    }
}

void ConsoleModel::enter_line(std::string_view line)
{
    pending_ = std::string(line) + '\n';
    for (const char code : pending_) {
        put(code, ++typed_);
    }
}

void ConsoleModel::wipe_pending()
{
    // The serial of the first pending character: with typed_ at 10 and 3 pending it is 8.
    screen_.wipe_echo(typed_ + 1 - pending_.size());
    discard_pending();
}

void ConsoleModel::show(const Screen& screen)
{
    if (picture_) {
        display().show_picture(*picture_);
    } else {
        display().show_text(screen);
    }
}

void ConsoleModel::put(char code, Screen::Serial serial)
{
    if (code == '\a') {
        display().ring_bell();
    }
    if (const std::optional<std::string> row = screen_.put(code, serial)) {
        display().retire_row(*row);
    }
}

std::optional<char> ConsoleModel::take_key(const Screen& screen)
{
    if (keys_.empty()) {
        show(screen);
    }
    // A display may return without a key, as after a resize.
    while (keys_.empty() && keyboard_ == KeyboardState::open) {
        keyboard_ = display().read_keys(keys_, std::nullopt);
    }
    if (keys_.empty()) {
        return std::nullopt;
    }
    const char code = keys_.front();
    keys_.pop_front();
    return code;
}

void ConsoleModel::close()
{
    // Text written before any display was opened opens one now, or it would be lost.
    if (display_ || !screen_.text().empty()) {
        display().finish(screen_);
    }
    display_.reset();
    screen_ = {};
}

ConsoleModel& console()
{
    static ConsoleModel model;
    return model;
}

} // namespace platform
