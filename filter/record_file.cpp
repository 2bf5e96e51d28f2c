/*
 * Fetches fixed-size records by number and describes each outcome as text in the caller's buffer.
 * The last record read is held, so repeated requests for it need no file access. The aloud
 * variants wrap the same open and close and print that text themselves.
 */
#include "filter/record_file.h"

#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/text.h"

#include <limits>

namespace {

/// The last record read. A customer's sales follow each other, and all ask for the same one.
std::int64_t held_recno = 0;
// One byte longer than a record, so a text that fills all 21 bytes still gets its closing NUL.
char held_text[record_size + 1];

/// A record number too large for any file gets an offset beyond the end of every file.
std::int64_t offset_of(std::int64_t recno)
{
    constexpr std::int64_t size = record_size;
    constexpr std::int64_t largest = std::numeric_limits<std::int64_t>::max();
    // Record 3 starts at 2 * 21 = 42. The comparison comes first because the multiplication could
    // overflow for a huge number.
    return recno > largest / size ? largest : (recno - 1) * size;
}

/// Brings the record into `held_text`, or writes into `d` why not.
bool read_record(Buffer d, const char* s, File* file, std::int64_t recno)
{
    // Without a file the seek is passed over, and the test below reports the record as unreadable.
    if (const int result = file ? seek_file(file, offset_of(recno)) : 0; result != 0) {
        format_text(d, "Seek failed ... return value was %d", result);
        return false;
    }

    char temp[record_size];
    if (file == nullptr || read_bytes(file, temp).size() != record_size) {
        char number[input_size];
        integer_text(number, s);
        format_text(d, "Error reading record: %s", number);
        return false;
    }
    // The held text and number change together, and only after a whole record has arrived, so a
    // failed read leaves the earlier record usable.
    copy_text(held_text, {temp, record_size});
    held_recno = recno;
    return true;
}

} // namespace

RecordFile open_records(Buffer d, const char* mode)
{
    File* file = open_file(record_file_name, mode);
    copy_text(d, file ? "File opened SUCCESSFULLY " : "File open ERROR ");
    return {.file = file};
}

void look_up_record(Buffer d, const char* s, RecordFile& records)
{
    // Numbers below 1 are refused, so the initial held_recno of 0 can't match a request.
    const std::int64_t recno = to_integer(s);
    if (recno < 1) {
        format_text(d, "Invalid record number: %s", s);
    } else if (recno == held_recno || read_record(d, s, records.file, recno)) {
        format_text(d, "Record read successfully: %s", held_text);
        // Counts successful lookups, including those answered from the held record.
        ++records.count;
    }
}

bool close_records(Buffer d, RecordFile& records)
{
    if (!records.file) {
        return false;
    }
    if (!close_file(records.file)) {
        report_failure("not all of %s could be read or written", record_file_name);
        return false;
    }
    // Tested after the file has been closed, so failed input holds back only the count text.
    if (has_failed(standard_input())) {
        return false;
    }
    format_text(d, "File closed successfully %ld records written", records.count);
    return true;
}

RecordFile open_records_aloud(Buffer d, const char* mode)
{
    const RecordFile records = open_records(d, mode);
    write_line(standard_output(), d.data());
    if (!records.file) {
        end_program(1);
    }
    return records;
}

void close_records_aloud(Buffer d, RecordFile& records)
{
    if (close_records(d, records)) {
        write_line(standard_output(), d.data());
    }
}
