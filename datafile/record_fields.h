// Writing the fields of a record: packed, and little-endian on any machine.
#pragma once

#include "platform/files.h"

#include <algorithm>
#include <array>
#include <bit>

/// As many bytes as the buffer holds characters: the text, filled up with NUL bytes.
inline void write_text_field(File* file, std::span<const char> buffer)
{
    const std::string_view text = buffer.data();
    write_bytes(file, text);
    for (std::size_t length = text.size(); length < buffer.size() - 1; ++length) {
        write_bytes(file, {"\0", 1});
    }
}

template <typename Number>
void write_number_field(File* file, Number value)
{
    auto bytes = std::bit_cast<std::array<char, sizeof value>>(value);
    if constexpr (std::endian::native == std::endian::big) {
        std::ranges::reverse(bytes);
    }
    write_bytes(file, {bytes.data(), bytes.size()});
}
