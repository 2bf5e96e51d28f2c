// What all three wage calculators share: the menu and the pieces of the form.
#pragma once

struct Employee {
    char IDcode[5 + 1];
    char fname[15 + 1];
    char lname[20 + 1];
};

/// Shows the menu and reads a key: true for 1, and false, the exit, for any other.
bool run_chosen();

/// Clears the screen and writes the form's title and its request.
void begin_form();

/// Each writes its prompt on the given row, or on its own, and reads the answer behind it.
void ask_id(int row, Employee& employee);
void ask_first_name(int row, Employee& employee);
void ask_last_name(int row, Employee& employee);
float ask_hours();
float ask_rate();

/// Two seconds of dots under the form, erased afterwards.
void show_scanning();

/// The names and the ID, as the first line of a result.
void print_employee(const Employee& employee);

/// Says that the run is complete, waits for a key, and drops what is left of the last answer.
void end_run(int column, int row);
