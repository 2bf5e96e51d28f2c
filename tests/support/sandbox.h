// The fixture of the tests that run a program: an empty directory, and ways to run in it.
#pragma once

#include "tests/support/transcript.h"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

struct Result {
    int status = 0;
    std::string out;
    std::string err;
};

/// `random(limit)` is to give `value`.
struct Draw {
    int value;
    int limit;
};

/// A run on the scripted display.
struct Play {
    int status = 0;
    std::string err;
    std::vector<Moment> moments;

    /// The last wait for a key: where the keys ran out, if they did.
    const Moment& last_wait() const;

    /// The first moment whose screen holds the text.
    const Moment& with(const std::string& text) const;

    /// The timed pauses, in order.
    std::vector<int> pauses() const;
};

class Sandbox : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a shell command with the real programs on its path, no desktop and a UTF-8 locale.
    static Result shell(const std::string& command, const std::string& input = "");

    /// Runs a program on the scripted display. A line feed among the keys is Enter.
    static Play play(const std::string& program, const std::string& keys,
                     const std::vector<Draw>& draws = {});

private:
    std::filesystem::path directory_;
};

void write_file(const std::filesystem::path& path, const std::string& bytes);
std::string read_file(const std::filesystem::path& path);

/// Makes a file to which every write fails, or one that opens but cannot be read.
void make_unwritable(const std::filesystem::path& path);
void make_unreadable(const std::filesystem::path& path);

std::string repeat(const std::string& text, int count);

/// An expected screen, written as a raw string whose first row begins on a line of its own.
inline std::string screen(const std::string& rows)
{
    return rows.substr(1);
}

/// Whether the condition comes true within some seconds.
bool eventually(const std::function<bool()>& condition);
