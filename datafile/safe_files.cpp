/*
 * Each routine tests the outcome of one platform call and sends a failure through a message to
 * halt, so callers can go on without testing anything. An output that would overwrite the input
 * gets the same message as a failed open.
 */
#include "datafile/safe_files.h"

#include "platform/console.h"
#include "platform/program.h"

namespace {

[[noreturn]] void cannot_open(const char* f_name)
{
    print_error("\nError: File %s cannot be opened.", f_name);
    halt();
}

} // namespace

File* Safe_fopen(const char* f_name, const char* mode)
{
    File* file = open_file(f_name, mode);
    if (!file) {
        cannot_open(f_name);
    }
    return file;
}

void Safe_fclose(File* file_ptr)
{
    if (!close_file(file_ptr)) {
        print_error("\nError: The file cannot be closed.");
        halt();
    }
}

void require_separate(const char* output_name, const File* input_file)
{
    if (would_overwrite(output_name, input_file)) {
        cannot_open(output_name);
    }
}

void require_written(File* file, const char* f_name)
{
    // Flushing brings out an error that buffered data would otherwise hide until the file is
    // closed.
    if (!flush_file(file)) {
        print_error("\nError: File %s cannot be written.", f_name);
        halt();
    }
}

void require_read(const File* file, const char* f_name)
{
    // The file keeps its error state, so one call after the last read covers the earlier ones too.
    if (has_failed(file)) {
        print_error("\nError: File %s cannot be read.", f_name);
        halt();
    }
}

void halt()
{
    wait_key();
    end_program(1);
}
