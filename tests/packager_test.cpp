// The two revisions of the assignment packager.
#include "tests/support/sandbox.h"

namespace {

using Packager = Sandbox;

// Both revisions print these same sentences; only the line feeds and the numbered prefix round
// them differ.
const std::string mailable = "**OK --- output file VORLEX.TMP is mailable **\n";
const std::string do_not_mail = "**** INVALID OUTPUT ---- DO NOT MAIL ****\n\n";

TEST_F(Packager, RevisionFiveNamesFilesWithoutTheirPaths)
{
    const std::string long_line = repeat("x", 70000);
    // The s suffix keeps the zero byte in the string. The package must hold that byte too, but
    // nothing from the \x1A on, which ends a text as it does under DOS.
    write_file("floppy/src/lab1.txt", "one\r\ntw\0o\n\x1A beyond the end"s);
    write_file("empty", "");
    write_file("dir/open", long_line);
    // A: is led to the floppy directory and the name is matched there regardless of case; q:empty
    // is found in the current directory. The inner quotes keep the shell from eating the
    // backslashes.
    const Result result = shell(
        R"(DISKETTE_DRIVE_A=floppy vorlex5 mavo512-31 lab1 'A:\SRC\LAB1.TXT' q:empty dir/open)");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "\nI 0 " + mailable + "\n\n");
    // Headings take the spelling of the command, LAB1.TXT, not that of the disk. A bare line feed
    // becomes CR LF, an existing CR LF is not doubled, and the unfinished last line gets an ending
    // of its own.
    EXPECT_EQ(read_file("VORLEX.TMP"), "Subject: testing mavo512-31 lab1\r\n\r\n"
                                       "### VORLEX REVISION 5 DOS\r\n\r\n"
                                       "  ### FILE LAB1.TXT\r\none\r\ntw\0o\r\n"
                                       "  ### FILE empty\r\n"
                                       "  ### FILE open\r\n"s +
                                           long_line + "\r\n\r\n### END\r\n");
}

TEST_F(Packager, RevisionFourChecksNothingAndKeepsThePaths)
{
    write_file("dir/a", "text\n");
    // Revision 5 would refuse a function name with a dot in it, with status 5.
    const Result result = shell("vorlex any f.txt dir/a");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "\n" + mailable + "\n");
    EXPECT_EQ(read_file("VORLEX.TMP"), "Subject: testing any f.txt\r\n\r\n"
                                       "### VORLEX REVISION 4 DOS\r\n\r\n"
                                       "  ### FILE dir/a\r\ntext\r\n\r\n### END\r\n");
}

struct Refusal {
    std::string command;
    int status;
    std::string message;
};

TEST_F(Packager, AWrongCallLeavesTheExistingPackageAlone)
{
    const std::string usage = "USAGE IS: vorlex course_id function filename [filename...]\n";
    const std::string function = "\nE 5 Invalid, possibly missing, function name, ";
    // The id is checked before the function: f.c is wrong too, yet the status is 4. Lower case is
    // not what makes qorl174-03 invalid, since mavo512-31 passes in the first test.
    const Refusal cases[] = {
        {"vorlex a b", 1, "\n" + usage},
        {"vorlex5 QORL174-02 b", 1, "\nE 1 " + usage + "\n"},
        {"vorlex5 QORL174-021 f a", 4, "\nE 4 Invalid course id, QORL174-021\n\n"},
        {"vorlex5 qorl174-03 f.c a", 4, "\nE 4 Invalid course id, qorl174-03\n\n"},
        {"vorlex5 QORL174-08 lab1.txt a", 5, function + "lab1.txt\n\n"},
        {"vorlex5 QORL175-03 " + repeat("f", 81) + " a", 5, function + repeat("f", 81) + "\n\n"},
        {"vorlex5 QORL175-31 f a vorlex.tmp", 3, "\nE 3 Can't open file vorlex.tmp\n\n"},
        {"vorlex c f a alias", 99, "\nCannot open input file alias\n" + do_not_mail},
    };
    write_file("a", "text\n");
    write_file("VORLEX.TMP", "last week's");
    // A hard link is the output file under an unrelated name, so comparing names would not reveal
    // that the input is about to be overwritten.
    std::filesystem::create_hard_link("VORLEX.TMP", "alias");
    for (const auto& [command, status, message] : cases) {
        const Result result = shell(command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_EQ(result.err, message);
        // The file is not renewed between the cases, so the first command to touch it is the first
        // to fail here.
        EXPECT_EQ(read_file("VORLEX.TMP"), "last week's") << command;
    }
}

TEST_F(Packager, ABrokenPackageIsNeverCalledMailable)
{
    const std::string five = "vorlex5 MAVO512-31 f a ";
    // A link to /dev/full opens but fails on writing, and a directory cannot be opened for writing
    // at all, which tells the two kinds of message apart.
    const Refusal cases[] = {
        {"ln -s /dev/full VORLEX.TMP; " + five, 2, "\nE 2 " + do_not_mail},
        {"ln -s /dev/full VORLEX.TMP; vorlex c f a", 99, do_not_mail},
        {"mkdir VORLEX.TMP; " + five, 3, "\nE 3 Can't open file VORLEX.TMP\n\n"},
        {"mkdir VORLEX.TMP; vorlex c f a", 99,
         "\nCannot open output file VORLEX.TMP\n" + do_not_mail},
        {five + "broken", 3, "\nE 3 Can't open file broken\n\n"},
        {five + "VORLEX.TMP", 3, "\nE 3 Can't open file VORLEX.TMP\n\n"},
        {"vorlex c f a missing a", 99, "\nCannot open input file missing\n" + do_not_mail},
    };
    write_file("a", "text\n");
    make_unreadable("broken");
    for (const auto& [command, status, message] : cases) {
        // rm takes away the link itself, not /dev/full, so each case starts without an output
        // file.
        const Result result = shell("rm -rf VORLEX.TMP; " + command);
        EXPECT_EQ(result.status, status) << command;
        EXPECT_EQ(result.err, message);
    }
    // This looks at what the last case left, so that case must stay last. The file a was packed
    // before the missing one stopped the run, and there is no END line.
    EXPECT_THAT(read_file("VORLEX.TMP"), EndsWith("DOS\r\n\r\n  ### FILE a\r\ntext\r\n"));
}

} // namespace
