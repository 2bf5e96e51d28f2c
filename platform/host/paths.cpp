/*
 * Finds the host path for a DOS or host name. `locate` settles the directory, matching each step
 * without regard to case if need be; reading then matches the file name likewise, while writing
 * keeps it as given.
 */
#include "platform/host/paths.h"

#include "platform/model/code_page.h"
#include "platform/text.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string setting(const std::string& name, const std::string& fallback)
{
    const char* value = std::getenv(name.c_str());
    return value && *value != '\0' ? value : fallback;
}

bool equal_but_for_case(std::string_view one, std::string_view other)
{
    return std::ranges::equal(one, other, {}, to_upper, to_upper);
}

/// The directory's entry of that name or, failing that, the first in byte order that differs from
/// it only in case.
fs::path find_entry(const fs::path& directory, const fs::path& name)
{
    fs::path exact = directory / name;
    if (path_exists(exact)) {
        return exact;
    }
    fs::path found;
    std::error_code error;
    // An unreadable directory ends the loop at once, and the exact path is returned for the caller
    // to fail on.
    for (fs::directory_iterator entry(directory, error), end; entry != end;
         entry.increment(error)) {
        if (equal_but_for_case(entry->path().filename().native(), name.native()) &&
            (found.empty() || entry->path() < found)) {
            found = entry->path();
        }
    }
    return found.empty() ? exact : found;
}

struct Location {
    fs::path directory;
    fs::path file;
};

Location locate(const std::string& name)
{
    // A name that exists as it stands is taken literally, even with a backslash or colon in it.
    if (path_exists(name)) {
        return {".", name};
    }

    std::string text = is_utf8(name) ? name : to_utf8(name);
    std::ranges::replace(text, '\\', '/');
    fs::path directory = text.starts_with('/') ? "/" : ".";
    // For "a:\docs\x.txt" the search starts in `DISKETTE_DRIVE_A`, or else the current directory,
    // looks up "docs" there and leaves "x.txt" as the file. An empty name is harmless, as its
    // first character reads as NUL.
    if (const char drive = to_upper(text[0]); drive >= 'A' && drive <= 'Z' && text[1] == ':') {
        directory = setting(std::string("DISKETTE_DRIVE_") + drive, ".");
        text.erase(0, 2);
    }

    const fs::path below = fs::path(text).relative_path();
    for (const fs::path& step : below.parent_path()) {
        directory = find_entry(directory, step);
    }
    return {directory, below.filename()};
}

} // namespace

std::string path_to_read(const std::string& name)
{
    const Location location = locate(name);
    return find_entry(location.directory, location.file);
}

std::string path_to_write(const std::string& name)
{
    if (equal_but_for_case(name, "prn")) {
        return setting("DISKETTE_PRINTER", "prn");
    }
    const Location location = locate(name);
    return location.directory / location.file;
}

bool path_exists(const std::string& path)
{
    std::error_code error;
    // The link itself is examined, so one that leads nowhere still exists.
    return fs::exists(fs::symlink_status(path, error));
}

std::string graphics_path()
{
    std::error_code error;
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    // Two levels up: a program at /usr/bin/name looks below /usr.
    return setting("DISKETTE_GRAPHICS_DIR", executable.parent_path().parent_path() / GRAPHICS_DIR);
}

} // namespace platform
