// The table of five high scores. Each entry is two files in the current directory, one for the
// name and one for the score, and each file holds one text at its start, ended by a NUL.
#include "platform/console.h"
#include "platform/files.h"
#include "platform/numbers.h"
#include "platform/program.h"
#include "platform/text.h"
#include "puzzle/spinword.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr int entry_count = 5;
constexpr std::size_t text_size = 9 + 1;
constexpr int largest_score = 32767; // that the files can hold

constexpr const char* name_files[entry_count] = {"highscrs.zv1", "highscrs.zv2", "highscrs.zv3",
                                                 "highscrs.zv4", "highscrs.zv5"};
constexpr const char* score_files[entry_count] = {"highnum.zv1", "highnum.zv2", "highnum.zv3",
                                                  "highnum.zv4", "highnum.zv5"};

struct Entry {
    char name[text_size] = "";
    char score[text_size] = "";
};

struct Table {
    Entry entries[entry_count];
    const char* unreadable = nullptr; // the first file that exists but cannot be read
};

bool isEmpty(const Entry& entry)
{
    return entry.name[0] == '\0' && entry.score[0] == '\0';
}

/// A missing file reads as an empty text. False if the file exists but cannot be read.
bool readText(const char* fileName, std::span<char> text)
{
    File* file = open_file(fileName, "r");
    if (!file) {
        return !file_exists(fileName);
    }
    char buffer[text_size - 1];
    const std::string_view start = read_bytes(file, buffer);
    copy_text(text, start.substr(0, start.find('\n')));
    return close_file(file);
}

Table readTable()
{
    Table table;
    const auto read = [&table](const char* fileName, std::span<char> text) {
        if (!readText(fileName, text) && !table.unreadable) {
            table.unreadable = fileName;
        }
    };
    for (int place = 0; place < entry_count; ++place) {
        read(name_files[place], table.entries[place].name);
        read(score_files[place], table.entries[place].score);
    }
    return table;
}

Table withDefaultEntry(Table table)
{
    if (isEmpty(table.entries[0])) {
        table.entries[0] = {"Kep", "7000"};
    }
    return table;
}

/// Puts the result below equal scores and above empty entries. False if it is below all five.
bool insertByRank(Table& table, Entry result)
{
    Entry* const end = std::end(table.entries);
    Entry* entry = std::find_if(table.entries, end, [&result](const Entry& other) {
        return isEmpty(other) || to_integer(other.score) < to_integer(result.score);
    });
    const bool ranks = entry != end;
    for (; entry != end && !isEmpty(result); ++entry) {
        std::swap(*entry, result);
    }
    return ranks;
}

void reportFailedSave(const char* fileName)
{
    print("\nError: File %s cannot be written.", fileName);
    mark_failure();
}

/// Creates a missing file; in an existing one, the bytes behind the text's NUL stay as they are.
bool storeText(const char* fileName, const char* text, const char* stored)
{
    const bool exists = file_exists(fileName);
    if (exists && std::strcmp(text, stored) == 0) {
        return true;
    }
    if (File* file = open_file(fileName, exists ? "r+t" : "w")) {
        write_bytes(file, {text, std::strlen(text) + 1});
        if (close_file(file)) {
            return true;
        }
    }
    reportFailedSave(fileName);
    return false;
}

} // namespace

void showHighScores()
{
    clrscr();
    const Table table = withDefaultEntry(readTable());
    print("\n\n\t\t\t\tHIGH SCORES\n\n");
    int number = 1;
    for (const Entry& entry : table.entries) {
        print("\n%d. %s  \t.....    %s", number++, entry.name, entry.score);
    }
    print("\n\n\n\n\n\n\nPress any key to continue.");
    wait_key();
}

void saveHighScore(const char* name, int total)
{
    const Table stored = readTable();
    if (stored.unreadable) {
        reportFailedSave(stored.unreadable);
        return;
    }

    Entry result;
    format_text(result.name, "%.3s", name);
    format_text(result.score, "%d", std::min(total, largest_score));
    Table table = withDefaultEntry(stored);
    if (!insertByRank(table, result)) {
        return;
    }

    // From the bottom up, so that a save cut short doubles an entry instead of losing one.
    for (int place = entry_count - 1; place >= 0; --place) {
        const Entry& entry = table.entries[place];
        const Entry& old = stored.entries[place];
        if (!storeText(name_files[place], entry.name, old.name) ||
            !storeText(score_files[place], entry.score, old.score)) {
            return;
        }
    }
}
