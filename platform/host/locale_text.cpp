#include "platform/host/locale_text.h"

#include "platform/model/code_page.h"

#include <climits>
#include <clocale>
#include <cwchar>

namespace platform {

void adopt_locale()
{
    std::setlocale(LC_CTYPE, "");
}

bool locale_can_show(char32_t character)
{
    // Exactly one column: wide or unprintable characters would shift the rest of the row.
    return wcwidth(static_cast<wchar_t>(character)) == 1;
}

wchar_t locale_glyph(char code)
{
    const char32_t glyph = glyph_of(code);
    return static_cast<wchar_t>(locale_can_show(glyph) ? glyph : glyph_of(stand_in_for(code)));
}

std::string locale_line(const std::string& row)
{
    std::string text;
    std::mbstate_t state{};
    for (const char code : row) {
        char bytes[MB_LEN_MAX];
        const std::size_t length = std::wcrtomb(bytes, locale_glyph(code), &state);
        // On failure `wcrtomb` returns the largest `size_t`, which fails this test.
        text +=
            length <= sizeof bytes ? std::string(bytes, length) : std::string{stand_in_for(code)};
    }
    return text + '\n';
}

} // namespace platform
