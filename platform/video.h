// The video modes. Unlike graphics.h, nothing here needs a window or fonts.
#pragma once

#include <cstdint>

/// The 80 x 25 colour text mode.
inline constexpr int text_mode = 3;

/// Setting the text mode ends any graphics and clears the screen. No other mode can be set.
void set_video_mode(int mode);

/// Goes back to the text mode if graphics are open, and otherwise changes nothing.
void closegraph();

inline constexpr int frame_buffer_width = 320;
inline constexpr int frame_buffer_height = 200;

/// The memory of the 256-colour mode: a byte a pixel, row after row. No display shows it.
std::uint8_t* frame_buffer();
