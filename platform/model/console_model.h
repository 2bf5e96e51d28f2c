// The console: a screen or a picture, a queue of keys, and the line buffer behind that queue.
#pragma once

#include "platform/seam.h"

#include <string_view>

namespace platform {

class ConsoleModel {
public:
    ConsoleModel() = default;
    ConsoleModel(const ConsoleModel&) = delete;
    ConsoleModel& operator=(const ConsoleModel&) = delete;
    ~ConsoleModel() { close(); }

    /// The display is opened when it is first needed, so a window can take its place unseen.
    Display& display();
    void replace_display(std::unique_ptr<Display> display);

    /// Brings the display up to date. Every wait does so by itself.
    void show() { show(screen_); }

    const Screen& screen() const { return screen_; }
    void move_cursor(Position position) { screen_.move_cursor(position); }
    void write(std::string_view text);
    void scroll_up(int top, int bottom) { display().retire_row(screen_.scroll_up(top, bottom)); }
    void clear();

    /// While there is a picture, it is shown in place of the screen.
    std::optional<Picture>& picture() { return picture_; }

    /// Whether `take_key` would return at once.
    bool key_ready(Duration patience);

    /// Waits for a key; none at the end of input.
    std::optional<char> take_key();

    /// Ends the program for want of an answer: one line on the error stream, and status 1.
    [[noreturn]] void abandon();

    /// Has a line typed at the backdrop's cursor and returns it. The screen itself is not changed.
    std::string edit_line(const Screen& backdrop);

    /// Echoes a line and its Enter on the screen, and makes it the pending input.
    void enter_line(std::string_view line);

    /// The unread rest of the line last entered, with its line feed.
    std::string_view pending() const { return pending_; }
    void consume(std::size_t count) { pending_.erase(0, count); }
    void discard_pending() { pending_.clear(); }

    /// Discards the pending input, and takes its echo off the screen.
    void wipe_pending();

private:
    void show(const Screen& screen);
    void put(char code, Screen::Serial serial);
    std::optional<char> take_key(const Screen& screen);
    void close();

    std::unique_ptr<Display> display_;
    Screen screen_;
    std::optional<Picture> picture_;
    KeyQueue keys_;
    KeyboardState keyboard_ = KeyboardState::open;
    std::string pending_;
    Screen::Serial typed_ = 0; // the serial of the last character entered
};

/// The program's one console.
ConsoleModel& console();

} // namespace platform
