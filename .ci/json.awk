# Prints each value of a JSON document that is no object or array on a line
# of its own, as PATH<TAB>VALUE: PATH is the keys and array indexes that lead
# to the value, joined by dots (workflowPresets.0.name), and VALUE a string's
# text or a number, true, false or null as written. Enough JSON for the
# presets files, a compilation database and ctest's listing, read where no
# other JSON tool may be installed yet. Unmatched brackets and an unended
# string are errors; other faults of the form go unseen (for the presets,
# CMake's own reading of them is compared later).
# usage: awk -f .ci/json.awk FILE
{ doc = doc $0 "\n" }

function path(    p, k) {
    p = ""
    for (k = 1; k <= depth; k++)
        p = p (k > 1 ? "." : "") (kind[k] == "{" ? key[k] : item[k])
    return p
}

function malformed(why) {
    printf "%s: not JSON: %s\n", FILENAME, why > "/dev/stderr"
    failed = 1
    exit 1
}

END {
    if (failed)
        exit 1
    n = length(doc)
    for (i = 1; i <= n; i++) {
        c = substr(doc, i, 1)
        if (c == "{" || c == "[") {
            depth++
            kind[depth] = c
            item[depth] = 0
            key[depth] = ""
            want_key[depth] = c == "{"
        } else if (c == "}" || c == "]") {
            if (depth == 0 || (c == "}") != (kind[depth] == "{"))
                malformed("unmatched " c)
            depth--
        } else if (c == ",") {
            if (kind[depth] == "[")
                item[depth]++
            else
                want_key[depth] = 1
        } else if (c == ":") {
            want_key[depth] = 0
        } else if (c == "\"") {
            s = ""
            for (i++; (d = substr(doc, i, 1)) != "\""; i++) {
                if (i > n)
                    malformed("a string without its end")
                # \" \\ \/ stand for the character; other escapes are
                # kept as written, so that a value stays on its line.
                if (d == "\\") {
                    d = substr(doc, ++i, 1)
                    if (d != "\"" && d != "\\" && d != "/")
                        d = "\\" d
                }
                s = s d
            }
            if (depth == 0)
                malformed("a string outside any object")
            if (kind[depth] == "{" && want_key[depth])
                key[depth] = s
            else
                print path() "\t" s
        } else if (c ~ /[-+.0-9A-Za-z]/) {
            for (s = c; substr(doc, i + 1, 1) ~ /[-+.0-9A-Za-z]/; i++)
                s = s substr(doc, i + 1, 1)
            if (depth == 0)
                malformed("a value outside any object")
            print path() "\t" s
        }
    }
    if (depth != 0)
        malformed("unclosed " kind[depth])
}
