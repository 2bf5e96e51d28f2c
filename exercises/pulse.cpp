// Estimates the heartbeats of a lifetime from years and months.
#include "exercises/heartbeat.h"
#include "platform/console.h"

void setup()
{
    clrscr();
    ask_age();
}

void wrapup()
{
    show_beats();
}
