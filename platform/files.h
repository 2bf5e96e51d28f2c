// Files, the printer and the standard streams.
//
// A name is a host path or a DOS path (see host/paths.h). In text mode, reading drops carriage
// returns and ends at 1Ah, and writing stores a line feed as CR LF.
//
// A failed read or write is remembered: nothing more is written, `has_failed` says so and the close
// fails too. A caller may therefore write freely and check once.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

struct File;

/// The byte at which reading ends in text mode.
inline constexpr char end_of_text = 0x1A;

/// Opens a file; null on failure, and for a directory. The mode begins with "r" (it must exist) or
/// "w" (it is created anew); "+" adds the other direction and "b" turns text mode off.
/// A regular file that is the program's standard input, output or error cannot be created.
File* open_file(const char* name, std::string_view mode);

/// False if the close, or any read or write before it, failed. The file is gone in either case.
[[nodiscard]] bool close_file(File* file);

bool file_exists(const char* name);

/// A file that cannot be removed stays.
void remove_file(const char* name);

/// Whether creating the output would empty the input: they are one file, under whatever names.
bool would_overwrite(const char* output_name, const char* input_name);
bool would_overwrite(const char* output_name, const File* input);

bool has_failed(const File* file);

/// Goes to a byte offset from the start and returns 0, or -1 if the file cannot seek. An offset
/// beyond the largest possible file is just beyond the end of this one.
[[nodiscard]] int seek_file(File* file, std::int64_t offset);

inline constexpr int end_of_file = -1;

/// The next byte, 0 to 255; `end_of_file` at the end and after a failure.
int read_byte(File* file);

/// Fills the buffer, short of the end or a failure, and returns the part that was filled.
std::string_view read_bytes(File* file, std::span<char> buffer);

enum class Reading {
    whole,      ///< the buffer holds the text and a NUL
    too_long,   ///< it does not fit, and was skipped
    cut_by_nul, ///< a NUL would hide some of it, and it was skipped
    none        ///< the file is at its end, or has failed
};

/// Reads a line without its line feed. The last line needs none. NULs may pad its end.
Reading read_line(File* file, std::span<char> buffer);

/// Skips white space and reads up to the next. A word may hold no NUL at all.
Reading read_word(File* file, std::span<char> buffer);

void write_bytes(File* file, std::string_view bytes);
[[gnu::format(printf, 2, 3)]] void write_format(File* file, const char* format, ...);

/// Writes the text and a line feed.
void write_line(File* file, std::string_view text);

/// Hands what was written to the system; false if the file has failed, now or before.
[[nodiscard]] bool flush_file(File* file);

/// Read in text mode.
File* standard_input();

/// Reports it as a failure (see program.h) if a read of standard input has failed.
void check_standard_input();

/// These two keep plain line feeds. The end of the program checks them (see program.h).
File* standard_output();
File* standard_error();
