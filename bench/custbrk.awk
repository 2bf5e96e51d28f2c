# The customer report, for sales whose customers are all in the file "customers".
function turn_page() {
    printf "\f\n\nCust# Inv#  Inventory Item         Qty   Price   Value Page - %d\n%s\n\n", ++page, rule
    lines = 5
}

function level_header() {
    printf "\n-------Customer %s---------%s\n\n", key, continued
    lines += 3
}

function close_group() {
    if (lines >= 55) { turn_page(); level_header() }
    printf "\n%s\nTotal for %s               %9.2f       %9.2f\n\n\n", rule, key, qty, value
    all_qty += qty; all_value += value; qty = value = 0; continued = ""; lines += 5
}

BEGIN {
    rule = "======================================================"; lines = 55
    while ((getline text < "customers") > 0) records[++count] = text
    for (count = 0; count < 24; count++) print ""
}

{
    if ($1 == key) {
        continued = "continued"
    } else {
        if (NR > 1) close_group()
        key = $1; record = records[key]
        if (lines >= 55) turn_page()
        level_header()
    }
    if (lines >= 55) { turn_page(); level_header() }
    qty += $4; value += $4 * $5; lines += 2
    printf "%-5s %-5s %-20s %5.2f %7.2f %7.2f\nRecord read successfully: %s\n", $1, $2, $3, $4, $5, $4 * $5, record
}

END {
    close_group()
    if (lines >= 55) turn_page()
    printf "\n%s\nTotal QTY and VALUE          %9.2f       %9.2f\nITEMS=%d\n\n", rule, all_qty, all_value, NR
    printf "File closed successfully %d records written\n", NR
}
