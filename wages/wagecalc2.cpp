// The second wage calculator: one flat tax rate, chosen by the number of dependents.
#include "platform/console.h"
#include "wages/series.h"

namespace {

float grosspay = 0;
float taxrate = 0;
float taxdeduction = 0;
float netpay = 0;

void tax_rate()
{
    taxrate = dependents < 3 ? 0.35F : 0.25F;
}

} // namespace

void process()
{
    tax_rate();
    grosspay = hours * rate_per_hour;
    taxdeduction = taxrate * grosspay;
    netpay = grosspay - taxdeduction;
}

void wrapup(const Employee& employee)
{
    print_employee(employee);
    print_at(20, 16, "Gross pay      $ %7.2f", grosspay);
    print_at(20, 17, "Tax deduction  $ %7.2f", taxdeduction);
    print_at(20, 18, "Net pay        $ %7.2f", netpay);
    end_run(20, 20);
}
