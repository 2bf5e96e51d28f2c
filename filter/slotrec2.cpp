// The record reader: each line names a record of the record file by its number.
#include "filter/record_file.h"

namespace {

RecordFile input;

} // namespace

int begin(Buffer d, const char* /*s*/)
{
    input = open_records_aloud(d, "r");
    return has_text;
}

int process(Buffer d, const char* s)
{
    look_up_record(d, s, input);
    write_line(standard_output(), d.data());
    return has_text;
}

int finish(Buffer d, const char* /*s*/)
{
    close_records_aloud(d, input);
    return has_text;
}
