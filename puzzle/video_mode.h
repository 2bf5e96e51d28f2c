// Setting the video mode, for both editions.
#pragma once

#include "platform/video.h"

/// Setting the text mode clears the screen and puts the cursor at the top left.
inline void setMode(int mode)
{
    set_video_mode(mode);
}
