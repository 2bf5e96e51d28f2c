// The assignment packager, revision 5: checks the course and the function name, then joins files
// into one text to be mailed.
#include "packager/package.h"
#include "platform/program.h"
#include "platform/text.h"

#include <cstring>

namespace {

constexpr const char* course_list[] = {"MAVO512-31", "QORL174-02", "QORL174-08",
                                       "QORL175-03", "QORL175-31", ""};
constexpr std::size_t course_id_length = 10;
constexpr std::size_t longest_function_name = 80;

/// An error's code is its index into `msgs`, and the exit status.
enum Code { ok, usage, invalid_output, cannot_open, invalid_course, invalid_function };

constexpr const char* msgs[] = {
    "%s\n",
    "USAGE IS: vorlex course_id function filename [filename...]%s\n",
    "**** INVALID OUTPUT ---- DO NOT MAIL ****%s\n",
    "Can't open file %s\n",
    "Invalid course id, %s\n",
    "Invalid, possibly missing, function name, %s\n",
    "%s\n",
    "%s\n",
};

/// Reports on the error stream. The types 'E' (error) and 'F' (fatal) end the program.
int errhndlr(char type, int err, const char* extra_data)
{
    write_format(standard_error(), "\n%c %d ", type, err);
    write_format(standard_error(), msgs[err], extra_data);
    write_bytes(standard_error(), "\n");
    if (type == 'E' || type == 'F') {
        end_program(err);
    }
    return err;
}

/// The list ends with an empty text.
bool is_in_list(const char* item, const char* const list[])
{
    for (; **list != '\0'; ++list) {
        if (std::strcmp(item, *list) == 0) {
            return true;
        }
    }
    return false;
}

bool is_course_id(const char* course_id)
{
    char temp[course_id_length + 1];
    copy_text(temp, course_id);
    strupr(temp);
    return std::strlen(course_id) == course_id_length && is_in_list(temp, course_list);
}

/// A name with a point is taken for a file name: the function has been left out.
bool is_function_name(std::string_view name)
{
    return name.size() <= longest_function_name && name.find('.') == std::string_view::npos;
}

int process_file(const char* filename, File* out)
{
    const std::size_t k = std::string_view(filename).find_last_of("\\/:"); // ends the directories
    const char* name = k == std::string_view::npos ? filename : filename + k + 1;
    return pack_file(filename, name, out) ? ok : cannot_open;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        errhndlr('E', usage, "");
    }
    if (!is_course_id(argv[1])) {
        errhndlr('E', invalid_course, argv[1]);
    }
    if (!is_function_name(argv[2])) {
        errhndlr('E', invalid_function, argv[2]);
    }
    const FileNames inputs(argv + 3, argv + argc);
    if (const char* itself = find_package_among(inputs)) {
        errhndlr('E', cannot_open, itself);
    }

    File* out = begin_package(argv[1], argv[2], 5);
    if (!out) {
        errhndlr('E', cannot_open, package_name);
    }
    for (const char* filename : inputs) {
        if (const int err = process_file(filename, out); err != ok) {
            errhndlr('E', err, filename);
        }
    }
    if (!end_package(out)) {
        errhndlr('E', invalid_output, "");
    }
    return errhndlr('I', ok, "**OK --- output file VORLEX.TMP is mailable **\n");
}
