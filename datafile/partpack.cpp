// Turns a text file of parts into records of 13 bytes. A part is a group of three words: its
// number, the quantity on hand and the price.
#include "datafile/record_fields.h"
#include "datafile/safe_files.h"
#include "platform/console.h"
#include "platform/field_input.h"
#include "platform/numbers.h"

namespace {

// Reads parts one group at a time and writes each as a packed record, until the words run out, a
// group is malformed or the output fails. The Group that convert returns tells main whether the
// input ended cleanly. main then checks both files before it trusts that answer, prints the count,
// and closes the files before it halts over a bad group.
struct PART_REC {
    char id_no[3 + 1];
    std::int16_t q_o_h; // quantity on hand
    double price;
};

enum class Group { part, malformed, none };

template <typename Number>
bool read_number_word(File* input_file, Number& value)
{
    char word[1024];
    return read_word(input_file, word) == Reading::whole && parse_number(word, value);
}

// Only a missing first word is a regular end. Input that stops after "A12 40" has an id and a
// quantity but no price, so that group is malformed and not none.
Group read_part(File* input_file, PART_REC& part)
{
    const Reading id = read_word(input_file, part.id_no);
    if (id == Reading::none) {
        return Group::none;
    }
    const bool whole = id == Reading::whole && read_number_word(input_file, part.q_o_h) &&
                       read_number_word(input_file, part.price);
    return whole ? Group::part : Group::malformed;
}

// Writes 3 id characters, 2 bytes of quantity and 8 of price, 13 in all. The order of the calls is
// the layout of the record.
void write_part(File* output_file, const PART_REC& part)
{
    write_text_field(output_file, part.id_no);
    write_number_field(output_file, part.q_o_h);
    write_number_field(output_file, part.price);
}

/// Converts and counts parts, and returns the group that ended the work.
Group convert(File* input_file, File* output_file, long& record_count)
{
    PART_REC part{};
    Group group = read_part(input_file, part);
    // A failed output ends the loop early, so the rest of the input isn't converted for nothing.
    // The result is then still Group::part, and require_written in main reports the failure.
    for (; group == Group::part && !has_failed(output_file); group = read_part(input_file, part)) {
        write_part(output_file, part);
        ++record_count;
    }
    return group;
}

} // namespace

int main()
{
    clrscr();
    char input_file_name[file_name_size];
    print("\nEnter the name of the text file: ");
    read_whole_field(input_file_name);
    File* input_file = Safe_fopen(input_file_name, "r");
    print("\nThe file was succfully opened.");

    char output_file_name[file_name_size];
    print("\nEnter the name of the sequential file: ");
    read_whole_field(output_file_name);
    // Has to come before the open below, which empties the file it names.
    require_separate(output_file_name, input_file);
    File* output_file = Safe_fopen(output_file_name, "wb");
    show_screen();

    long record_count = 0;
    const bool malformed = convert(input_file, output_file, record_count) == Group::malformed;
    // A failed read can look like the end of the input or a malformed group, so it is ruled out
    // before the count is shown.
    require_read(input_file, input_file_name);
    require_written(output_file, output_file_name);
    print("\n\n%ld records were written.", record_count);
    if (malformed) {
        // The bad group follows the ones written: after 4 records it is group 5.
        print_error("\nError: Group %ld is not a valid part.", record_count + 1);
    }

    Safe_fclose(input_file);
    Safe_fclose(output_file);
    if (malformed) {
        halt();
    }
    print("\nThe file was closed succfully.");
    wait_key();
}
