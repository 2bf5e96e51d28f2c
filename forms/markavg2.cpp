// The grade point average form: the mean of a student's marks, weighted by their credits.
#include "platform/console.h"
#include "platform/field_input.h"
#include "platform/text.h"

#include <algorithm>

namespace {

constexpr std::int16_t most_subjects = 7;

char fname[15 + 1];
char lname[20 + 1];
// Slots 0-2, 4-6 and 8-10 take digits; the dashes at 3 and 7 are never overwritten.
char snum[] = "___-___-___"; // the student number; the next form shows the last one
char ccode[8 + 1];           // the course code
std::int16_t numsubjt = 0;   // the number of subjects
std::int16_t mark = 0;
std::int16_t credits = 0;
double total = 0;     // of the weighted marks
double totalcrdt = 0; // of the credits
double GPA = 0;
bool flag = true; // another form follows

void title()
{
    clrscr();
    print_at(30, 2, "***********************");
    print_at(30, 3, "* GRADE POINT AVERAGE *");
    print_at(30, 4, "***********************");
}

void getstudentnumber()
{
    print_at(18, 13, "Student Number %s", snum);
    // Each value is both an index into snum and a column offset. The label before the number is 15
    // characters long, so snum starts at column 18 + 15 = 33, and group 4 starts at column 37,
    // just past the first dash.
    for (const int group : {0, 4, 8}) {
        gotoxy(33 + group, 13);
        for (int slot = group; slot < group + 3; ++slot) {
            snum[slot] = getche();
        }
    }
}

void getnumsubjects()
{
    print_at(18, 10, "Enter in the following :");
    print_at(20, 11, "First Name");
    gotoxy(31, 11);
    read_cut_field(fname);
    print_at(20, 12, "Last Name");
    gotoxy(31, 12);
    read_cut_field(lname);
    getstudentnumber();

    print_at(18, 14, "How many subjects are you taking? (max 7) : ");
    read_field(numsubjt);
    // The count drives every loop and row position below, so it is forced into 0 to 7: an answer
    // of 12 becomes 7, and -2 becomes 0, which gives a form without subject rows.
    numsubjt = std::clamp<std::int16_t>(numsubjt, 0, most_subjects);
}

void prtheaders()
{
    title();
    print_at(30, 6, "%s %s %s", fname, lname, snum);
    print_at(10, 10, "#");
    print_at(10, 11, "=");
    print_at(15, 9, "Course");
    print_at(16, 10, "Code");
    print_at(15, 11, "======");
    print_at(30, 10, "Mark");
    print_at(30, 11, "====");
    print_at(40, 10, "Credits");
    print_at(40, 11, "=======");
    print_at(50, 9, "Weighted");
    print_at(51, 10, "Mark");
    print_at(51, 11, "====");
}

void prtnumsubjects()
{
    for (int num = 0; num < numsubjt; ++num) {
        print_at(10, 12 + num, "%d", num + 1);
    }
}

void getinput(int num)
{
    gotoxy(15, 12 + num);
    // Drops whatever the previous row's credits answer left pending. Within a row the leftover is
    // useful: typing "80 3" at the mark also answers the credits.
    discard_input();
    read_cut_field(ccode);
    gotoxy(31, 12 + num);
    read_field(mark);
    gotoxy(41, 12 + num);
    read_field(credits);
}

void calcs(int num)
{
    // The product is formed as int, so it may exceed the 16-bit range of its factors. A mark of 80
    // with 3 credits gives 240.
    const int wmark = mark * credits; // the weighted mark
    print_at(51, 12 + num, "%d", wmark);
    totalcrdt += credits;
    total += wmark;
}

/// Padded, so that a sum that has become shorter leaves no digit of the last one standing.
void prttotal()
{
    // Subjects end on row 11 + numsubjt, so one row stays blank above the totals. With 7 subjects
    // the totals are on row 20, the average on 22 and the message on 23.
    print_at(30, 13 + numsubjt, "Totals");
    print_at(41, 13 + numsubjt, "%-10.0f", totalcrdt);
    print_at(51, 13 + numsubjt, "%-12.0f", total);
}

void final()
{
    // Marks of 80 with 3 credits and 60 with 1 give (240 + 60) / 4 = 75.00. The caller must have
    // ruled out zero credits.
    GPA = total / totalcrdt;
    print_at(20, 15 + numsubjt, "Your Grade Point Average is %.2f", GPA);
}

void prtGPAmsg()
{
    gotoxy(25, 16 + numsubjt);
    // The unrounded average is compared: exactly 60 and exactly 79 both pass, while 79.5 already
    // earns honours.
    if (GPA < 60) {
        print("Failing!...Please see your coordinator.");
    } else if (GPA > 79) {
        print("Congratulations!...You have Honours!");
    } else {
        print("Passing!...Keep up the good work.");
    }
}

void setup()
{
    discard_input();
    title();
    getnumsubjects();
    prtheaders();
    prtnumsubjects();
}

void process()
{
    for (int num = 0; num < numsubjt; ++num) {
        getinput(num);
        calcs(num);
        prttotal();
    }
}

void wrapup()
{
    // Keeps final() from dividing by zero, which also covers a form with no subjects.
    if (totalcrdt == 0) {
        print_at(20, 15 + numsubjt, "No credits, so no average.");
        return;
    }
    final();
    prtGPAmsg();
}

void getyesno()
{
    for (bool answered = false; !answered;) {
        print("\n\n\tDo you want to quit?(Y/N) ");
        const char quit = to_upper(getch());
        answered = quit == 'Y' || quit == 'N';
        if (quit == 'Y') {
            print("\n\tBye Bye!");
            flag = false;
        } else if (quit == 'N') {
            print("\n\tO.K.");
        } else {
            print("\n\tThat is incorrect.");
        }
        // Shows the reply and holds it for half a second, before the next form or the end of the
        // program clears the screen.
        delay(500);
    }
}

} // namespace

int main()
{
    while (flag) {
        // calcs() only adds to the sums, so each student must start from zero.
        total = totalcrdt = GPA = 0;
        setup();
        process();
        wrapup();
        getyesno();
    }
    discard_input();
    clrscr();
}
