// What holds for all 25 programs, as their real executables.
#include "tests/support/sandbox.h"

namespace {

struct Program {
    std::string name;
    // The exit status when standard input is /dev/null.
    int status_without_input;
    std::string input; // for a whole run
    int status = 0;    // of that run
    std::string shows; // on standard output, in that run
};

const Program programs[] = {
    {"spinword", 1, "", 1, "Press Anykey to halt:"}, // the game needs a terminal or a desktop
    {"spinalfa", 1, " 1\nAnn\n  4\ny\n", 0, "Bye Bye!"},
    {"salelist", 0, "1 2 x 3 4\n", 0, "ITEMS=1"},
    {"stocksum", 0, "a b c 2 3 4 5\n", 0, "VALUE = 4"},
    {"custbrk", 0, "1 2 x 3 4\n", 0, "Total for 1"},
    {"slotrec1", 0, "one\n", 0, "1 records written"},
    {"slotrec2", 0, "1\n", 0, "Error reading record: 1"},
    {"capcheck", 0, "", 0, "Whoopee."},
    {"numcheck", 0, "", 0, "err = 0"},
    {"hourform", 1, "E1\n1 2 3 4 5 6\ny", 0, "1 record(s) were written."},
    {"partpack", 1, "parts\npacked\n", 0, "1 records were written."},
    {"linecopy3", 1, "parts\n", 0, "closed succfully."},
    {"wagecalc1", 1, "1A\nB\nC\n2 3\n 2", 0, "$6.00"},
    {"wagecalc2", 1, "11\nA\nB\nC\n0\n2 3\n 2", 0, "$    3.90"},
    {"wagecalc3", 1, "11\nA\nB\nC\n0\n2 3\n 2", 0, "4.71"},
    {"ordering", 1, "999\n", 0, "THANX"},
    {"markavg2", 1, "A\nB\n1234567891\nC\n70 1\ny", 0, "is 70.00"},
    {"pulse", 1, "1 0\n", 0, "42048000"},
    {"pulse2", 1, "0 0 1\n", 0, "115200"},
    {"menudemo", 1, "0\n", 0, "D O N E !!"},
    {"codechart", 0, "", 0, "146"},
    {"codechart2", 0, "", 0, "255"},
    {"codechartx", 0, "", 0, "ff"},
    {"vorlex", 1, "", 1, ""}, // the packagers write only to the error stream
    {"vorlex5", 1, "", 1, ""},
};
// A program added to or taken from the table must change this number too.
static_assert(std::extent_v<decltype(programs)> == 25);

// GoogleTest prints a parameter through this operator, so a failure shows the program's name.
std::ostream& operator<<(std::ostream& out, const Program& program)
{
    return out << program.name;
}

class EveryProgram : public Sandbox, public testing::WithParamInterface<Program> {};

TEST_P(EveryProgram, RunsAndNeverCallsLostOutputASuccess)
{
    const Program& program = GetParam();
    // Input for partpack and linecopy3. The empty record file lets slotrec2 open it and then fail
    // to find record 1, which still ends in status 0.
    write_file("parts", "A1 2 3\n");
    write_file("slotrec1.dat", "");

    const Result whole = shell(program.name, program.input);
    EXPECT_EQ(whole.status, program.status) << whole.err;
    EXPECT_THAT(whole.out, HasSubstr(program.shows));

    // Writes to /dev/full fail for lack of space, so even a run that otherwise succeeds must end
    // in status 1.
    const Result lost = shell(program.name + " >/dev/full", program.input);
    EXPECT_EQ(lost.status, 1);
    // The two packagers with an empty text write nothing to standard output and so have no loss to
    // report.
    if (!program.shows.empty()) {
        EXPECT_EQ(lost.err, program.name + ": standard output cannot be written\n");
    }
}

TEST_P(EveryProgram, EndsWithoutInput)
{
    const Program& program = GetParam();
    write_file("slotrec1.dat", "");
    const Result result = shell(program.name + " </dev/null");
    EXPECT_EQ(result.status, program.status_without_input) << result.err;
    // A different status means that the program gave up at a question, as spinalfa does with 1
    // instead of 0. With equal statuses, either no input is a valid run, as for salelist, or the
    // program fails for another reason, as spinword does.
    if (program.status_without_input != program.status) {
        EXPECT_EQ(result.err, program.name + ": the input ended before the answer\n");
    }
}

INSTANTIATE_TEST_SUITE_P(All, EveryProgram, testing::ValuesIn(programs));

TEST_F(Sandbox, OnlyTheGameLoadsTheWindowLibrary)
{
    // grep -l lists the executables that contain the library's name, so another program linked to
    // it would add a line.
    EXPECT_EQ(shell("cd \"$BUILD/bin\" && grep -l libSDL2 *").out, "spinword\n");
}

} // namespace
