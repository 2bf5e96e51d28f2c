// The display for output that is no terminal: each screen as plain lines, once it is finished.
#pragma once

#include "platform/seam.h"

namespace platform {

std::unique_ptr<Display> open_plain_display();

} // namespace platform
