// The assignment packager, revision 4: joins files into one text to be mailed.
#include "packager/package.h"
#include "platform/program.h"

namespace {

// Status 99 marks an unusable package, as distinct from the 1 returned for wrong usage.
[[noreturn]] void do_not_mail()
{
    write_bytes(standard_error(), "**** INVALID OUTPUT ---- DO NOT MAIL ****\n\n");
    end_program(99);
}

[[noreturn]] void cannot_open_input(const char* filename)
{
    write_format(standard_error(), "\nCannot open input file %s\n", filename);
    do_not_mail();
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 4) {
        write_bytes(standard_error(),
                    "\nUSAGE IS: vorlex course_id function filename [filename...]\n");
        return 1;
    }
    const FileNames inputs(argv + 3, argv + argc);
    // This must precede begin_package(), which opens the package for writing and so would empty an
    // input that is the package itself.
    if (const char* itself = find_package_among(inputs)) {
        cannot_open_input(itself);
    }

    File* out = begin_package(argv[1], argv[2], 4);
    if (!out) {
        write_bytes(standard_error(), "\nCannot open output file VORLEX.TMP\n");
        do_not_mail();
    }
    for (const char* filename : inputs) {
        // One bad input ends the run before the end marker is written.
        if (!pack_file(filename, filename, out)) {
            cannot_open_input(filename);
        }
    }
    // Failed writes are reported here, so success may be announced only afterwards.
    if (!end_package(out)) {
        do_not_mail();
    }
    write_bytes(standard_error(), "\n**OK --- output file VORLEX.TMP is mailable **\n\n");
}
