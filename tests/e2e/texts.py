"""The fixed texts of nezok's output, as the end-to-end tests expect them,
stated here once: every script imports them from here, and the stress
fixture includes the C++ header made from them (texts.py --header FILE).
They are written down as the users read them, not taken from the program's
source, so that a text changed in the program fails the tests until it is
changed here too. Each is bytes, with the LF line ends of Linux.

Usage: texts.py --header <file>   writes the C++ header
"""

import sys

# The task, one line, and the prompt after it, with no line end.
TASK = (b"Kivalo szint: keresunk egy olyan valaszolot aki minden heten legalabb 600 "
        b"percet tevezett,es legalabb egyszer az NG csatornat jelolte meg kedvenckent.\n")
PROMPT = b"Adja meg az input fajl nevet:"
# A record's test line: this, then "<id> <sum> <favourite> <flag>", a line
# end and an empty line.
RECORD = b"*Teszt nezo= "
# A respondent's test line: this, then "<id> <600 every week> <NG once>",
# a line end and an empty line.
RESPONDENT = b"Oszesitett adat: *Teszt valaszolo= "
# The verdict: this and the identifier on a line of its own; or NOBODY.
FOUND = b"A felteteleknek megfelelo nezo:\n"
NOBODY = b"Nem volt megfelelo nezo.\n"
# A file problem: the name as far as it was read, then this.
FILE_PROBLEM = b" fajllal problema van!\n"
# The one line standard error ever holds.
OUTPUT_FAILURE = b"A kimenettel problema van!\n"
# Windows, in a console of its own: after the verdict, on a line of its own.
ENTER_HINT = b"A kilepeshez nyomja meg az Enter billentyut."

# What the stress fixture uses, with the names it knows them by.
_HEADER_TEXTS = [
    ("kTask", TASK),
    ("kPrompt", PROMPT),
    ("kRecord", RECORD),
    ("kRespondent", RESPONDENT),
    ("kFound", FOUND),
    ("kNobody", NOBODY),
    ("kFileProblem", FILE_PROBLEM),
]


def _literal(text):
    """text as a C++ string literal; the texts are printable ASCII and LF."""
    assert all(32 <= b < 127 or b == 10 for b in text) and b'"' not in text and b"\\" not in text
    return '"' + text.decode("ascii").replace("\n", "\\n") + '"'


def header():
    lines = [
        "// Made by tests/e2e/texts.py from the texts stated there: nezok's fixed",
        "// texts as the tests expect them. Do not edit.",
        "#ifndef NEZOK_TESTS_E2E_TEXTS_H",
        "#define NEZOK_TESTS_E2E_TEXTS_H",
        "",
        "namespace texts {",
    ]
    lines += ["inline constexpr char %s[] = %s;" % (name, _literal(text)) for name, text in _HEADER_TEXTS]
    lines += ["}  // namespace texts", "", "#endif", ""]
    return "\n".join(lines)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "--header":
        sys.exit("usage: texts.py --header <file>")
    with open(sys.argv[2], "w", newline="\n") as f:
        f.write(header())
