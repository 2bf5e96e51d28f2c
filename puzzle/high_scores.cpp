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

/// What a save does to one file, and what it takes to undo that.
struct Change {
    const char* fileName = "";
    std::string_view bytes; // the new text and its NUL
    bool existed = false;
    char before[text_size] = ""; // the file's first bytes, filled up with NULs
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

/// Puts the result right below the last score that is as high. False if that is below all five.
bool insertByRank(Table& table, Entry result)
{
    const auto staysAbove = [&result](const Entry& other) {
        return to_integer(other.score) >= to_integer(result.score);
    };
    Entry* const end = std::end(table.entries);
    Entry* entry =
        std::find_if(std::rbegin(table.entries), std::rend(table.entries), staysAbove).base();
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

/// Lists the files that are missing or hold another text, and returns the part of the list in use.
std::span<Change> listChanges(const Table& table, const Table& stored, std::span<Change> list)
{
    std::size_t count = 0;
    const auto add = [&](const char* fileName, const char* text, const char* old) {
        const bool exists = file_exists(fileName);
        if (!exists || std::strcmp(text, old) != 0) {
            list[count++] = {fileName, {text, std::strlen(text) + 1}, exists};
        }
    };
    // From the bottom up, so that a save cut short doubles an entry instead of losing one.
    for (int place = entry_count - 1; place >= 0; --place) {
        add(name_files[place], table.entries[place].name, stored.entries[place].name);
        add(score_files[place], table.entries[place].score, stored.entries[place].score);
    }
    return list.first(count);
}

/// Creates a missing file, and notes how an existing one begins. False if it cannot be updated.
bool prepare(Change& change)
{
    File* file = open_file(change.fileName, change.existed ? "r+b" : "w+b");
    if (!file) {
        return false;
    }
    read_bytes(file, change.before);
    return close_file(file);
}

/// The bytes behind these stay as they are.
bool writeAtStart(const char* fileName, std::string_view bytes)
{
    File* file = open_file(fileName, "r+b");
    if (!file) {
        return false;
    }
    write_bytes(file, bytes);
    return close_file(file);
}

/// Takes back a save that has written to the first `written` of its files.
void undo(std::span<const Change> changes, std::size_t written)
{
    for (std::size_t index = changes.size(); index-- > 0;) {
        const Change& change = changes[index];
        if (!change.existed) {
            remove_file(change.fileName);
        } else if (index < written) {
            writeAtStart(change.fileName, {change.before, change.bytes.size()});
        }
    }
}

/// Makes all the changes or none. Nothing is written before every file has opened.
void store(std::span<Change> changes)
{
    for (Change& change : changes) {
        if (!prepare(change)) {
            undo(changes, 0);
            reportFailedSave(change.fileName);
            return;
        }
    }
    std::size_t written = 0;
    for (const Change& change : changes) {
        ++written; // a write that fails may have stored a part
        if (!writeAtStart(change.fileName, change.bytes)) {
            undo(changes, written);
            reportFailedSave(change.fileName);
            return;
        }
    }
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
    if (insertByRank(table, result)) {
        Change changes[2 * entry_count];
        store(listChanges(table, stored, changes));
    }
}
