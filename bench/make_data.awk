# Writes the benchmark's inputs into the current directory, the same at every run.
function draw(limit) { return int(rand() * limit) }

BEGIN {
    srand(1)
    split("widget hinge gasket bracket spring washer", items)
    for (line = 1; line <= 1000000; line++) {
        if (line == 1 || draw(10) == 0)
            print "Customer " ++customer > "customers"
        item = items[1 + draw(6)]
        printf "%d %d %s %d %.2f\n", customer, line % 100000, item, 1 + draw(20), draw(10000) / 100 > "sales"
        printf "A %d %s %.2f %d %d %d\n", draw(1000), item, draw(10000) / 100, draw(900), draw(300), draw(300) > "stock"
        printf "P%d %d %.2f\n", draw(100), draw(900), draw(10000) / 100 > "parts"
    }

    prose = "The quick brown fox jumps over the lazy dog, and the five boxing wizards jump quickly."
    for (size = 0; size < 100000000; size += length(text) + 1) {
        text = substr(prose, 1, draw(80))
        print text > "text"
    }

    for (size = 0; size < 10000000; size += length(prose) + 1)
        print prose > "forms"
    print "E1\n8 8 8 8 8 20\ny" > "forms"
}
