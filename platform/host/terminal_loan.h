// Borrowing the user's terminal, and giving it back as it was on every way out.
#pragma once

#include "platform/seam.h"

#include <csignal>
#include <string>

namespace platform {

/// While it lives, keys come one at a time and without echo. The terminal is given back at its end,
/// at a fatal signal, and for the time of a Ctrl-Z. There is one at a time.
class TerminalLoan {
public:
    TerminalLoan();
    TerminalLoan(const TerminalLoan&) = delete;
    TerminalLoan& operator=(const TerminalLoan&) = delete;
    ~TerminalLoan();
};

/// What is written when the terminal is taken again after a Ctrl-Z, and when it is given back.
void set_loan_sequences(std::string resume, std::string leave);

/// What is left on the terminal after the loan.
void set_parting_text(std::string text);

/// Whether the terminal has been resized or taken again since the last call.
bool needs_repaint();

/// From a hang-up on, a call that waits on a pipe or a device fails, within a second or two.
bool terminal_hung_up();

/// Waits until the descriptor can be read, and tells whether it can. Anything that happens to the
/// terminal ends the wait early; with a negative descriptor only that does.
bool wait_for_input(int descriptor, Patience patience);

/// Holds back the loan's signals while it lives, so that none cuts into a piece of output.
class SignalsHeld {
public:
    SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;
    ~SignalsHeld();

    const sigset_t& mask_before() const { return before_; }

private:
    sigset_t before_{};
};

/// Whether standard output and the error stream lead to the same terminal, pipe or file.
bool error_stream_is_output();

} // namespace platform
