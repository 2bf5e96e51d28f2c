/*
 * Draws the pay form at fixed screen positions and reads each answer behind its prompt. A run goes
 * from the menu through `begin_form` to the questions, which fill an Employee or return a number.
 * It closes with `end_run`, which holds the result on the screen until a key comes.
 */
#include "wages/payroll.h"

#include "platform/console.h"
#include "platform/field_input.h"

bool run_chosen()
{
    clrscr();
    print_at(20, 10, "Enter in a number :");
    print_at(25, 11, "1. Run Pay Roll Program");
    print_at(25, 12, "2. Exit");
    gotoxy(40, 10);
    return getch() == '1';
}

void begin_form()
{
    clrscr();
    print_at(35, 2, "PAY ROLL");
    print_at(4, 7, "Please enter in the following");
}

void ask_id(int row, Employee& employee)
{
    print_at(16, row, "Employee ID code (A-001) : ");
    read_cut_field(employee.IDcode);
}

void ask_first_name(int row, Employee& employee)
{
    print_at(21, row, "First name (max 15) : ");
    read_cut_field(employee.fname);
}

void ask_last_name(int row, Employee& employee)
{
    print_at(22, row, "Last name (max 20) : ");
    read_cut_field(employee.lname);
}

float ask_hours()
{
    float hours = 0;
    print_at(9, 12, "Number of hours worked (week) ? : ");
    // What follows the number stays for the next read, so "40 25" answers the rate too.
    read_field(hours);
    return hours;
}

float ask_rate()
{
    float rate = 0;
    print_at(25, 13, "Rate per hour ? : ");
    read_field(rate);
    return rate;
}

void show_scanning()
{
    print_at(25, 14, "Scanning");
    for (int dot = 0; dot < 10; ++dot) {
        delay(200);
        print(".");
    }
    // The 22 blanks cover "Scanning" and its ten dots, 18 characters.
    print_at(25, 14, "%22s", "");
}

void print_employee(const Employee& employee)
{
    print_at(20, 15, "%s %s  %s", employee.fname, employee.lname, employee.IDcode);
}

void end_run(int column, int row)
{
    print_at(column, row, "PROGRAM COMPLETE");
    wait_key();
    discard_input();
}
