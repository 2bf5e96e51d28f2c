// The tests' side of the platform's seam. Keys come from standard input, one for each wait, draws
// from SCRIPT_DRAWS, no time passes, and the transcript goes to standard output.
#include "platform/model/code_page.h"
#include "tests/support/transcript.h"

#include <iostream>
#include <sstream>

namespace platform {
namespace {

// Holds what is on show as one Moment. The show methods replace it; each wait, pause and the end
// stamp it with their kind and write it out, so an unchanged screen appears again for every wait.
class ScriptedDisplay final : public Display {
public:
    void show_text(const Screen& screen) override
    {
        shown_ = {};
        shown_.cursor = screen.cursor();
        for (const std::string& row : screen.text()) {
            shown_.text += to_utf8(row) + '\n';
        }
    }

    void show_picture(const Picture& picture) override
    {
        // Clearing everything also drops the text and cursor of an earlier screen.
        shown_ = {};
        for (int y = 0; y < picture_height; ++y) {
            for (int x = 0; x < picture_width; ++x) {
                // One byte for each pixel, row by row, is the layout that Moment::pixel counts on.
                shown_.pixels += static_cast<char>(picture.shown_at({x, y}));
            }
        }
        for (const Label& label : picture.labels()) {
            shown_.labels += label.text + '/' + std::to_string(label.color) + ';';
        }
    }

    KeyboardState read_keys(KeyQueue& keys, Patience /*patience*/) override
    {
        // Recording comes before reading, so the wait at which the keys run out is still in the
        // transcript.
        record(Moment::for_a_key);
        char code = 0;
        if (!std::cin.get(code)) {
            return KeyboardState::exhausted;
        }
        // no_key uses up a wait without queueing anything; the keyboard stays open.
        if (code != no_key) {
            keys.push_back(code == '\n' ? key::enter : code);
        }
        return KeyboardState::open;
    }

    void pass_time(Duration duration) override { record(static_cast<int>(duration.count())); }

    void finish(const Screen& screen) override
    {
        show_text(screen);
        record(Moment::at_the_end);
    }

private:
    void record(int pause)
    {
        shown_.pause = pause;
        // Without the flush, an abort would lose the last moments.
        std::cout << shown_ << std::flush;
    }

    Moment shown_;
};

} // namespace

std::unique_ptr<Display> open_display()
{
    return std::make_unique<ScriptedDisplay>();
}

std::unique_ptr<Display> open_window(const BitmapFont& /*font*/)
{
    return nullptr;
}

// Doing nothing here keeps a program that reseeds from disturbing the script.
void reseed_random() {}

int next_random()
{
    // Both statics are set up on the first draw, and the stream then keeps its place from call to
    // call.
    static const char* const script = std::getenv("SCRIPT_DRAWS");
    static std::istringstream draws(script ? script : "");
    int draw = 0;
    if (!(draws >> draw)) {
        std::cerr << "The script has run out of draws.\n";
        // Aborting gives a status above 1, which Sandbox::play reports, rather than letting the
        // game go on with a made-up number.
        std::abort();
    }
    return draw;
}

} // namespace platform
