// Copies a text file, double-spaced, to a file and to the printer.
#include "datafile/safe_files.h"
#include "platform/console.h"
#include "platform/field_input.h"

namespace {

// Copies the input in pieces of at most 32768 bytes, doubling the line feeds of each piece and
// sending the same result to both outputs. main has to compare the output names with the open
// input before it opens them, because opening for writing would empty a file that is also the
// input.
constexpr char copy_name[] = "dblspace";
constexpr char printer_name[] = "prn";
constexpr std::size_t piece_size = 32768;

/// Needs room for twice the text.
std::string_view double_space(std::string_view text, std::span<char> buffer)
{
    std::size_t length = 0;
    for (const char ch : text) {
        buffer[length++] = ch;
        if (ch == '\n') {
            // "a\nb\n" becomes "a\n\nb\n\n". Nothing is carried over between calls, so a line that
            // is split between two pieces still comes out right.
            buffer[length++] = '\n';
        }
    }
    return {buffer.data(), length};
}

void copy(File* input_file, File* output_file, File* printer_file)
{
    char piece[piece_size];
    // A piece of nothing but line feeds doubles in size, which is the worst case.
    char spaced[2 * piece_size];
    // An empty piece ends the loop without telling the end of the file from a failed read; main
    // settles that with require_read.
    for (std::string_view text; !(text = read_bytes(input_file, piece)).empty();) {
        text = double_space(text, spaced);
        write_bytes(output_file, text);
        require_written(output_file, copy_name);
        write_bytes(printer_file, text);
        require_written(printer_file, printer_name);
    }
}

} // namespace

int main()
{
    clrscr();
    char file_name[file_name_size];
    print("\nEnter the name of the file you want to open: ");
    read_whole_field(file_name);

    File* input_file = Safe_fopen(file_name, "r");
    require_separate(copy_name, input_file);
    require_separate(printer_name, input_file);
    File* output_file = Safe_fopen(copy_name, "w");
    File* printer_file = Safe_fopen(printer_name, "w");
    print("\nThe file(s) was succfully opened.");
    show_screen();

    copy(input_file, output_file, printer_file);
    require_read(input_file, file_name);

    Safe_fclose(input_file);
    Safe_fclose(output_file);
    Safe_fclose(printer_file);
    print("\nThe file(s) was closed succfully.");
    wait_key();
}
