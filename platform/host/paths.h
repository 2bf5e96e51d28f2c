// From the names that programs and users give to paths on the host.
//
// A path that exists as it stands is taken as it stands. Otherwise a backslash separates, drive
// `X:` is the directory in DISKETTE_DRIVE_X or else the current one, directories are found under
// any letter case, and a name that is not UTF-8 is taken as typed on the console, in code page 437.
#pragma once

#include <string>

namespace platform {

/// The file itself is found under any letter case too.
std::string path_to_read(const std::string& name);

/// "prn" is the printer: what DISKETTE_PRINTER names, or else a file of that name.
std::string path_to_write(const std::string& name);

/// Whether anything stands at the path, be it only a broken link.
bool path_exists(const std::string& path);

/// The directory in DISKETTE_GRAPHICS_DIR, or else the one that came with the executable.
std::string graphics_path();

} // namespace platform
