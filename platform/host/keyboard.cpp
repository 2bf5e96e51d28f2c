/*
 * Turns bytes from a descriptor into keys. `read_keys` calls `receive` to collect bytes in
 * `bytes_`, then `decode_key` repeatedly takes one key off the front. A key that is still
 * incomplete makes the decoder read once more, for a short time only. `state_` records how the
 * input ended, and is reported only when no bytes are left.
 */
#include "platform/host/keyboard.h"

#include "platform/files.h"
#include "platform/host/terminal_loan.h"
#include "platform/model/code_page.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace platform {
namespace {

// This wait tells a press of Esc from the start of a sequence, since both begin with the same
// byte.
constexpr Duration longest_gap_in_key{50};
// Counts the whole sequence, with the ESC and the byte after it.
constexpr std::size_t longest_sequence = 16;
constexpr char rubout = 0x7F;
constexpr char nul_scan_code = 3;

/// What follows "ESC [" or "ESC O" for each extended key, on the common terminals.
constexpr std::pair<std::string_view, char> sequences[] = {
    {"A", scan_code::up},       {"B", scan_code::down},       {"C", scan_code::right},
    {"D", scan_code::left},     {"H", scan_code::home},       {"1~", scan_code::home},
    {"7~", scan_code::home},    {"F", scan_code::end},        {"4~", scan_code::end},
    {"8~", scan_code::end},     {"2~", scan_code::insert},    {"3~", scan_code::del},
    {"5~", scan_code::page_up}, {"6~", scan_code::page_down},
};

/// The same for F1 to F12, some of which have several spellings.
constexpr std::array<std::string_view, 3> function_sequences[] = {
    {"P", "11~", "[A"},
    {"Q", "12~", "[B"},
    {"R", "13~", "[C"},
    {"S", "14~", "[D"},
    {"15~", "[E"},
    {"17~"},
    {"18~"},
    {"19~"},
    {"20~"},
    {"21~"},
    {"23~"},
    {"24~"},
};

std::optional<char> scan_code_of(std::string sequence)
{
    // Shift, Ctrl and Alt make no difference: "1;5A" is "A", and "3;2~" is "3~".
    if (const std::size_t modifiers = sequence.find(';'); modifiers != std::string::npos) {
        sequence = (sequence.back() == '~' ? sequence.substr(0, modifiers) : "") + sequence.back();
    }
    for (const auto& [spelling, code] : sequences) {
        if (spelling == sequence) {
            return code;
        }
    }
    // The position in the table is the key's number, so its rows must stay in order.
    int number = 1;
    for (const auto& spellings : function_sequences) {
        // Rows with fewer spellings are filled up with empty ones. They match nothing, since a
        // sequence has at least its final character.
        if (std::ranges::count(spellings, sequence) > 0) {
            return scan_code::function(number);
        }
        ++number;
    }
    return std::nullopt;
}

} // namespace

Keyboard::Keyboard(int descriptor) : descriptor_(descriptor), is_terminal_(isatty(descriptor) != 0)
{
}

KeyboardState Keyboard::read_keys(KeyQueue& keys, Patience patience)
{
    if (bytes_.empty()) {
        receive(patience);
    }
    // Only what is at hand now, or input that never ends would fill the queue.
    for (std::size_t taken = 0, at_hand = bytes_.size(); taken < at_hand;) {
        const std::size_t length = decode_key(keys);
        // Noted before the bytes are erased, and kept between calls, so a CR LF pair split over
        // two reads is still one key.
        after_return_ = bytes_.front() == '\r';
        bytes_.erase(0, length);
        taken += length;
    }
    // While bytes wait, the input counts as open, so the keys before its end are not lost.
    return bytes_.empty() ? state_ : KeyboardState::open;
}

void Keyboard::receive(Patience patience)
{
    if (terminal_hung_up()) {
        state_ = KeyboardState::gone;
    }
    if (state_ != KeyboardState::open || !wait_for_input(descriptor_, patience)) {
        return;
    }

    char buffer[256];
    const ssize_t count = read(descriptor_, buffer, sizeof buffer);
    // An interrupted or empty-handed read is no end; the state stays open and a later call tries
    // again.
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) {
        return;
    }
    if (count <= 0) {
        // Reading nothing means that a terminal has gone, but that a file or pipe has merely run
        // out. An error means gone for both.
        state_ = count < 0 || is_terminal_ ? KeyboardState::gone : KeyboardState::exhausted;
        return;
    }
    for (const char byte : std::string_view(buffer, static_cast<std::size_t>(count))) {
        // In redirected input this byte ends everything, and the rest of the buffer is dropped.
        // From a terminal it is a key like others.
        if (!is_terminal_ && byte == end_of_text) {
            state_ = KeyboardState::exhausted;
            return;
        }
        if (is_terminal_ || byte != '\r') {
            bytes_ += byte;
        }
    }
}

bool Keyboard::await_bytes(std::size_t count)
{
    // Reads at most once more, so a key whose bytes trickle in over several reads can still be
    // judged incomplete.
    if (bytes_.size() < count) {
        receive(longest_gap_in_key);
    }
    return bytes_.size() >= count;
}

std::size_t Keyboard::decode_key(KeyQueue& keys)
{
    switch (bytes_.front()) {
    case key::escape:
        return decode_escape(keys);
    case '\n':
        // After a carriage return, which has queued its own key, the line feed is only skipped.
        if (!after_return_) {
            keys.push_back(key::enter);
        }
        return 1;
    case rubout:
        keys.push_back(key::backspace);
        return 1;
    case '\0':
        keys.insert(keys.end(), {key::extended, nul_scan_code});
        return 1;
    default:
        return decode_character(keys);
    }
}

std::size_t Keyboard::decode_escape(KeyQueue& keys)
{
    constexpr std::size_t lead = 2;
    if (await_bytes(lead) && (bytes_[1] == '[' || bytes_[1] == 'O')) {
        for (std::size_t last = lead; last < longest_sequence && await_bytes(last + 1); ++last) {
            // A byte from '@' up ends the sequence, except '[', which some function keys have in
            // second place. For ESC [ 3 ~ the '3' is passed over and '~' ends it: "3~" is looked
            // up and 4 bytes are taken.
            if (bytes_[last] >= '@' && bytes_[last] != '[') {
                if (const auto code = scan_code_of(bytes_.substr(lead, last + 1 - lead))) {
                    keys.insert(keys.end(), {key::extended, *code});
                }
                // An unknown sequence is taken whole without queuing a key, so its bytes do not
                // appear as typed text.
                return last + 1;
            }
        }
    }
    // Not a complete sequence: only the ESC is taken, and what follows is decoded as keys of its
    // own.
    keys.push_back(key::escape);
    return 1;
}

std::size_t Keyboard::decode_character(KeyQueue& keys)
{
    std::size_t length = utf8_length(bytes_.front());
    if (!await_bytes(length) || !is_utf8(bytes_.substr(0, length))) {
        // A broken or unfinished character is converted one byte at a time, so decoding always
        // moves on.
        length = 1;
    }
    keys.push_back(from_utf8(bytes_.substr(0, length)).front());
    return length;
}

} // namespace platform
