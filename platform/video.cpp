/*
 * Drops the console's picture to return to text, and owns pixel memory that starts zeroed and
 * lives as long as the program.
 */
#include "platform/video.h"

#include "platform/model/console_model.h"

using platform::console;

void set_video_mode(int mode)
{
    if (mode == text_mode) {
        console().picture().reset();
        console().clear();
    }
}

void closegraph()
{
    if (console().picture()) {
        set_video_mode(text_mode);
    }
}

std::uint8_t* frame_buffer()
{
    static std::uint8_t pixels[frame_buffer_height * frame_buffer_width];
    return pixels;
}
