// The skeleton of a menu-driven program: three items, and 0 to end.
#include "platform/console.h"

namespace {

// Shows the menu, reads a choice and runs the matching routine, over and over until the choice is
// 0. The shared choice links the steps: setup reads it and process acts on it. It starts as 0, so
// process would end at once if setup had not run first.
constexpr std::int16_t not_a_number = -1;

std::int16_t choice = 0;

void prtmenu()
{
    clrscr();
    print_at(26, 1, "**************************");
    print_at(26, 2, "* Sample of Menu Program *");
    print_at(26, 3, "**************************");
    print_at(26, 5, "Select one of the following");
    print_at(30, 7, "1 Sample item A");
    print_at(30, 8, "2 Sample item B");
    print_at(30, 9, "3 Sample item C");
}

void choose()
{
    print_at(26, 15, "Enter your choice: ");
    if (!read_number(choice)) {
        // Sends an answer that is no number to the default case, where it is refused. Left at 0,
        // it would end the program. The rest of the bad input is dropped so that the next read
        // starts fresh.
        choice = not_a_number;
        discard_input();
    }
}

void exampleA()
{
    print_at(30, 20, "Example A routine ");
    wait_key();
}

void exampleB()
{
    print_at(30, 20, "Example B routine ");
    wait_key();
}

void exampleC()
{
    print_at(30, 20, "Example C routine ");
    wait_key();
}

void refuse()
{
    // Written on the row of the prompt, so it covers the question.
    print_at(26, 15, "Invalid choice - try again");
    print_at(26, 16, "Press any key to continue");
    wait_key();
}

void setup()
{
    prtmenu();
    choose();
}

void process()
{
    while (choice != 0) {
        switch (choice) {
        case 1:
            exampleA();
            break;
        case 2:
            exampleB();
            break;
        case 3:
            exampleC();
            break;
        default:
            refuse();
        }
        // Clears the routine's text along with the old menu and reads the choice that the loop
        // tests next.
        setup();
    }
}

void wrapup()
{
    print_at(35, 23, "D O N E !!");
    wait_key();
}

} // namespace

int main()
{
    setup();
    process();
    wrapup();
}
