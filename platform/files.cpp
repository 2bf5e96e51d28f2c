/*
 * Wraps C streams in `File` records that add text-mode translation and an end mark of their own.
 * `open_file` resolves the name, opens a raw descriptor and puts a stream on it; the record then
 * lives in `open_files` until `close_file`. Bytes, lines and words are read through `read_byte`,
 * blocks through `read_bytes`, and both stop at the `ended` flag, which `seek_file` sets anew.
 * Output passes through `write_bytes` to `write_raw`, which writes nothing once the stream's error
 * flag is set.
 */
#include "platform/files.h"

#include "platform/host/paths.h"
#include "platform/program.h"
#include "platform/text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <list>
#include <sys/stat.h>
#include <unistd.h>

struct File {
    std::FILE* stream;
    bool text_mode;
    // Set at the end of the data, at a read error and at `end_of_text`; only a seek that succeeds
    // clears it.
    bool ended = false;
};

namespace {

// Before `main`, so that the check comes after the display has written its last screen.
[[gnu::constructor]] void guard_standard_streams()
{
    platform::check_output_at_end();
}

constexpr int standard_descriptors[] = {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO};

// A list keeps each record at its address while others come and go, so the pointers from
// `open_file` stay valid.
std::list<File> open_files;

bool holds(std::string_view text, char character)
{
    return text.find(character) != std::string_view::npos;
}

/// Opens on a descriptor above the standard three, so that when one of those is closed, what is
/// meant for it cannot land in the file.
int open_descriptor(const std::string& path, int flags)
{
    const int first = open(path.c_str(), flags | O_NOCTTY, 0666);
    if (first < 0) {
        return -1;
    }
    struct stat status = {};
    // Opening a directory for reading succeeds, so it has to be turned away here.
    const bool usable = fstat(first, &status) == 0 && !S_ISDIR(status.st_mode);
    const int descriptor = usable ? fcntl(first, F_DUPFD_CLOEXEC, STDERR_FILENO + 1) : -1;
    close(first);
    return descriptor;
}

// Device and inode together identify a file, so links and other spellings of the path match too. A
// missing path matches nothing.
bool leads_to(const std::string& path, const struct stat& file)
{
    struct stat status = {};
    return stat(path.c_str(), &status) == 0 && status.st_dev == file.st_dev &&
           status.st_ino == file.st_ino;
}

/// Whether writing under the name would reach that file. A device such as a terminal loses nothing.
bool would_reach(const char* output_name, const struct stat& file)
{
    return !S_ISCHR(file.st_mode) && leads_to(platform::path_to_write(output_name), file);
}

bool is_redirected_file(const std::string& path)
{
    // A closed standard stream fails `fstat` and is passed over; terminals and pipes are not
    // regular files and do not count.
    return std::ranges::any_of(standard_descriptors, [&path](int descriptor) {
        struct stat status = {};
        return fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) && leads_to(path, status);
    });
}

/// Stores bytes for as long as `belongs` accepts them, beginning with the one already read.
template <typename Predicate>
Reading read_run(File* file, int byte, std::span<char> buffer, Predicate belongs)
{
    if (byte == end_of_file) {
        return Reading::none;
    }
    std::size_t length = 0;
    // Counting goes on past the end of the buffer, so that an overlong run is still consumed. The
    // byte that `belongs` refuses is consumed as well.
    for (; byte != end_of_file && belongs(byte); byte = read_byte(file), ++length) {
        if (length < buffer.size()) {
            buffer[length] = static_cast<char>(byte);
        }
    }
    // Needs a buffer of at least one byte. With 80 bytes, 79 characters fit; an 80th gives way to
    // the NUL and the result is `too_long`.
    buffer[std::min(length, buffer.size() - 1)] = '\0';
    if (has_failed(file)) {
        return Reading::none;
    }
    if (length >= buffer.size()) {
        return Reading::too_long;
    }
    const std::string_view run(buffer.data(), length);
    // NULs at the end are allowed: "AB" and two NULs is whole, but "A", NUL, "B" has a character
    // after the first NUL and is cut.
    const bool cut = run.find_first_not_of('\0', run.find('\0')) != std::string_view::npos;
    return cut ? Reading::cut_by_nul : Reading::whole;
}

void write_raw(File* file, std::string_view bytes)
{
    if (!bytes.empty() && !has_failed(file)) {
        fwrite_unlocked(bytes.data(), 1, bytes.size(), file->stream);
    }
}

} // namespace

File* open_file(const char* name, std::string_view mode)
{
    const bool create = mode.starts_with('w');
    const bool update = holds(mode, '+');
    if (create || update) {
        // A reader that has gone, or a size limit, must fail the write and not kill the writer.
        std::signal(SIGPIPE, SIG_IGN);
        std::signal(SIGXFSZ, SIG_IGN);
    }

    const std::string path =
        create && !update ? platform::path_to_write(name) : platform::path_to_read(name);
    // This must come before the opening, since `O_TRUNC` would already have emptied the file.
    if (create && is_redirected_file(path)) {
        return nullptr;
    }
    const int direction = create ? O_WRONLY : O_RDONLY;
    const int descriptor =
        open_descriptor(path, (update ? O_RDWR : direction) | (create ? O_CREAT | O_TRUNC : 0));
    if (descriptor < 0) {
        return nullptr;
    }

    const char* one_way = create ? "w" : "r";
    // "r+" serves "w+" too, because `open_descriptor` has already created and emptied the file.
    std::FILE* stream = fdopen(descriptor, update ? "r+" : one_way);
    if (!stream) {
        // Until `fdopen` succeeds the descriptor belongs to this function; afterwards `fclose`
        // closes it.
        close(descriptor);
        return nullptr;
    }
    return &open_files.emplace_back(File{.stream = stream, .text_mode = !holds(mode, 'b')});
}

bool close_file(File* file)
{
    // The error flag goes with the stream, so it is read before the close. `fclose` can still fail
    // by itself when it writes out what was buffered.
    const bool sound = !has_failed(file);
    const bool closed = std::fclose(file->stream) == 0;
    open_files.remove_if([file](const File& other) { return &other == file; });
    return sound && closed;
}

bool file_exists(const char* name)
{
    // Also true for a directory, which `open_file` refuses.
    return platform::path_exists(platform::path_to_read(name));
}

void remove_file(const char* name)
{
    unlink(platform::path_to_read(name).c_str());
}

bool would_overwrite(const char* output_name, const char* input_name)
{
    struct stat status = {};
    return stat(platform::path_to_read(input_name).c_str(), &status) == 0 &&
           would_reach(output_name, status);
}

bool would_overwrite(const char* output_name, const File* input)
{
    struct stat status = {};
    return fstat(fileno(input->stream), &status) == 0 && would_reach(output_name, status);
}

bool has_failed(const File* file)
{
    return ferror_unlocked(file->stream) != 0;
}

int seek_file(File* file, std::int64_t offset)
{
    // After a first seek the position is known without a system call, which each seek costs.
    const bool there = offset > 0 && !file->ended && ftello(file->stream) == offset;
    const bool reached = there || fseeko(file->stream, offset, SEEK_SET) == 0;
    file->ended = !reached;
    // An offset the system rejects as too large counts as reached, but `ended` is now set, so the
    // next read gives `end_of_file`. A pipe fails with another error and gives -1.
    return reached || errno == EINVAL || errno == EOVERFLOW ? 0 : -1;
}

int read_byte(File* file)
{
    while (!file->ended) {
        const int byte = getc_unlocked(file->stream);
        if (byte == EOF || (file->text_mode && byte == end_of_text)) {
            file->ended = true;
        } else if (!file->text_mode || byte != '\r') {
            return byte;
        }
    }
    return end_of_file;
}

std::string_view read_bytes(File* file, std::span<char> buffer)
{
    char* next = buffer.data();
    char* const limit = next + buffer.size();
    // Dropping carriage returns leaves room, so the loop reads again until the buffer is full: of
    // 10 bytes with 2 returns, 8 stay and 2 more are asked for.
    while (next < limit && !file->ended) {
        char* end =
            next + fread_unlocked(next, 1, static_cast<std::size_t>(limit - next), file->stream);
        if (file->text_mode) {
            end = std::find(next, end, end_of_text);
        }
        // Judged before carriage returns are removed, as these also shorten the text without the
        // file being at its end.
        file->ended = end < limit;
        next = file->text_mode ? std::remove(next, end, '\r') : end;
    }
    return {buffer.data(), next};
}

Reading read_line(File* file, std::span<char> buffer)
{
    // An empty line is `whole` with no text, because its line feed is a byte read; only the real
    // end gives `none`.
    return read_run(file, read_byte(file), buffer, [](int byte) { return byte != '\n'; });
}

Reading read_word(File* file, std::span<char> buffer)
{
    const auto is_space = [](int byte) { return holds(white_space, static_cast<char>(byte)); };
    int first = read_byte(file);
    while (first != end_of_file && is_space(first)) {
        first = read_byte(file);
    }

    bool holds_nul = false;
    const Reading reading = read_run(file, first, buffer, [&](int byte) {
        holds_nul = holds_nul || byte == 0;
        return !is_space(byte);
    });
    // `read_run` lets NULs pad the end, which is right for lines; for a word even those must be
    // reported.
    return reading == Reading::whole && holds_nul ? Reading::cut_by_nul : reading;
}

void write_bytes(File* file, std::string_view bytes)
{
    if (file->stream == stderr) {
        std::fflush(stdout); // keeps the two in order where they meet
    }
    // Each line feed is replaced on its own: "A\nB" goes out as "A", CR LF and, after the loop,
    // "B".
    while (file->text_mode) {
        const std::size_t line_end = bytes.find('\n');
        if (line_end == std::string_view::npos) {
            break;
        }
        write_raw(file, bytes.substr(0, line_end));
        write_raw(file, "\r\n");
        bytes.remove_prefix(line_end + 1);
    }
    write_raw(file, bytes);
}

void write_format(File* file, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    write_bytes(file, platform::formatted(format, arguments));
    va_end(arguments);
}

void write_line(File* file, std::string_view text)
{
    write_bytes(file, text);
    write_bytes(file, "\n");
}

bool flush_file(File* file)
{
    // `fflush` can succeed with nothing left to write after an earlier failure, so the error flag
    // is asked too.
    return std::fflush(file->stream) == 0 && !has_failed(file);
}

File* standard_input()
{
    // One record for the whole run: after an `end_of_text`, standard input stays ended for every
    // caller.
    static File input{.stream = stdin, .text_mode = true};
    return &input;
}

void check_standard_input()
{
    if (has_failed(standard_input())) {
        report_failure("standard input cannot be read");
    }
}

File* standard_output()
{
    static File output{.stream = stdout, .text_mode = false};
    return &output;
}

File* standard_error()
{
    static File error{.stream = stderr, .text_mode = false};
    return &error;
}
