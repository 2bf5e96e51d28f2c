// The real executables on a real pseudo-terminal, under a shell in tmux.
#include "tests/support/sandbox.h"

namespace {

// Drives bash in a tmux server of its own. A test calls open first, sends keys with press and run,
// and reads the screen back; it waits for texts or the prompt instead of sleeping for fixed times.
class Terminal : public Sandbox {
protected:
    void TearDown() override
    {
        // The server's socket and its shell live in the sandbox, so they must go before the
        // directory does.
        tmux("kill-server");
        Sandbox::TearDown();
    }

    static std::string tmux(const std::string& command)
    {
        // A private socket and an empty configuration keep the user's own tmux sessions and
        // settings out of it.
        return shell("tmux -u -f /dev/null -S ../tmux " + command).out;
    }

    static void open(int columns = 80, int rows = 25)
    {
        // The fixed prompt is what at_prompt looks for. Without line editing bash leaves the
        // terminal modes alone, so they can be compared later.
        tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) +
             " env PS1=ready: HISTFILE= TERM=tmux-256color bash --norc --noediting");
        run("stty -g >../modes");
    }

    static void press(const std::string& keys) { tmux("send-keys " + keys); }
    static std::string shown() { return tmux("capture-pane -p"); }

    static void await(const std::string& text)
    {
        if (!eventually([&] { return shown().find(text) != std::string::npos; })) {
            throw std::runtime_error("\"" + text + "\" never showed:\n" + shown());
        }
    }

    static bool at_prompt()
    {
        const std::string text = shown();
        // The blank rows below the prompt are cut off first. Text typed after the prompt makes
        // this false; an empty screen gives an empty string and false as well.
        return text.substr(0, text.find_last_not_of('\n') + 1).ends_with("ready:");
    }

    /// Gives the shell a command, once it asks for one.
    static void run(const std::string& command)
    {
        ASSERT_TRUE(eventually(at_prompt)) << shown();
        // The command stands in single quotes and so must not contain any; -l sends it as text
        // rather than as names of keys.
        press("-l '" + command + "'");
        // Enter waits until the typed command shows. Otherwise the next call could take the old
        // prompt for a new one.
        ASSERT_TRUE(eventually(std::not_fn(at_prompt)));
        press("Enter");
    }

    /// Waits for the shell, and checks the last status and that the terminal is as it was.
    static void expect_given_back(int status)
    {
        // $? is expanded before stty and cmp run, so it is still the status of the program. cmp is
        // silent when the modes are equal; if they differ, the awaited text does not appear.
        run("echo status $?, $(stty -g | cmp - ../modes && echo modes restored).");
        await("status " + std::to_string(status) + ", modes restored.");
        // The alternate screen must be off and the cursor visible.
        EXPECT_EQ(tmux("display -p '#{alternate_on} #{cursor_flag}'"), "0 1\n");
    }

    /// Runs a command under a shell that outlives the terminal, to tell how the command ended.
    static void run_for_hang_up(const std::string& command)
    {
        // The SIGCONT of a hang-up can cancel the stop that the leak checker waits for.
        write_file("start", "trap : HUP; ASAN_OPTIONS+=:detect_leaks=0 " + command +
                                " 2>errors; echo $? >status");
        // The trap runs an empty command instead of ignoring the signal, because the program would
        // inherit an ignored signal but gets a trapped one with its default action.
        run("bash start");
    }

    static void expect_end_at_hang_up(const std::string& errors)
    {
        tmux("kill-server");
        // The final line feed tells that the status is completely written. A timeout needs no
        // check here, as the next comparison fails then.
        eventually([] { return read_file("status").ends_with('\n'); });
        EXPECT_EQ(read_file("status"), "1\n");
        EXPECT_EQ(read_file("errors"), errors);
    }
};

TEST_F(Terminal, AFormIsFilledInAndItsLastScreenStays)
{
    open();
    run("pulse");
    await("How old are you ?:");
    // Backspace removes the 9, and Up and F5 leave nothing in the field, so the answer is 30.
    press("3 9 BSpace Up F5 0 Enter");
    await("birthday? :");
    EXPECT_EQ(tmux("display -p '#{cursor_x} #{cursor_y}'"), "44 4\n");
    press("6 Enter");
    await("ticker!!");
    press("é");
    expect_given_back(0);
    EXPECT_THAT(shown(), HasSubstr("pulse\n\n                How old are you ?: 30\n"));
    EXPECT_THAT(shown(), HasSubstr("ticker!!é\nready:"));
}

TEST_F(Terminal, EveryCodeIsAGlyphOrItsStandIn)
{
    open();
    for (const char* locale : {"LC_ALL=C.UTF-8", "LC_ALL=C"}) {
        // The program's own output into a pipe serves as the expected screen, so both ways of
        // showing the codes must agree.
        const std::string first_page = shell(locale + " codechart2 | sed -n 1,25p"s).out;
        run(locale + " codechart2"s);
        await(first_page);
        press("x x");
        expect_given_back(0);
        // Clearing keeps the first locale's page from being mistaken for the second's.
        run("clear");
    }
}

TEST_F(Terminal, CtrlCGivesItBackAndLosesOnlyTheUnfinishedForm)
{
    open();
    run("hourform");
    await("Employee id");
    press("E1 Enter '1 2 3 4 5 6' Enter n Enter E2 Enter");
    await("E2___");
    press("C-c");
    // 130 is 128 + 2, the number of SIGINT.
    expect_given_back(130);
    EXPECT_THAT(shown(), HasSubstr("E2___"));
    // The 33 bytes are the finished form of E1; E2 must not have added any.
    EXPECT_EQ(read_file("hourform.dat").size(), 33);
}

TEST_F(Terminal, ATerminationInTheMiddleOfAPictureGivesItBack)
{
    open();
    // exec keeps the process number that was just written, so the signal reaches spinword itself
    // and not a shell round it.
    write_file("start", "echo $$ >pid; exec spinword");
    run("bash start");
    await("VERSION 2.0");
    shell("kill -TERM $(cat pid)");
    // 143 is 128 + 15, for SIGTERM.
    expect_given_back(143);
}

TEST_F(Terminal, CtrlZAndAResizeRepaint)
{
    open(80, 24);
    run("menudemo");
    await("Enter your choice:");
    press("C-z");
    // 148 is 128 + 20, for SIGTSTP: the terminal has to be given back for a mere stop too.
    expect_given_back(148);
    run("fg");
    await("* Sample of Menu Program *");
    // The repaint must cover what the shell wrote in the meantime.
    EXPECT_THAT(shown(), Not(HasSubstr("ready:")));

    // Too small: the part round the cursor, which stands at column 45 of row 15.
    tmux("resize-window -x 40 -y 7");
    await(repeat(" ", 24) + "3 Sample item C\n\n\n\n\n\n" + repeat(" ", 20) +
          "Enter your choice:\n");
    tmux("resize-window -x 80 -y 25");
    await("* Sample of Menu Program *");
    press("0 Enter");
    await("D O N E !!");
    press("x");
    expect_given_back(0);
}

TEST_F(Terminal, ErrorsShowAtTheCursorUnlessRedirected)
{
    open();
    // Only the first run has its errors redirected, so its message belongs in the file and the
    // second one's on the screen.
    run("echo none | partpack 2>errors; echo gone | partpack");
    await("text file: gone\n\nError: File gone cannot be opened.\n");
    expect_given_back(1);
    EXPECT_EQ(read_file("errors"), "\nError: File none cannot be opened.");
}

TEST_F(Terminal, AnInputThatIsRenamedBetweenTheQuestionsIsNotEmptied)
{
    open();
    write_file("old", "A 1 1");
    run("partpack");
    await("text file:");
    press("old Enter");
    await("sequential file:");
    // The second answer then names the input under its new name. A comparison of the typed names
    // would see two files and empty the only copy.
    std::filesystem::rename("old", "new");
    press("new Enter x");
    expect_given_back(1);
    EXPECT_EQ(read_file("new"), "A 1 1");
}

TEST_F(Terminal, WhenItGoesAwayTheProgramEnds)
{
    open();
    run_for_hang_up("ordering");
    await("Description");
    expect_end_at_hang_up("ordering: the input ended before the answer\n");
}

TEST_F(Terminal, WhenItGoesAwayAWaitForAPipeToOpenEnds)
{
    open();
    // Opening a named pipe for writing blocks until someone reads from it, and nobody does here.
    shell("mkfifo prn; echo text >in");
    run_for_hang_up("linecopy3 <<<in");
    // Once this file exists, the program has got past the questions, so the hang-up does not come
    // too early.
    ASSERT_TRUE(eventually([] { return std::filesystem::exists("dblspace"); }));
    expect_end_at_hang_up("\nError: File prn cannot be opened.");
}

TEST_F(Terminal, WhenItGoesAwayAWaitOnAFullPipeEnds)
{
    open();
    shell("mkfifo prn; seq 500000 >in");
    // Descriptor 3 holds the pipe open both ways, so opening it succeeds but nothing is read. The
    // input of about 3.4 MB is far more than a pipe buffers, so writing blocks.
    run_for_hang_up("linecopy3 <<<in 3<>prn");
    await("succfully opened.");
    expect_end_at_hang_up("\nError: File prn cannot be written.");
}

TEST_F(Terminal, OnlyThereAndOnlyAtFirstTheBuildShowsItsProgress)
{
    shell("cp -r '" SOURCE_DIR "'/scripts .; touch packages.txt");
    write_file("tools/cmake", "[[ $1 != --build ]] || { echo '[1/1]'; mkdir -p build/bin; }");
    write_file("start", "chmod +x tools/cmake; PATH=$PWD/tools:$PATH\n"
                        "source scripts/setup.sh; build_programs");
    // Away from a terminal only the heading appears. Removing build makes the next run a first one
    // again.
    EXPECT_EQ(shell("bash start; rm -r build").err, "Building the programs ...\n");

    open();
    // The second run must print nothing between the progress and 42. The typed line holds the sum
    // but not its result, so 42 can only come from the output.
    run("bash start >out; bash start; echo $((6 * 7))");
    await("\nBuilding the programs ...\n[1/1]\n42\n");
    // An empty file shows that the progress goes to standard error.
    EXPECT_EQ(read_file("out"), "");
}

TEST_F(Terminal, TheGameIsReadableInHalfBlocks)
{
    open();
    run("spinword");
    await("Press Any Key to continue.");
    EXPECT_THAT(shown(), testing::ContainsRegex("Z +A +R +V +O +L +O"));
    EXPECT_THAT(shown(), HasSubstr("▀"));

    press("1 1 Ann Enter 1 5");
    // The real program draws real random numbers, so any result that the wheel can show is
    // accepted.
    const auto value =
        testing::Matches(testing::ContainsRegex("\\$[0-9]+0|BANKRUPT|JACKPOT|LOSE A TURN"));
    EXPECT_TRUE(eventually([&] { return value(shown()); }));
    // The x is a letter that misses or, after a lost turn, a wrong choice.
    press("x 4 y");
    await("Bye Bye!");
    press("x");
    expect_given_back(0);
}

} // namespace
