// The record file: records of 21 bytes, each a text filled up with NUL bytes, counted from 1.
#pragma once

#include "filter/hooks.h"
#include "platform/files.h"

inline constexpr char record_file_name[] = "slotrec1.dat";
inline constexpr std::size_t record_size = 21;

struct RecordFile {
    File* file = nullptr; // null if it could not be opened
    long count = 0;       // the records written, or read
};

/// Opens the file in the given mode, and writes into `d` how that went.
RecordFile open_records(Buffer d, const char* mode);

/// Looks up the record whose number the line begins with, and writes the outcome into `d`.
void look_up_record(Buffer d, const char* s, RecordFile& records);

/// Closes the file and writes the count text into `d`. If anything failed on the file or on
/// standard input, there is no such text, and the result is false.
bool close_records(Buffer d, RecordFile& records);

/// For the modules of the silent driver: opens the file and shows how that went. A failure ends the
/// program with status 1.
RecordFile open_records_aloud(Buffer d, const char* mode);

/// Closes the file and shows the count text, if there is one.
void close_records_aloud(Buffer d, RecordFile& records);
