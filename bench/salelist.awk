# The sales listing.
function turn_page() {
    printf "\f\n\nCust# Inv#  Inventory Item         Qty   Price   Value\n%s\n\n", rule
    lines = 5
}

BEGIN { rule = "======================================================"; lines = 55 }

NF >= 5 {
    if (lines >= 55) turn_page()
    qty += $4; value += $4 * $5; items++; lines++
    printf "%-5s %-5s %-20s %5.2f %7.2f %7.2f\n", $1, $2, $3, $4, $5, $4 * $5
}

END {
    if (lines >= 55) turn_page()
    printf "%s\nTotal QTY and VALUE          %9.2f       %9.2f\nITEMS=%1.0f\n\n\n", rule, qty, value, items
}
