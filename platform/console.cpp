/*
 * Passes each call on to one shared console model, which holds the screen, the cursor, the keys
 * and the pending line. Output is formatted first and then written at the model's cursor. Key
 * reads take single keys, while line reads draw on the pending text and have a line typed when
 * there is none. They consume only what they use, unless they discard the rest.
 */
#include "platform/console.h"

#include "platform/files.h"
#include "platform/model/code_page.h"
#include "platform/model/console_model.h"
#include "platform/numbers.h"
#include "platform/text.h"

using platform::console;

namespace {

constexpr platform::Duration frame_time{66};

/// The pending input, for which a line is typed if there is none.
std::string_view typed_input()
{
    if (console().pending().empty()) {
        console().enter_line(console().edit_line(console().screen()));
    }
    return console().pending();
}

} // namespace

void clrscr()
{
    console().clear();
}

void gotoxy(int column, int row)
{
    console().move_cursor({column, row});
}

void scroll_rows(int top, int bottom)
{
    console().scroll_up(top, bottom);
}

void print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    console().write(platform::formatted(format, arguments));
    va_end(arguments);
}

void print_at(int column, int row, const char* format, ...)
{
    gotoxy(column, row);
    va_list arguments;
    va_start(arguments, format);
    console().write(platform::formatted(format, arguments));
    va_end(arguments);
}

void print_error(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const std::string text = platform::formatted(format, arguments);
    va_end(arguments);

    // On a shared screen the text goes through the model, so that its cursor follows. Elsewhere it
    // is converted to UTF-8.
    if (console().display().shares_error_stream()) {
        console().write(text);
    } else {
        write_bytes(standard_error(), platform::to_utf8(text));
    }
}

void show_screen()
{
    console().show();
}

void delay(int milliseconds)
{
    console().show();
    console().display().pass_time(platform::Duration(milliseconds));
}

char getch()
{
    const std::optional<char> code = console().take_key();
    if (!code) {
        // This ends the program, so a key is certain to be present below.
        console().abandon();
    }
    return *code;
}

char getche()
{
    const char code = getch();
    print("%c", code);
    return code;
}

char wait_key()
{
    const std::optional<char> code = console().take_key();
    // An extended key arrives as two codes; the second must not be left for the next read.
    if (code == platform::key::extended) {
        console().take_key();
    }
    return code.value_or('\0');
}

bool kbhit()
{
    return console().key_ready(console().picture() ? frame_time : platform::Duration::zero());
}

void read_line(std::span<char> text)
{
    const std::string_view input = typed_input();
    // The last character is the line feed of Enter, which is not stored.
    copy_text(text, input.substr(0, input.size() - 1));
    discard_input();
}

char read_char()
{
    const char character = typed_input().front();
    console().consume(1);
    return character;
}

bool read_number(std::int16_t& value)
{
    // Skipping blanks can use up the line, as when only Enter was typed; another line is then
    // requested.
    do {
        console().consume(platform::leading_space(typed_input()));
    } while (console().pending().empty());

    const std::size_t length = scan_number(console().pending(), value);
    console().consume(length);
    return length > 0;
}

void discard_input()
{
    console().discard_pending();
}
