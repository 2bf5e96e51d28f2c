// The first wage calculator: gross pay only, one employee for each choice of the menu.
#include "platform/console.h"
#include "wages/payroll.h"

namespace {

/// `rphr` is the rate per hour.
void setup(Employee& employee, float& hours, float& rphr)
{
    begin_form();
    ask_id(9, employee);
    ask_first_name(10, employee);
    ask_last_name(11, employee);
    hours = ask_hours();
    rphr = ask_rate();
    show_scanning();
}

float process(float hours, float rphr)
{
    return hours * rphr;
}

void wrapup(const Employee& employee, float grosspay)
{
    print_employee(employee);
    print_at(20, 16, "Your gross pay is $%.2f", grosspay);
    if (grosspay > 1000.0F) {
        print_at(25, 17, "%s, better watch out for high taxes.", employee.fname);
    }
    end_run(20, 19);
}

} // namespace

int main()
{
    while (run_chosen()) {
        Employee employee{};
        float hours = 0;
        float rphr = 0;
        setup(employee, hours, rphr);
        const float grosspay = process(hours, rphr);
        wrapup(employee, grosspay);
    }
}
