// The third wage calculator: a tax rate by dependents and pay bracket, and four deductions.
#include "platform/console.h"
#include "wages/series.h"

namespace {

float gross_pay = 0;
float taxrate = 0;
float Tax = 0;
float RESP = 0; // education savings, by the dependent
float EI = 0;   // employment insurance
float CPP = 0;  // pension plan
float Total = 0;
float net_pay = 0;

void tax_rate()
{
    const bool few = dependents < 3;
    if (gross_pay < 300.0F) {
        taxrate = few ? 0.20F : 0.15F;
    } else if (gross_pay <= 800.0F) {
        taxrate = few ? 0.30F : 0.25F;
    } else {
        taxrate = few ? 0.40F : 0.35F;
    }
}

/// Each amount is rounded to a single once, when it is stored.
void tax_deduction()
{
    Tax = gross_pay * taxrate;
    RESP = static_cast<float>(25 * dependents);
    EI = static_cast<float>(gross_pay * 0.005);
    CPP = static_cast<float>(gross_pay * 0.01);
    Total = static_cast<float>(double{Tax} + RESP + EI + CPP);
}

void print_headers()
{
    print_at(2, 20, "Gross Pay");
    print_at(2, 21, "---------");
    print_at(14, 20, "Tax Rate");
    print_at(14, 21, "--------");
    print_at(26, 20, "Deduction for Tax Purposes");
    print_at(26, 21, "--------------------------");
    print_at(25, 22, "Tax");
    print_at(32, 22, "RESP");
    print_at(39, 22, "EI");
    print_at(45, 22, "CPP");
    print_at(52, 22, "Total");
    print_at(64, 20, "Net Pay");
    print_at(64, 21, "-------");
}

void print_details()
{
    print_at(3, 23, "%.2f", gross_pay);
    print_at(15, 23, "%.2f", taxrate);
    print_at(24, 23, "%.2f", Tax);
    print_at(32, 23, "%.2f", RESP);
    print_at(39, 23, "%.2f", EI);
    print_at(45, 23, "%.2f", CPP);
    print_at(52, 23, "%.2f", Total);
    print_at(64, 23, "%.2f", net_pay);
}

} // namespace

void process()
{
    gross_pay = hours * rate_per_hour;
    tax_rate();
    tax_deduction();
    net_pay = gross_pay - Total;
}

void wrapup(const Employee& /*employee*/)
{
    print_headers();
    print_details();
    end_run(50, 25);
    clrscr();
}
