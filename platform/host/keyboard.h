// Keys from a stream of bytes: a terminal, or redirected input, which is read in text mode.
#pragma once

#include "platform/seam.h"

#include <string>

namespace platform {

class Keyboard {
public:
    explicit Keyboard(int descriptor);

    /// As `Display::read_keys`.
    KeyboardState read_keys(KeyQueue& keys, Patience patience);

private:
    void receive(Patience patience);

    /// Whether that many bytes are at hand, or come so soon that they belong to one key.
    bool await_bytes(std::size_t count);

    /// Each queues the key that the bytes at hand begin with, and returns how many it took.
    std::size_t decode_key(KeyQueue& keys);
    std::size_t decode_escape(KeyQueue& keys);
    std::size_t decode_character(KeyQueue& keys);

    int descriptor_;
    bool is_terminal_;
    KeyboardState state_ = KeyboardState::open;
    std::string bytes_;
    bool after_return_ = false;
};

} // namespace platform
