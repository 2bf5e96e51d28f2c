#include "packager/package.h"

namespace {

/// Copies the text whole, and ends its last line if the file does not.
void copy_lines(File* in, File* out)
{
    char temp[65536];
    char last = '\n';
    for (std::string_view text; !has_failed(out) && !(text = read_bytes(in, temp)).empty();) {
        write_bytes(out, text);
        last = text.back();
    }
    if (last != '\n') {
        write_bytes(out, "\n");
    }
}

} // namespace

const char* find_package_among(FileNames inputs)
{
    for (const char* filename : inputs) {
        if (would_overwrite(package_name, filename)) {
            return filename;
        }
    }
    return nullptr;
}

File* begin_package(const char* course_id, const char* function, int revision)
{
    File* out = open_file(package_name, "w");
    if (out) {
        write_format(out, "Subject: testing %s %s\n\n", course_id, function);
        write_format(out, "### VORLEX REVISION %d DOS\n\n", revision);
    }
    return out;
}

bool pack_file(const char* filename, const char* shown_name, File* out)
{
    // A package that did not exist before this run can be named as an input too.
    File* in = would_overwrite(package_name, filename) ? nullptr : open_file(filename, "r");
    if (!in) {
        return false;
    }
    write_format(out, "  ### FILE %s\n", shown_name);
    copy_lines(in, out);
    return close_file(in);
}

bool end_package(File* out)
{
    write_bytes(out, "\n### END\n");
    return close_file(out);
}
