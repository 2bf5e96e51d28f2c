// The package, as both revisions of the packager write it.
#pragma once

#include "platform/files.h"

inline constexpr char package_name[] = "VORLEX.TMP";

using FileNames = std::span<char* const>;

/// The first of the inputs that is the existing package itself; null if none is.
const char* find_package_among(FileNames inputs);

/// Creates the package anew and writes its header; null if it cannot be created.
File* begin_package(const char* course_id, const char* function, int revision);

/// Appends a file's section under the given name. False if the file cannot be opened, is the
/// package itself, or cannot be read to its end.
bool pack_file(const char* filename, const char* shown_name, File* out);

/// Writes the end marker and closes the package. False if any of it could not be written.
bool end_package(File* out);
