#include "platform/host/plain_display.h"

#include "platform/files.h"
#include "platform/host/keyboard.h"
#include "platform/host/locale_text.h"
#include "platform/host/terminal_loan.h"

#include <cstdio>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

class PlainDisplay final : public Display {
public:
    PlainDisplay()
    {
        if (isatty(STDIN_FILENO) != 0) {
            loan_.emplace();
        }
    }

    /// The screen itself is not finished yet, but a reader may be waiting for those before it.
    void show_text(const Screen& /*screen*/) override { std::fflush(stdout); }

    bool can_show_pictures() const override { return false; }
    void show_picture(const Picture& /*picture*/) override {}

    void retire_row(const std::string& row) override
    {
        write_bytes(standard_output(), locale_line(row));
    }

    bool shares_error_stream() const override { return error_stream_is_output(); }

    KeyboardState read_keys(KeyQueue& keys, Patience patience) override
    {
        needs_repaint(); // there is nothing to repaint, but the request would cut every wait short
        return keyboard_.read_keys(keys, patience);
    }

    void pass_time(Duration duration) override { std::this_thread::sleep_for(duration); }

    void finish(const Screen& screen) override
    {
        for (const std::string& row : screen.text()) {
            retire_row(row);
        }
    }

private:
    std::optional<TerminalLoan> loan_;
    Keyboard keyboard_{STDIN_FILENO};
};

} // namespace

std::unique_ptr<Display> open_plain_display()
{
    return std::make_unique<PlainDisplay>();
}

} // namespace platform
