// Text mode, DOS paths and failures that are remembered.
#include "platform/files.h"
#include "tests/support/sandbox.h"

namespace {

using Files = Sandbox;

// An empty piece ends the loop both at the end of the file and after a failed read. Only
// close_file tells the two apart, so the text is returned only if closing succeeds.
std::string contents(const char* name, const char* mode = "r")
{
    File* file = open_file(name, mode);
    if (!file) {
        return "(cannot be opened)";
    }
    std::string text;
    // So small a buffer makes even short files take several reads, with line ends and runs of CR
    // split between them.
    char piece[3];
    for (std::string_view bytes; !(bytes = read_bytes(file, piece)).empty();) {
        text += bytes;
    }
    return close_file(file) ? text : "(cannot be read)";
}

// A failed write is not looked at here, because close_file reports it. The null check comes first,
// so a file that did not open is not closed.
bool store(const char* name, const char* mode, const std::string& text)
{
    File* file = open_file(name, mode);
    if (file) {
        write_bytes(file, text);
    }
    return file != nullptr && close_file(file);
}

TEST_F(Files, TextModeTranslatesAndBinaryModeDoesNot)
{
    // Five CRs in a row contain a whole block of three wherever the blocks begin. Text mode drops
    // them, and a read left with nothing must go on to the next bytes, since an empty result means
    // the end.
    const std::string bytes = "a\r\n\r\r\r\r\rb\0\xFF\x1A rest"s;
    write_file("in", bytes);
    EXPECT_EQ(contents("in"), "a\nb\0\xFF"s);
    EXPECT_EQ(contents("in", "rb"), bytes);

    EXPECT_TRUE(store("text", "w", "a\n\nb") && store("binary", "wb", "a\n\nb"));
    EXPECT_EQ(read_file("text"), "a\r\n\r\nb");
    EXPECT_EQ(read_file("binary"), "a\n\nb");
}

TEST_F(Files, NamesAreHostPathsOrDosPaths)
{
    write_file("floppy/src/Lab1.txt", "on the drive");
    write_file("a long näme.text", "here");
    write_file("x:odd\\name", "as it stands");
    write_file("twin", "small");
    write_file("TWIN", "capital");
    setenv("DISKETTE_DRIVE_A", "floppy", 1);

    // A host file of exactly that name comes first, which keeps twin and TWIN apart and finds
    // "x:odd\name" as it stands. Otherwise the drive, the backslashes and the case are read the
    // DOS way. Drive q has no variable and means the current directory, and \x84 is ä in code page
    // 437.
    const std::pair<const char*, const char*> cases[] = {
        {R"(A:\SRC\LAB1.TXT)", "on the drive"},
        {"a:src/lab1.txt", "on the drive"},
        {R"(floppy\src\Lab1.txt)", "on the drive"},
        {"q:a long näme.text", "here"},
        {"a long n\x84me.text", "here"},
        {"x:odd\\name", "as it stands"},
        {"twin", "small"},
        {"TWIN", "capital"},
        {"a:twin", "(cannot be opened)"},
        {"floppy", "(cannot be opened)"},
        {"", "(cannot be opened)"},
    };
    for (const auto& [name, text] : cases) {
        EXPECT_EQ(contents(name), text) << name;
    }

    // For writing, the directory is found regardless of case, but the file gets its name as typed.
    // Lab1.txt is therefore not overwritten.
    EXPECT_TRUE(store(R"(A:\SRC\LAB1.TXT)", "w", "new"));
    EXPECT_EQ(read_file("floppy/src/LAB1.TXT"), "new");
    EXPECT_EQ(read_file("floppy/src/Lab1.txt"), "on the drive");
}

TEST_F(Files, AFailureIsRememberedUpToTheClose)
{
    make_unreadable("broken");
    EXPECT_EQ(contents("broken"), "(cannot be read)");

    File* file = open_file("/dev/full", "w");
    write_bytes(file, "lost");
    // The first report must not clear the failure: the second flush and the close have to return
    // false as well.
    EXPECT_FALSE(flush_file(file));
    EXPECT_FALSE(flush_file(file));
    EXPECT_FALSE(close_file(file));
}

TEST_F(Files, OutputForAClosedStreamDoesNotLandInAFile)
{
    // With descriptor 1 closed, the next file opened could be given that number, and the program's
    // messages would end up among its records. The file must hold one 21-byte record and nothing
    // else.
    EXPECT_EQ(shell("slotrec1 >&-", "one\n").status, 1);
    EXPECT_EQ(read_file("slotrec1.dat"), "one" + std::string(18, '\0'));
}

TEST_F(Files, AFileThatIsAStandardStreamIsNotCreated)
{
    // In each case the shell has already opened the output file as a standard stream, and opening
    // it again for writing would empty it.
    const std::tuple<std::string, std::string, int, std::string> cases[] = {
        // command, the file, status, message
        {"slotrec1 >>slotrec1.dat", "slotrec1.dat", 1, "File open ERROR "},
        {"hourform <hourform.dat", "hourform.dat", 1, "File a:hourform.dat cannot be opened."},
        {"linecopy3 <<<in >>prn", "prn", 1, "File prn cannot be opened."},
        {"printf 'in\\nout\\n' | partpack 2>>out", "out", 1, "File out cannot be opened."},
        {"vorlex5 MAVO512-31 f in 2>>VORLEX.TMP", "VORLEX.TMP", 3, "Can't open file VORLEX.TMP"},
    };
    write_file("in", "A 1 1\n");
    for (const auto& [command, name, status, message] : cases) {
        write_file(name, "kept");
        const Result result = shell(command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_THAT(read_file(name), StartsWith("kept")) << command;
        // The message may itself have been appended to the file under test, so both places are
        // searched.
        EXPECT_THAT(result.err + read_file(name), HasSubstr(message));
    }

    // A pipe or /dev/null holds nothing that could be emptied, so the printer may share it with
    // standard output.
    const Result piped = shell("DISKETTE_PRINTER=/dev/stdout linecopy3 | cat", "in\n");
    EXPECT_EQ(piped.status, 0);
    EXPECT_THAT(piped.out, HasSubstr("A 1 1\r\n\r\n"));
    EXPECT_EQ(shell("DISKETTE_PRINTER=/dev/null linecopy3 >/dev/null", "in\n").status, 0);
}

} // namespace
