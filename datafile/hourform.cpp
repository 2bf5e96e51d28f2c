// The weekly-hours entry: a form for each employee, stored as a record of 33 bytes.
#include "datafile/record_fields.h"
#include "datafile/safe_files.h"
#include "platform/console.h"
#include "platform/field_input.h"
#include "platform/text.h"

namespace {

// Each pass of the loop in main draws a blank form, reads one employee's answers over it, writes
// them out as one packed record and asks whether to stop. The answer comes back through the shared
// flag, which the loop tests before it draws another form. The days number both the elements of
// hours_worked and the rows of the form, so their order has to match the screen.
enum DAY { mon, tue, wed, thu, fri, sat, sun };

using STRING = const char*;

constexpr STRING day_names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                "Friday", "Saturday", "Sunday"};

// On file this is 5 id characters without the closing NUL, five floats of 4 bytes and a double of
// 8, so 33 bytes. The fields are written one by one, which keeps the struct's padding out of the
// file.
struct EMPLOYEE_REC {
    char employee_id[5 + 1];
    float hours_worked[fri + 1];
    double rate_per_hour;
};

constexpr char file_name[] = "a:hourform.dat";
// The prompts are placed so that their blanks start here: "Monday : " takes 9 characters from
// column 29, and 29 + 9 = 38. A longer prompt has to start further left.
constexpr int answer_column = 38;

bool flag = true; // another form follows

void print_form()
{
    print_at(32, 1, "**************");
    print_at(32, 2, "* Data Entry *");
    print_at(32, 3, "**************");
    print_at(9, 6, "Please enter the following :");
    print_at(17, 8, "Employee id number : _____");
    print_at(20, 9, "Hours worked on : ");
    print_at(29, 10, "%s : ___", day_names[mon]);
    print_at(28, 11, "%s : ___", day_names[tue]);
    print_at(26, 12, "%s : ___", day_names[wed]);
    print_at(27, 13, "%s : ___", day_names[thu]);
    print_at(29, 14, "%s : ___", day_names[fri]);
    print_at(12, 15, "Employees rate per hour : _____");
}

EMPLOYEE_REC read_employee()
{
    EMPLOYEE_REC employee{};
    gotoxy(answer_column, 8);
    read_whole_field(employee.employee_id);
    for (int day = mon; day <= fri; ++day) {
        // Monday is 0 and lands on row 10, Friday is 4 and lands on row 14, the rows that
        // print_form gave them.
        gotoxy(answer_column, 10 + day);
        read_field(employee.hours_worked[day]);
    }
    gotoxy(answer_column, 15);
    read_field(employee.rate_per_hour);
    return employee;
}

void write_employee(File* output_file, const EMPLOYEE_REC& employee)
{
    write_text_field(output_file, employee.employee_id);
    for (const float hours : employee.hours_worked) {
        write_number_field(output_file, hours);
    }
    write_number_field(output_file, employee.rate_per_hour);
    // Checked after each record, so a failure stops the program before this record is counted.
    require_written(output_file, file_name);
}

void getyesno()
{
    for (bool answered = false; !answered;) {
        print_at(20, 20, "Do you want to quit?(Y/N) ");
        const char quit = to_upper(getche());
        wait_key(); // usually the Enter behind the letter

        answered = quit == 'Y' || quit == 'N';
        // An answer other than Y or N sets this to true as well, but the loop then asks again, so
        // only the last answer counts.
        flag = quit != 'Y';
        if (!answered) {
            print("\n\tThat is incorrect.");
        }
        delay(500);
    }
}

} // namespace

int main()
{
    clrscr();
    long record_count = 0;
    // This mode empties an existing file, so each run starts its records afresh.
    File* output_file = Safe_fopen(file_name, "w+b");

    while (flag) {
        print_form();
        write_employee(output_file, read_employee());
        ++record_count;

        getyesno();
        // Blanks columns 20 to 51, enough for the question's 26 characters and the letter typed
        // behind it.
        print_at(20, 20, "%32s", "");
        discard_input();
    }

    print_at(20, 18, "%ld record(s) were written.", record_count);
    Safe_fclose(output_file);
    print_at(20, 23, "Press any key to comtinue...");
    wait_key();
}
