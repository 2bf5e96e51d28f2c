/*
 * Takes a chosen number of employees through the form and the two phases after it, then returns to
 * the menu. `setup` leaves its numbers in globals, from which `process` computes the pay. `wrapup`
 * shows that pay, so the three must keep this order.
 */
#include "wages/series.h"

#include "platform/console.h"
#include "platform/field_input.h"

std::int16_t dependents = 0;
float hours = 0;
float rate_per_hour = 0;

namespace {

int counter = 0; // the items of the form that have been entered

void data_item()
{
    print_at(1, 25, "Data item # %d", counter++);
}

/// The form of run `cntr`.
void setup(Employee& employee, int cntr, int employees)
{
    begin_form();
    counter = 0;
    print_at(70, 2, "%d of %d", cntr, employees);

    data_item();
    ask_id(8, employee);
    data_item();
    ask_first_name(9, employee);
    data_item();
    ask_last_name(10, employee);
    data_item();
    print_at(16, 11, "The number of dependents : ");
    read_field(dependents);
    // The rest of the line is dropped, so an answer of "3 9" does not leave 9 as the hours.
    discard_input();
    data_item();
    hours = ask_hours();
    data_item();
    rate_per_hour = ask_rate();
    data_item();

    show_scanning();
}

} // namespace

int main()
{
    while (run_chosen()) {
        std::int16_t employees = 0;
        print_at(10, 15, "How many times do you want to run the program ? : ");
        read_field(employees);
        discard_input();

        // A count of 0 or less goes straight back to the menu.
        for (int cntr = 1; cntr <= employees; ++cntr) {
            Employee employee{};
            setup(employee, cntr, employees);
            process();
            wrapup(employee);
        }
    }
}
