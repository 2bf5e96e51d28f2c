// The seam between the platform's model and the machine: a display, with its keyboard and its
// clock, and a source of random numbers. host/ holds the real ones. The tests link their own
// definitions of the four functions below in front of those.
#pragma once

#include "platform/model/fonts.h"
#include "platform/model/picture.h"
#include "platform/model/screen.h"

#include <chrono>
#include <deque>
#include <memory>
#include <optional>

namespace platform {

using Duration = std::chrono::milliseconds;

/// How long to wait; without a value, for ever.
using Patience = std::optional<Duration>;

/// Keys as code page 437 codes. An extended key is two entries: 0, then its scan code.
using KeyQueue = std::deque<char>;

namespace key {
inline constexpr char extended = 0;
inline constexpr char backspace = 8;
inline constexpr char tab = 9;
inline constexpr char enter = 13;
inline constexpr char escape = 27;
} // namespace key

namespace scan_code {
inline constexpr char home = 71;
inline constexpr char up = 72;
inline constexpr char page_up = 73;
inline constexpr char left = 75;
inline constexpr char right = 77;
inline constexpr char end = 79;
inline constexpr char down = 80;
inline constexpr char page_down = 81;
inline constexpr char insert = 82;
inline constexpr char del = 83;

/// F1 to F12.
constexpr char function(int number)
{
    return static_cast<char>(number <= 10 ? 58 + number : 122 + number);
}
} // namespace scan_code

enum class KeyboardState {
    open,
    exhausted, ///< input that was typed ahead has all been read
    gone       ///< the terminal went away
};

/// Shows the model and feeds its key queue. All behaviour is the model's.
class Display {
public:
    virtual ~Display() = default;

    virtual void show_text(const Screen& screen) = 0;

    virtual bool can_show_pictures() const { return true; }
    virtual void show_picture(const Picture& picture) = 0;

    /// Told of each row that leaves the screen for good, by scrolling or by a clear.
    virtual void retire_row(const std::string& /*row*/) {}

    virtual void ring_bell() {}

    /// Whether the error stream leads to where this display writes.
    virtual bool shares_error_stream() const { return false; }

    /// Waits for keys and queues them. It may return early and without any.
    virtual KeyboardState read_keys(KeyQueue& keys, Patience patience) = 0;

    /// Lets the time pass. Keys typed meanwhile stay waiting.
    virtual void pass_time(Duration duration) = 0;

    /// The program ends, with this as its last screen.
    virtual void finish(const Screen& /*screen*/) {}
};

/// The display on the standard streams.
std::unique_ptr<Display> open_display();

/// A window that draws its text in the given font; null where there is no desktop.
std::unique_ptr<Display> open_window(const BitmapFont& font);

/// Starts a sequence of draws that is unrelated to any before it.
void reseed_random();

/// The next draw: 0 to 32767.
int next_random();

} // namespace platform
