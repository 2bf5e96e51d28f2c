// A picture brought down to the character cells of a terminal.
#pragma once

#include "platform/model/picture.h"

namespace platform {

/// Two square halves, or one character of a label.
struct BlockCell {
    Color upper = black; // the colour of the character, if there is one
    Color lower = black; // and then the colour behind it
    char code = 0;
};

using BlockRows = std::vector<std::vector<BlockCell>>;

/// The picture as large as fits, centred and in proportion. Each half cell has the commonest colour
/// under it, and each label stands at its place as characters.
BlockRows to_half_blocks(const Picture& picture, int width, int height);

} // namespace platform
