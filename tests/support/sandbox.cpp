/*
 * Gives each test a temporary directory and runs programs in its subdirectory "here". The command,
 * its input and its output are kept one level up, so that the test's own directory starts empty
 * and holds just what the test and its programs put there. play builds on shell: it passes the
 * draws in the environment and turns standard output back into moments. The lookups in a Play
 * throw when they find nothing, which fails the test with a message.
 */
#include "tests/support/sandbox.h"

#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>

namespace fs = std::filesystem;

const Moment& Play::last_wait() const
{
    const auto found = std::find_if(moments.rbegin(), moments.rend(), [](const Moment& moment) {
        return moment.pause == Moment::for_a_key;
    });
    if (found == moments.rend()) {
        throw std::runtime_error("The program never waited for a key. " + err);
    }
    return *found;
}

// The reference points into moments, so the Play must outlive it.
const Moment& Play::with(const std::string& text) const
{
    for (const Moment& moment : moments) {
        if (moment.text.find(text) != std::string::npos) {
            return moment;
        }
    }
    throw std::runtime_error("No screen holds \"" + text + "\". The last:\n" + last_wait().text);
}

std::vector<int> Play::pauses() const
{
    std::vector<int> pauses;
    for (const Moment& moment : moments) {
        // Negative values are the marks for a key and for the end, not times.
        if (moment.pause >= 0) {
            pauses.push_back(moment.pause);
        }
    }
    return pauses;
}

void Sandbox::SetUp()
{
    // mkdtemp replaces the X's in the string itself, so name holds the real path afterwards.
    std::string name = fs::temp_directory_path() / "diskette-XXXXXX";
    ASSERT_NE(mkdtemp(name.data()), nullptr);
    directory_ = name;
    fs::create_directory(directory_ / "here");
    fs::current_path(directory_ / "here");

    // Settings inherited from the developer's session would change what the programs do.
    for (const char* setting : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TMUX",
                                "DISKETTE_DRIVE_A", "DISKETTE_PRINTER", "DISKETTE_GRAPHICS_DIR"}) {
        unsetenv(setting);
    }
    // A Wayland client tries a default socket in this directory even without WAYLAND_DISPLAY; here
    // it finds none.
    setenv("XDG_RUNTIME_DIR", name.c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    setenv("BUILD", BUILD_DIR, 1);
    // A sanitizer's finding must not pass for a program's own status 1.
    setenv("ASAN_OPTIONS", "exitcode=86", 1);
    setenv("UBSAN_OPTIONS", "exitcode=86", 1);
}

void Sandbox::TearDown()
{
    // The process must leave the directory first, or it would go on with a current directory that
    // no longer exists.
    fs::current_path(directory_.parent_path());
    fs::remove_all(directory_);
}

Result Sandbox::shell(const std::string& command, const std::string& input)
{
    // Going through a file spares the command a second round of quoting in std::system.
    write_file("../command", command);
    write_file("../in", input);
    // A program that hangs ends with status 124, and pipefail lets a failure early in a pipeline
    // through.
    const int status = std::system(
        "PATH=\"$BUILD/bin:$PATH\" timeout 120 bash -o pipefail ../command <../in >../out 2>../err");
    return {WEXITSTATUS(status), read_file("../out"), read_file("../err")};
}

Play Sandbox::play(const std::string& program, const std::string& keys,
                   const std::vector<Draw>& draws)
{
    std::string numbers;
    for (const Draw& draw : draws) {
        // Finds the smallest 15-bit number that scales to the value, rounding up. For 1 of 22 it
        // is 32789 / 22 = 1490, since 1490 * 22 just exceeds 32768, while 1489 would still give 0.
        numbers += std::to_string((draw.value * 32768 + draw.limit - 1) / draw.limit) + ' ';
    }
    const Result result =
        shell("SCRIPT_DRAWS='" + numbers + "' \"$BUILD\"/scripted/" + program, keys);
    // Higher statuses come from a sanitizer (86), the time limit (124) or an abort, such as when
    // the draws run out.
    EXPECT_LE(result.status, 1) << result.err;

    Play played = {result.status, result.err, {}};
    std::istringstream transcript(result.out);
    for (Moment moment; transcript >> moment;) {
        played.moments.push_back(moment);
    }
    return played;
}

void write_file(const fs::path& path, const std::string& bytes)
{
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path());
    }
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string read_file(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    // A text in place of an exception tells a missing file from an empty one, and shows up in a
    // failed comparison.
    return file.is_open() ? bytes.str() : "(no such file)";
}

void make_unwritable(const fs::path& path)
{
    fs::remove(path);
    fs::create_symlink("/dev/full", path);
}

void make_unreadable(const fs::path& path)
{
    fs::remove(path);
    // This opens like a file, but reading from its start fails because nothing is mapped at
    // address 0.
    fs::create_symlink("/proc/self/mem", path);
}

std::string repeat(const std::string& text, int count)
{
    std::string repeated;
    for (int made = 0; made < count; ++made) {
        repeated += text;
    }
    return repeated;
}

bool eventually(const std::function<bool()>& condition)
{
    // The steady clock is immune to changes of the system time. The condition is tried at least
    // once, and running out of time only returns false, so the caller has to check.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
