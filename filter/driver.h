// The loop of the line filters, which the three driver versions share.
#pragma once

/// The hooks that a version calls besides `begin`, `process` and `finish`.
struct DriverVersion {
    void (*do_print)(const char* text) = nullptr;
    int (*level_break)(const char* record) = nullptr;
};

/// Feeds standard input to the module, line by line. A line that is too long, or has text behind a
/// NUL, is skipped; that, and input that cannot be read, is reported and makes the status 1.
void run_driver(DriverVersion version);
