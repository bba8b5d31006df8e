# nezok's dialogue and output in plain awk, for well-formed survey files:
# what a user might write instead. The test lines are flushed before each
# line of the file is read, as nezok does.

function respondentDone() {
    printf "Oszesitett adat: *Teszt valaszolo= %s %d %d\n\n", id, heavy, ng
    # Like nezok, the search reads one more respondent after a match.
    if (found) stop = 1
    else if (heavy && ng) { found = 1; answer = id }
}

BEGIN {
    printf "Kivalo szint: keresunk egy olyan valaszolot aki minden heten legalabb 600 percet tevezett,es legalabb egyszer az NG csatornat jelolte meg kedvenckent.\n"
    printf "Adja meg az input fajl nevet:"
    fflush()
    getline name < "-"
    split(name, w)
    name = w[1]
    status = (getline line < name)
    if (status < 0) {
        print name " fajllal problema van!"
        exit 1
    }
    started = 0
    while (status > 0 && line != "") {
        n = split(line, f)
        if (n >= 1) lineId = f[1]
        sum = 0
        all60 = 1
        for (i = 3; i < n; i += 2) {
            sum += f[i + 1]
            if (f[i + 1] < 60) all60 = 0
        }
        favourite = n >= 3 ? f[n] : ""
        printf "*Teszt nezo= %s %d %s %d\n\n", lineId, sum, favourite, all60
        if (started && lineId != id) {
            respondentDone()
            if (stop) break
        }
        if (!started || lineId != id) {
            id = lineId
            heavy = 1
            ng = 0
            started = 1
        }
        if (sum < 600) heavy = 0
        if (favourite == "NG") ng = 1
        fflush()
        status = (getline line < name)
    }
    if (started && !stop) respondentDone()
    if (found) print "A felteteleknek megfelelo nezo:\n" answer
    else print "Nem volt megfelelo nezo."
}
