/*
 * Translates between one-byte console codes and Unicode by tables in which the place of a
 * character gives its code. Codes below 32 and from 128 up have table entries, and those between
 * are ASCII, save 127. Going out, to_utf8 looks up the glyph and spells it in bytes. Coming in,
 * from_utf8 decodes one character at a time and searches the upper table for its code. Both
 * is_utf8 and from_utf8 rely on decode for the checking and on utf8_length for the step to the
 * next character.
 */
#include "platform/model/code_page.h"

#include <optional>

namespace platform {
namespace {

constexpr std::u32string_view control_glyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr std::string_view control_stand_ins = " @@****.#o#MFdd*><|!PS=|^v><L-^v";

constexpr std::u32string_view upper_glyphs = U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
                                             U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
                                             U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
                                             U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■ ";
constexpr std::string_view upper_stand_ins = "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
                                             "aiounNao?--24!<>###|++++++|+++++"
                                             "++++-++++++++=+++++++++++++#####"
                                             "aBGpSsutFTOd8fen=+><()/~o..vn2# ";

constexpr unsigned char house = 127;
constexpr unsigned char first_upper = 128;

/// The character that the bytes begin with, if they begin with UTF-8.
std::optional<char32_t> decode(std::string_view bytes)
{
    // The bytes must not be empty.
    const auto first = static_cast<unsigned char>(bytes.front());
    const std::size_t length = utf8_length(bytes.front());
    if (length == 1 || length > bytes.size()) {
        return first < first_upper ? std::optional<char32_t>(first) : std::nullopt;
    }
    // Drops the length bits. For C3 A9 the mask is 1F, which leaves 3; then 3 << 6 | 29 is E9, é.
    char32_t character = first & (0x7FU >> length);
    for (const char byte : bytes.substr(1, length - 1)) {
        if ((byte & 0xC0) != 0x80) {
            return std::nullopt;
        }
        character = character << 6 | static_cast<char32_t>(byte & 0x3F);
    }
    return character;
}

char code_of(char32_t character)
{
    if (character < first_upper) {
        return static_cast<char>(character);
    }
    // The control glyphs are not searched, so ☺ becomes '?'.
    const std::size_t index = upper_glyphs.find(character);
    return index == std::u32string_view::npos ? '?' : static_cast<char>(first_upper + index);
}

} // namespace

char32_t glyph_of(char code)
{
    const auto index = static_cast<unsigned char>(code);
    if (index < control_glyphs.size()) {
        return control_glyphs[index];
    }
    if (index >= first_upper) {
        return upper_glyphs[index - first_upper];
    }
    return index == house ? U'⌂' : index;
}

char stand_in_for(char code)
{
    const auto index = static_cast<unsigned char>(code);
    if (index < control_stand_ins.size()) {
        return control_stand_ins[index];
    }
    if (index >= first_upper) {
        return upper_stand_ins[index - first_upper];
    }
    return index == house ? '^' : code;
}

std::size_t utf8_length(char first)
{
    const auto byte = static_cast<unsigned char>(first);
    // Bytes 80 to C1 and F5 to FF begin no valid sequence.
    if (byte < 0xC2 || byte > 0xF4) {
        return 1;
    }
    if (byte < 0xE0) {
        return 2;
    }
    return byte < 0xF0 ? 3 : 4;
}

bool is_utf8(std::string_view bytes)
{
    while (!bytes.empty() && decode(bytes)) {
        bytes.remove_prefix(utf8_length(bytes.front()));
    }
    return bytes.empty();
}

std::string to_utf8(std::string_view codes)
{
    std::string bytes;
    for (const char code : codes) {
        const char32_t glyph = glyph_of(code);
        // Control codes must not go by their glyphs, or a newline would come out as ◙.
        if (static_cast<unsigned char>(code) < first_upper) {
            bytes += code;
        } else if (glyph < 0x80) {
            bytes += static_cast<char>(glyph);
        } else if (glyph < 0x800) {
            bytes += static_cast<char>(0xC0 | glyph >> 6);
            bytes += static_cast<char>(0x80 | (glyph & 0x3F));
        } else {
            // Three bytes suffice, as every glyph in the tables lies below 10000 hex.
            bytes += static_cast<char>(0xE0 | glyph >> 12);
            bytes += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (glyph & 0x3F));
        }
    }
    return bytes;
}

std::string from_utf8(std::string_view bytes)
{
    std::string codes;
    while (!bytes.empty()) {
        const std::optional<char32_t> character = decode(bytes);
        // A lone byte 82 hex is kept, and means é just as C3 A9 does.
        codes += character ? code_of(*character) : bytes.front();
        bytes.remove_prefix(character ? utf8_length(bytes.front()) : 1);
    }
    return codes;
}

} // namespace platform
