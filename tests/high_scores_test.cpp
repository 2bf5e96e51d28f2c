// The high-score table and its ten files.
#include "tests/support/game_script.h"

#include <linux/capability.h>
#include <sys/prctl.h>

namespace {

using Entries = std::vector<std::string>; // each "name score"

class HighScores : public GameShow {
protected:
    /// Ends with a total of 3 x 250 + 2500.
    static Play win()
    {
        GameScript script = GameScript::start({"Annabel"}).solve_round_one().solve_round_two();
        return play(script.solve_round_three().type("bcdaflowers\n"));
    }

    static void store(const Entries& entries)
    {
        shell("rm -rf high*");
        char digit = '1';
        for (const std::string& entry : entries) {
            // An entry needs its blank: " " stores an empty name and an empty score, "A " a name
            // without a score, and both texts still get their NUL.
            const std::size_t blank = entry.find(' ');
            write_file("highscrs.zv"s + digit, entry.substr(0, blank) + '\0');
            write_file("highnum.zv"s + digit, entry.substr(blank + 1) + '\0');
            ++digit;
        }
    }

    static Entries stored()
    {
        // Takes the text up to the NUL, or all of it if there is none. A file that does not exist
        // gives "(no such file)".
        const auto text = [](const std::string& name) {
            const std::string bytes = read_file(name);
            return bytes.substr(0, bytes.find('\0'));
        };
        Entries entries;
        for (char digit = '1'; digit <= '5'; ++digit) {
            entries.push_back(text("highscrs.zv"s + digit) + ' ' + text("highnum.zv"s + digit));
        }
        return entries;
    }

    /// Every file's name and bytes.
    static std::string files() { return shell("find . -type f | sort | xargs tail -v").out; }
};

TEST_F(HighScores, ViewingShowsWhatIsStoredAndWritesNothing)
{
    EXPECT_EQ(play("spinword", "3").last_wait().row(6), "1. Kep          .....    7000");
    EXPECT_TRUE(std::filesystem::is_empty("."));

    write_file("highscrs.zv1", "Al\0stale"s);
    // The file is found although its name is in capitals. Its text ends at the line break, and the
    // plus sign is shown as it stands.
    write_file("HIGHNUM.ZV1", "+9000\r\nmore");
    write_file("highscrs.zv3", "much too long a name");
    // Now that files exist, the built-in Kep is gone. The long name, which has no NUL, is cut to
    // eight characters.
    EXPECT_EQ(play("spinword", "3").last_wait().text,
              "\n\n                                HIGH SCORES\n\n\n"
              "1. Al   .....    +9000\n"
              "2.      .....\n"
              "3. much too     .....\n"
              "4.      .....\n"
              "5.      .....\n\n\n\n\n\n\n"
              "Press any key to continue.\n");
    EXPECT_EQ(read_file("highscrs.zv1"), "Al\0stale"s);
}

TEST_F(HighScores, AResultIsPlacedByItsRank)
{
    const Entries high = {"A 9000", "B 8000", "C 7000", "D 6000", "E 3250"};
    // Ann's 3250 goes behind an equal score, so a full table that ends with 3250 does not change.
    // The entries below her move down only as far as the first empty place, as the case with A 50
    // shows. A gap above a higher score stays a gap, and a name without a score keeps its place.
    const std::pair<Entries, Entries> cases[] = {
        {{}, {"Kep 7000", "Ann 3250", " ", " ", " "}},
        {{"Z 100"}, {"Ann 3250", "Z 100", " ", " ", " "}},
        {{"A 9000", "B 3250", "C 3249", "D 20", "E 10"},
         {"A 9000", "B 3250", "Ann 3250", "C 3249", "D 20"}},
        {{"A 50", " ", "C 30", "D 20", "E 10"}, {"Ann 3250", "A 50", "C 30", "D 20", "E 10"}},
        {{"A ", "B 9000", "C 30"}, {"A ", "B 9000", "Ann 3250", "C 30", " "}},
        {{"A 9000", " ", "C 8000"}, {"A 9000", " ", "C 8000", "Ann 3250", " "}},
        {high, high},
    };
    for (const auto& [before, after] : cases) {
        store(before);
        EXPECT_EQ(win().status, 0);
        EXPECT_EQ(stored(), after);
    }
}

TEST_F(HighScores, ASaveLeavesTheBytesBehindItsTexts)
{
    store({"Zacharias 000000001"});
    win();
    // Ann and its NUL replace the four bytes Zach and leave arias. The five bytes of the score
    // leave the last four of nine digits.
    EXPECT_EQ(read_file("highscrs.zv1"), "Ann\0arias\0"s);
    EXPECT_EQ(read_file("highnum.zv1"), "3250\0"s + "0001\0"s);
}

TEST_F(HighScores, OnlyTheStoredScoreIsCapped)
{
    GameScript script = GameScript::start().type("3automobile\n").draw(3, 6);
    for (const char* letter : {"p", "l", "f", "z", "h", "w", "t", "r", "s"}) {
        script.spin(1000, letter); // 21 consonants
    }
    script.type("3plop plop fizz fizz oh what a relief it is\n").draw(4, 8);
    for (const char* letter : {"t", "s", "d", "r", "n"}) {
        script.spin(1000, letter); // and 14
    }
    script.type("3presedent of the united states of america\n").draw(5, 8);
    // 250 for round one, 21 + 14 consonants at 1000 and the bonus of 2500 make 37750. The file
    // gets 32767, the largest signed 16-bit number.
    EXPECT_THAT(play(script.type("bcdaflowers\n")).last_wait().text,
                HasSubstr("Ann final score is 37750."));
    EXPECT_THAT(stored(), ElementsAre("Ann 32767", "Kep 7000", " ", " ", " "));
}

TEST_F(HighScores, AFailedSaveIsShownAndLosesNoEntry)
{
    store({"A 50", "B 40", "C 30"});
    std::filesystem::remove("highnum.zv2");
    // The link leads into a directory that does not exist, so the file can be neither read nor
    // created.
    std::filesystem::create_symlink("nowhere/at/all", "highnum.zv2");
    const Play unreadable = win();
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_THAT(unreadable.last_wait().text,
                EndsWith("3250.\nError: File highnum.zv2 cannot be written.\n\n"
                         "Thanks for playing.\nBye Bye!\n"));
    // C would have to move to place 4, so this file would exist if the save had begun.
    EXPECT_FALSE(std::filesystem::exists("highscrs.zv4"));
}

TEST_F(HighScores, AFileThatIsRefusedStopsTheSaveBeforeAnyByteChanges)
{
    // The programs started from here on are held to a file's permissions, as root too.
    prctl(PR_CAPBSET_DROP, CAP_DAC_OVERRIDE, 0, 0, 0);
    const std::pair<std::string, std::string> cases[] = {
        // what is read-only, the file that is named
        {"highscrs.zv1", "highscrs.zv1"},
        {"highnum.zv1", "highnum.zv1"},
        {".", "highscrs.zv5"},
    };
    for (const auto& [read_only, name] : cases) {
        // Amy's 3200 is below the new 3250, so all four entries have to move and place 5 has to be
        // created, which a read-only directory refuses.
        store({"Amy 3200", "Bob 400", "Cy 30", "Dee 2"});
        // The old times make a later write visible, even one that puts back the same bytes.
        shell("touch -t 200001010000 high*; chmod a-w " + read_only);
        const std::string before = files();
        const Play played = win();
        // The next store() can remove the files only if the directory is writable again.
        shell("chmod u+w .");
        EXPECT_EQ(played.status, 1) << read_only;
        EXPECT_THAT(played.last_wait().text, HasSubstr("File " + name + " cannot be written."));
        EXPECT_EQ(files(), before);
        EXPECT_EQ(shell("find high* -mtime -1").out, "");
    }
}

TEST_F(HighScores, AWriteThatFailsHalfWayUpIsUndone)
{
    store({"A 50", "Barbara 40", "Cecil 30", "D 20"});
    // The entries move down from the bottom, so places 5, 4 and 3 are written before highnum.zv2
    // fails. To undo this, place 5 must disappear, the text behind the 30 must return, and
    // highnum.zv4 must shrink back to one character.
    write_file("highnum.zv3", "30\r\nby hand");
    write_file("highnum.zv4", "2");
    make_unwritable("highnum.zv2"); // it opens, reads as empty and takes no byte
    const Play played = win();
    EXPECT_EQ(played.status, 1);
    EXPECT_THAT(played.last_wait().text, HasSubstr("File highnum.zv2 cannot be written."));
    std::filesystem::remove("highnum.zv2");
    EXPECT_THAT(stored(), ElementsAre("A 50", StartsWith("Barbara "), "Cecil 30\r\nby hand", "D 2",
                                      "(no such file) (no such file)"));
}

} // namespace
