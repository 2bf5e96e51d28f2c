// The record writer: stores each line as the next record of a new record file.
#include "filter/record_file.h"
#include "platform/program.h"
#include "platform/text.h"

#include <cstring>

namespace {

RecordFile output;

/// Hands the record to the system at once: only then is it true to call it written.
bool write_record(const char* text)
{
    char temp[record_size] = "";
    copy_text(temp, text);
    write_bytes(output.file, {temp, record_size});
    return flush_file(output.file);
}

} // namespace

int begin(Buffer d, const char* /*s*/)
{
    output = open_records_aloud(d, "w");
    return has_text;
}

int process(Buffer d, const char* s)
{
    if (std::strlen(s) >= record_size) {
        format_text(d, "Data too long ...: %s", s);
    } else if (write_record(s)) {
        copy_text(d, "Record written successfully");
        ++output.count;
    } else {
        format_text(d, "Error writing record: %s", s);
        report_failure("a record cannot be stored in %s", record_file_name);
    }
    write_line(standard_output(), d.data());
    return has_text;
}

int finish(Buffer d, const char* /*s*/)
{
    close_records_aloud(d, output);
    return has_text;
}
