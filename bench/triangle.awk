# The same job done the way a user would without letter-triangle.
BEGIN {
    srand()
    for (i = 1; i <= 1000; i++) {
        line = line substr("XYZU", int(rand() * 4) + 1, 1)
        print line
    }
    print ""
}
