// The guarded file routines. None returns on failure: it says what failed on the error stream,
// waits for a key and ends the program with status 1.
#pragma once

#include "platform/files.h"

/// The size of a buffer for a typed file name.
inline constexpr std::size_t file_name_size = 51;

File* Safe_fopen(const char* f_name, const char* mode);
void Safe_fclose(File* file_ptr);

/// An output that is the input, under whatever name, is a file that cannot be opened.
void require_separate(const char* output_name, const File* input_file);

/// Hands all that was written so far to the system.
void require_written(File* file, const char* f_name);

/// No read so far may have failed.
void require_read(const File* file, const char* f_name);

/// The end of every failure, once it has been put in words.
[[noreturn]] void halt();
