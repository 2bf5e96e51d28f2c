/*
 * Fills form fields from pending text or from a line typed at the cursor. Number fields try the
 * next pending word first and have a line typed only if it does not parse, then consume that one
 * word. Text fields always have a new line typed and leave nothing pending. Typing takes place
 * over a copy of the screen, so a refusal's reason stays off the real one.
 */
#include "platform/field_input.h"

#include "platform/model/console_model.h"
#include "platform/numbers.h"
#include "platform/text.h"

using platform::console;

namespace {

constexpr platform::Position reason_position = {.column = 1, .row = 24};

/// Has a line typed into the field while the reason, if any, shows. Neither stays on the screen.
std::string type_answer(std::string_view reason = {})
{
    platform::Screen backdrop = console().screen();
    backdrop.move_cursor(reason_position);
    for (const char code : reason) {
        backdrop.put(code);
    }
    // Writing the reason moved the copy's cursor, so it is put back into the field.
    backdrop.move_cursor(console().screen().cursor());
    return console().edit_line(backdrop);
}

std::string_view first_word(std::string_view text)
{
    text.remove_prefix(platform::leading_space(text));
    return text.substr(0, text.find_first_of(white_space));
}

template <typename Number>
void type_number(Number& value, std::string_view refusal, bool refused)
{
    for (;;) {
        const std::string answer = type_answer(refused ? refusal : "");
        if (parse_number(first_word(answer), value)) {
            console().enter_line(answer);
            return;
        }
        // A blank answer alone brings up no reason, but once a word has been refused the reason
        // stays until a number is accepted.
        refused = refused || !first_word(answer).empty();
    }
}

template <typename Number>
void read_number_field(Number& value, std::string_view refusal)
{
    if (const std::string_view ahead = first_word(console().pending());
        !parse_number(ahead, value)) {
        // `ahead` is a view of the pending text, so it is examined before that text is wiped.
        const bool refused = !ahead.empty();
        console().wipe_pending();
        type_number(value, refusal, refused);
    }
    // On both paths the accepted word is now at the front of the pending text. After "80 3", the 3
    // remains for the next number field.
    console().consume(platform::leading_space(console().pending()));
    console().consume(first_word(console().pending()).size());
}

void accept_text(std::span<char> text, std::string_view answer)
{
    copy_text(text, answer);
    // Enters the stored text, not the answer, so the screen shows the same cut as the variable.
    console().enter_line(text.data());
    console().discard_pending();
}

/// Why the answer cannot be kept as it was typed; empty if it can.
std::string text_refusal(std::string_view answer, std::size_t longest)
{
    if (answer.find('?') != std::string_view::npos) {
        return "That is incorrect. Enter no character that shows as \"?\".";
    }
    if (answer.size() > longest) {
        return "That is incorrect. Enter at most " + std::to_string(longest) + " characters.";
    }
    return {};
}

constexpr std::string_view real_refusal = "That is incorrect. Enter a number.";

} // namespace

void read_field(std::int16_t& value)
{
    read_number_field(value, "That is incorrect. Enter a whole number.");
}

void read_field(float& value)
{
    read_number_field(value, real_refusal);
}

void read_field(double& value)
{
    read_number_field(value, real_refusal);
}

void read_cut_field(std::span<char> text)
{
    accept_text(text, type_answer());
}

void read_whole_field(std::span<char> text)
{
    std::string answer;
    std::string refusal;
    do {
        answer = type_answer(refusal);
        // One element is kept for the terminator: an array of 21 takes 20 characters.
        refusal = text_refusal(answer, text.size() - 1);
    } while (!refusal.empty());
    accept_text(text, answer);
}
