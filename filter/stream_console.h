// Clearing and pausing on the plain standard streams, for programs that use no display.
#pragma once

namespace stream {

/// Scrolls the old text away with 24 line feeds.
void clrscr();

/// Prompts, then copies standard input to standard output up to the end of a line or of the input.
void pause();

} // namespace stream
