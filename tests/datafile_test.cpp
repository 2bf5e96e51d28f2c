// The programs that write people's files: weekly hours, part records and the double-spaced copy.
#include "tests/support/sandbox.h"

namespace {

using DataFile = Sandbox;

// Singles and doubles, little-endian.
const std::string single_0 = "\0\0\0\0"s;
// Read from the last byte, this is 0x41000000: exponent 130 - 127 = 3 and no fraction, so 2^3 = 8.
const std::string single_8 = "\0\0\0\x41"s;
// 0x410A0000 has the same exponent and the fraction 0.078125: 8 * 1.078125 = 8.625.
const std::string single_8_625 = "\0\0\x0A\x41"s;
// The high bytes 0x400C give exponent 1 and fraction 0.75: 2 * 1.75 = 3.5.
const std::string double_3_5 = "\0\0\0\0\0\0\x0C\x40"s;
// The high bytes 0x4024 give exponent 3 and fraction 0.25: 8 * 1.25 = 10.
const std::string double_10 = "\0\0\0\0\0\0\x24\x40"s;

// The answers to one form in the order of its fields: id, Monday to Friday, hourly rate.
const std::string first_form = "AB123\n8\n8\n8.625\n0\n8\n10\n";
// A record has no padding between its fields: 5 bytes of id, five singles and a double make 33
// bytes.
const std::string first_record =
    "AB123" + single_8 + single_8 + single_8_625 + single_0 + single_8 + double_10;

TEST_F(DataFile, HoursAreStoredFormByForm)
{
    // These 150 old bytes are more than the two records of 33 that replace them, so a file that
    // was not emptied on opening would keep a tail.
    write_file("floppy/hourform.dat", repeat("old", 50));
    setenv("DISKETTE_DRIVE_A", "floppy", 1);
    // The x is refused as an answer to the quit question and n asks for another form. One typed
    // line then fills the six numeric fields, and its surplus word is dropped.
    const Play played = play("hourform", first_form + "x\nn\nC\n0 0 0 0 0 3.5 spare\nY\n");
    EXPECT_EQ(played.status, 0);
    // The one-letter id is filled up with NULs to its five bytes.
    EXPECT_EQ(read_file("floppy/hourform.dat"),
              first_record + "C\0\0\0\0"s + repeat(single_0, 5) + double_3_5);
    EXPECT_THAT(played.pauses(), ElementsAre(500, 500, 500));
    EXPECT_EQ(played.with("incorrect").text, screen(R"(
                               **************
                               * Data Entry *
                               **************


        Please enter the following :

                Employee id number : AB123
                   Hours worked on :
                            Monday : 8__
                           Tuesday : 8__
                         Wednesday : 8.625
                          Thursday : 0__
                            Friday : 8__
           Employees rate per hour : 10___




                   Do you want to quit?(Y/N) x
        That is incorrect.
)"));
    EXPECT_THAT(played.last_wait().text,
                EndsWith("\n                   2 record(s) were written.\n\n\n"
                         "        That is incorrect.\n\n"
                         "                   Press any key to comtinue...\n"));
}

TEST_F(DataFile, ALongIdIsRefusedAndAnUnfinishedFormLosesOnlyItself)
{
    // The id is one character too long and is asked for again. The second form runs out of input
    // after Monday, which ends the program with status 1 but leaves the finished record in the
    // file.
    const Play played = play("hourform", "AB1234\n" + first_form + "n\nC\n8\n");
    const Moment& refused = played.with("That is incorrect. Enter at most 5 characters.");
    EXPECT_THAT(refused.row(8), EndsWith(": _____"));
    EXPECT_EQ(played.status, 1);
    EXPECT_EQ(read_file("hourform.dat"), first_record);
}

TEST_F(DataFile, PartsBecomeRecords)
{
    // Groups of three fields may be split by blanks, tabs or line ends, so the second part spans
    // three lines.
    write_file("parts.txt", "A1 10 3.50 B22\r\n-2\n\t1e1");
    const Play played = play("partpack", repeat("n", 51) + "\nparts.txt\nparts.dat\n");
    EXPECT_EQ(played.status, 0);
    // A record is 13 bytes: 3 of id, 2 of count and 8 of price. A1 gets a NUL, B22 fills its field
    // without one, and -2 is stored as FE FF, low byte first.
    EXPECT_EQ(read_file("parts.dat"), "A1\0\x0A\0"s + double_3_5 + "B22\xFE\xFF" + double_10);
    EXPECT_THAT(played.with("Enter at most 50 characters.").row(2), EndsWith("text file:"));
    EXPECT_EQ(played.last_wait().text, "\nEnter the name of the text file: parts.txt\n"
                                       "\nThe file was succfully opened."
                                       "\nEnter the name of the sequential file: parts.dat\n"
                                       "\n\n2 records were written."
                                       "\nThe file was closed succfully.\n");
}

TEST_F(DataFile, ANameOrIdThatTheConsoleCannotHoldIsAskedAgain)
{
    write_file("in", "A1 10 3.50");
    // Cyrillic letters are not in code page 437, so that name is asked for again. The é is in it,
    // and the file's name on the host is UTF-8 again.
    EXPECT_EQ(shell("partpack", "in\nотчет.dat\ncafé.dat\n").status, 0);
    EXPECT_EQ(shell("ls").out, "café.dat\nin\n");

    // Four letters would fit the five of an id, so it is the characters that are refused here, not
    // the length.
    EXPECT_EQ(shell("hourform", "Иван\n" + first_form + "y\n").status, 0);
    EXPECT_EQ(read_file("hourform.dat"), first_record);
    // A character that the code page lacks arrives as "?", so a typed question mark cannot be told
    // from one and is refused too.
    EXPECT_EQ(play("hourform", "A?\n").last_wait().row(24),
              "That is incorrect. Enter no character that shows as \"?\".");
}

TEST_F(DataFile, AMalformedGroupStopsTheConversionAndSaysSo)
{
    // 32768 is one more than a signed 16-bit count can hold. The good C3 group behind the first
    // bad one must not be converted either. In the last group \000 is a whole octal escape, so the
    // string holds a NUL and then the digit 9.
    for (const std::string& group : {"B2 x 1 C3 1 1"s, "B2 12.5 3.50"s, "B2 32768 1"s, "B234 1 1"s,
                                     "B2 1 1x"s, "B2 1"s, "B2 1 1\0009"s}) {
        write_file("in", "A1 10 3.50\n" + group);
        const Play played = play("partpack", "in\nout\n");
        EXPECT_EQ(played.status, 1) << group;
        EXPECT_EQ(played.err, "\nError: Group 2 is not a valid part.");
        EXPECT_THAT(played.last_wait().text, EndsWith("\n1 records were written.\n"));
        // The part before the bad group stays in the output, in keeping with the count of 1 on the
        // screen.
        EXPECT_EQ(read_file("out"), "A1\0\x0A\0"s + double_3_5);
    }
}

TEST_F(DataFile, TheCopyAndThePrintoutAreDoubleSpaced)
{
    // 0x1A ends the text, so nothing behind it is copied, while the byte 0xFF must not be taken
    // for the end. The blank after \x1A is needed: without it the b and e of "beyond" would be
    // read as more hex digits.
    write_file("in", repeat("a\r\n", 20000) + "b\xFF\nlast\x1A beyond the end");
    const std::string spaced = repeat("a\r\n\r\n", 20000) + "b\xFF\r\n\r\nlast";
    const Play played = play("linecopy3", "in\n");
    EXPECT_EQ(played.status, 0);
    EXPECT_EQ(played.last_wait().text, "\nEnter the name of the file you want to open: in\n"
                                       "\nThe file(s) was succfully opened."
                                       "\nThe file(s) was closed succfully.\n");
    // Comparing inside EXPECT_TRUE keeps a failure from printing two texts of about 120,000 bytes.
    EXPECT_TRUE(read_file("dblspace") == spaced);
    EXPECT_TRUE(read_file("prn") == spaced);
}

TEST_F(DataFile, NoProgramEmptiesItsOwnInput)
{
    // Input and output are the same file under two names: through a symbolic link, through a name
    // found regardless of case, or through the printer's variable. The error gives the name that
    // was being opened, so the last case says prn and not spool.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // program, keys, the file that cannot be opened
        {"partpack", "dblspace\nalias\n", "alias"},
        {"partpack", "DBLSPACE\n./dblspace\n", "./dblspace"},
        {"linecopy3", "alias\n", "dblspace"},
        {"linecopy3", "spool\n", "prn"},
    };
    write_file("dblspace", "A 1 1");
    write_file("spool", "waiting");
    std::filesystem::create_symlink("dblspace", "alias");
    setenv("DISKETTE_PRINTER", "spool", 1);
    for (const auto& [program, keys, name] : cases) {
        const Play played = play(program, keys);
        EXPECT_EQ(played.status, 1) << keys;
        EXPECT_EQ(played.err, "\nError: File "s + name + " cannot be opened.");
        // Both files must survive each case. In the last one dblspace is not the input, yet it may
        // not be emptied before prn is refused.
        EXPECT_EQ(read_file("dblspace") + read_file("spool"), "A 1 1waiting");
    }
}

TEST_F(DataFile, AFailureIsNamedAndNoSuccessIsShown)
{
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"DISKETTE_DRIVE_A=nowhere hourform", "", "a:hourform.dat cannot be opened."},
        {"hourform", first_form + "y\n", "a:hourform.dat cannot be written."},
        {"partpack", "nöne\n", "nöne cannot be opened."},
        {"partpack", "in\n/dev/full\n", "/dev/full cannot be written."},
        {"partpack", "broken\nout\n", "broken cannot be read."},
        {"linecopy3", "broken\n", "broken cannot be read."},
        {"ulimit -f 1; linecopy3", "in\n", "dblspace cannot be written."},
        {"DISKETTE_PRINTER=/dev/full linecopy3", "in\n", "prn cannot be written."},
        {"DISKETTE_PRINTER=>(head -c 1 >/dev/null) linecopy3", "in\n", "prn cannot be written."},
    };
    // These 300,000 bytes become 450,000 in the copy. That is far beyond the size limit set by
    // ulimit, and too much for a pipe to absorb after head has taken one byte and left.
    write_file("in", repeat("A 1 1\n", 50000));
    make_unwritable("hourform.dat");
    make_unreadable("broken");
    for (const auto& [command, keys, message] : cases) {
        const Result result = shell(command, keys);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_EQ(result.err, "\nError: File "s + message);
        // Output may fail as late as the final flush or close, so success may be announced only
        // after that.
        EXPECT_THAT(result.out, Not(testing::ContainsRegex("were written|closed succfully")));
    }
}

} // namespace
