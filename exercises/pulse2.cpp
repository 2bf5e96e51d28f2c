// Estimates the heartbeats of a lifetime from years, months and days, and flashes a farewell.
#include "exercises/heartbeat.h"
#include "platform/console.h"

void setup()
{
    clrscr();
    print("\n\n\n\n");
    ask_age();
    print("\n\t\tWhat is day is it today? : ");
    read_number(days);
}

void wrapup()
{
    show_beats();
    clrscr();
    for (int flash = 0; flash < 10; ++flash) {
        print("\n\n\n\n\n\n\n\n\t\t\t\tBYE BYE!!");
        delay(200);
        clrscr();
        delay(200);
    }
}
