# The stock report.
function turn_page() {
    print "\f\n\nInv   Inv   Inv          Item    QOH    Receipt Withdrawal QOH    Value"
    print "Class Code  Des          Cost    Start                     End    \n" rule "\n"
    lines = 6
}

BEGIN {
    rule = "================================================================================"
    lines = 55
    for (count = 0; count < 24; count++) print ""
}

NF >= 7 {
    if (lines >= 55) turn_page()
    left = $5 + $6 - $7
    start += $5; receipts += $6; withdrawals += $7; end += left; value += $4 * left; lines++
    printf "%-3s   %-5s %-12s %5.2f  %5d  %5d   %5d   %5.0f   %7.2f\n", $1, $2, $3, $4, $5, $6, $7, left, $4 * $5
}

END {
    if (lines >= 55) turn_page()
    printf "%s\nTotal Quantity on Hand at Start of Period %9.2f\n", rule, start
    printf "      Number of Receipts                  %9.2f\n", receipts
    printf "\tNumber of Withdrawals               %9.2f\n", withdrawals
    printf "\tQuantity on Hand as End of Period   %9.2f\n", end
    printf "                                  VALUE = %1.0f\n\n\n", value
}
