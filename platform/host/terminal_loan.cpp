// The handlers here use only calls that are safe in one, and read only what was prepared for them
// while their signals were held.
#include "platform/host/terminal_loan.h"

#include "platform/program.h"

#include <cerrno>
#include <poll.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

namespace platform {
namespace {

constexpr int fatal_signals[] = {SIGINT, SIGTERM, SIGQUIT, SIGABRT, SIGPIPE};
constexpr int other_signals[] = {SIGHUP, SIGTSTP, SIGWINCH};

/// The modes of standard input and output, as far as they are terminals.
struct Modes {
    std::optional<termios> input;
    std::optional<termios> output;
};

Modes users_modes;
std::string resume_sequence;
std::string leave_sequence;
std::string parting_text;

volatile std::sig_atomic_t borrowed = 0;
volatile std::sig_atomic_t disturbed = 0;
volatile std::sig_atomic_t hung_up = 0;

std::optional<termios> mode_of(int descriptor)
{
    termios mode{};
    return tcgetattr(descriptor, &mode) == 0 ? std::optional(mode) : std::nullopt;
}

void set_modes(const Modes& modes)
{
    if (modes.input) {
        tcsetattr(STDIN_FILENO, TCSANOW, &*modes.input);
    }
    if (modes.output) {
        tcsetattr(STDOUT_FILENO, TCSANOW, &*modes.output);
    }
}

Modes current_modes()
{
    return {mode_of(STDIN_FILENO), mode_of(STDOUT_FILENO)};
}

bool write_all(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t count = write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (count <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

bool give_back()
{
    borrowed = 0;
    set_modes(users_modes);
    return write_all(leave_sequence);
}

sigset_t loan_signals()
{
    sigset_t set;
    sigemptyset(&set);
    for (const int number : fatal_signals) {
        sigaddset(&set, number);
    }
    for (const int number : other_signals) {
        sigaddset(&set, number);
    }
    return set;
}

/// The alarm repeats a hang-up, which may come before a wait on a pipe or cut only part of a write.
bool is_hang_up(int number)
{
    return number == SIGHUP || number == SIGALRM;
}

void set_handler(int number, void (*handler)(int))
{
    struct sigaction action = {};
    action.sa_handler = handler;
    action.sa_mask = loan_signals();
    action.sa_flags = is_hang_up(number) ? 0 : SA_RESTART;
    sigaction(number, &action, nullptr);
}

void on_fatal_signal(int number)
{
    if (borrowed != 0 && give_back()) {
        write_all(parting_text);
    }
    set_handler(number, SIG_DFL);
    raise(number);
}

/// Stops the program as Ctrl-Z does, and returns when it goes on. It can be killed meanwhile.
void stop()
{
    const sigset_t signals = loan_signals();
    set_handler(SIGTSTP, SIG_DFL);
    sigprocmask(SIG_UNBLOCK, &signals, nullptr);
    raise(SIGTSTP);
    // In the background this stops the program again, until it is brought to the front.
    tcdrain(users_modes.input ? STDIN_FILENO : STDOUT_FILENO);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
}

void on_other_signal(int number)
{
    const int saved_errno = errno;
    if (is_hang_up(number)) {
        hung_up = 1;
        set_handler(SIGALRM, on_other_signal);
        alarm(1);
    } else if (number == SIGTSTP && borrowed != 0) {
        const Modes own_modes = current_modes();
        give_back();
        stop();
        set_handler(SIGTSTP, on_other_signal);
        set_modes(own_modes);
        write_all(resume_sequence);
        borrowed = 1;
    }
    disturbed = 1;
    errno = saved_errno;
}

/// A signal that is being ignored stays so.
void handle(int number, void (*handler)(int))
{
    struct sigaction before = {};
    sigaction(number, nullptr, &before);
    if (before.sa_handler != SIG_IGN) {
        set_handler(number, handler);
    }
}

} // namespace

TerminalLoan::TerminalLoan()
{
    const SignalsHeld held;
    users_modes = current_modes();
    for (const int number : fatal_signals) {
        handle(number, on_fatal_signal);
    }
    for (const int number : other_signals) {
        handle(number, on_other_signal);
    }
    if (std::optional<termios> mode = users_modes.input) {
        mode->c_lflag &= ~tcflag_t{ICANON | ECHO};
        mode->c_iflag &= ~tcflag_t{ICRNL};
        mode->c_cc[VMIN] = 1;
        mode->c_cc[VTIME] = 0;
        set_modes({.input = mode, .output = std::nullopt});
    }
    borrowed = 1;
}

TerminalLoan::~TerminalLoan()
{
    const SignalsHeld held;
    if (!give_back() || !write_all(parting_text)) {
        mark_failure();
    }
    set_loan_sequences({}, {});
    set_parting_text({});
}

void set_loan_sequences(std::string resume, std::string leave)
{
    const SignalsHeld held;
    resume_sequence = std::move(resume);
    leave_sequence = std::move(leave);
}

void set_parting_text(std::string text)
{
    const SignalsHeld held;
    parting_text = std::move(text);
}

bool needs_repaint()
{
    const SignalsHeld held;
    const bool needed = disturbed != 0;
    disturbed = 0;
    return needed;
}

bool terminal_hung_up()
{
    return hung_up != 0;
}

bool wait_for_input(int descriptor, Patience patience)
{
    // With the signals held up to the wait itself, none can slip in after the look at the flag.
    const SignalsHeld held;
    if (disturbed != 0) {
        patience = Duration::zero();
    }
    const auto milliseconds = patience.value_or(Duration::zero()).count();
    const timespec timeout = {milliseconds / 1000, milliseconds % 1000 * 1'000'000};
    pollfd watched = {.fd = descriptor, .events = POLLIN, .revents = 0};
    return ppoll(&watched, 1, patience ? &timeout : nullptr, &held.mask_before()) > 0;
}

SignalsHeld::SignalsHeld()
{
    const sigset_t signals = loan_signals();
    sigprocmask(SIG_BLOCK, &signals, &before_);
}

SignalsHeld::~SignalsHeld()
{
    sigprocmask(SIG_SETMASK, &before_, nullptr);
}

bool error_stream_is_output()
{
    struct stat output = {};
    struct stat error = {};
    return fstat(STDOUT_FILENO, &output) == 0 && fstat(STDERR_FILENO, &error) == 0 &&
           output.st_dev == error.st_dev && output.st_ino == error.st_ino;
}

} // namespace platform
