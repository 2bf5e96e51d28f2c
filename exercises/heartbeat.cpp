/*
 * Turns an age into a count of heartbeats. setup stores the age in the shared variables, process
 * computes beats from them, and show_beats only displays the result, so the three have to run in
 * that order.
 */
#include "exercises/heartbeat.h"

#include "platform/console.h"

#include <algorithm>

std::int16_t days = 0;

namespace {

constexpr long long beats_a_minute = 80;
constexpr long long minutes_a_day = 1440;

std::int16_t years = 0;
std::int16_t months = 0;
long long beats = 0;

void process()
{
    // 1 year, 2 months and 3 days give 365 + 60 + 3 = 428 days, and so 49,305,600 beats. A
    // negative sum counts as 0 days.
    const int days_lived = years * 365 + months * 30 + days;
    beats = beats_a_minute * minutes_a_day * std::max(days_lived, 0);
}

} // namespace

void ask_age()
{
    print("\n\t\tHow old are you ?: ");
    read_number(years);
    print("\n\t\tHow many months has it been");
    print("\n\t\tsince your last birthday? : ");
    read_number(months);
}

void show_beats()
{
    print("\n\n\tYour heart has more than %lld times so far!", beats);
    if (years > 40) {
        print("\n\n\t\tSure hope you're HEARTSMART!!");
    } else {
        print("\n\n\t\tLots more beats in this ticker!!");
    }
    print("%c", wait_key());
}

int main()
{
    setup();
    process();
    wrapup();
}
