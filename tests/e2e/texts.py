"""The fixed texts of nezok's output and the layouts of its test lines, as
the end-to-end tests expect them, stated here once: every script imports
them from here, and the stress fixture and the enumerators' unit tests
include the C++ header made from them (texts.py --header FILE).

The block between the marks below is written by update_expected.py from
what the built program writes on surveys of its own (the build's target
update-expected), never from the program's source: a text or a layout
changed in the program fails the tests until the target is run, and then
`git diff` shows the change here. Each text is bytes, with the LF line ends
of Linux. A layout is a tuple of pieces: bytes as they are written, and
the names of the fields between them, each as the program writes it (a sum
in decimal, a flag as FLAGS[flag]).

ENTER_HINT alone is written by hand: the program shows it only in a console
of its own on Windows (after a double-click), which no run of the update
has; console_case.py checks it in a Wine console.

Usage: texts.py --header <file>   writes the C++ header
"""

import sys

# <<< written by update_expected.py from the program's runs
# What comes before the name is read: the task, then the prompt, the last
# line, with no line end.
HEAD = b'Kivalo szint: keresunk egy olyan valaszolot aki minden heten legalabb 600 percet tevezett,es legalabb egyszer az NG csatornat jelolte meg kedvenckent.\nAdja meg az input fajl nevet:'
# A flag, clear and set.
FLAGS = (b'0', b'1')
# A record's test line, with the empty line after it.
RECORD_ECHO = (b'*Teszt nezo= ', 'id', b' ', 'sum', b' ', 'favourite', b' ', 'flag', b'\n\n')
# A respondent's test line, with what comes before it and the empty line
# after it.
RESPONDENT_ECHO = (b'Oszesitett adat: *Teszt valaszolo= ', 'id', b' ', 'all600', b' ', 'ng', b'\n\n')
# The verdicts: the respondent found, or none.
FOUND_VERDICT = (b'A felteteleknek megfelelo nezo:\n', 'id', b'\n')
NOBODY = b'Nem volt megfelelo nezo.\n'
# A file problem, after the name as far as it was read.
FILE_PROBLEM = b' fajllal problema van!\n'
# The one line standard error ever holds.
OUTPUT_FAILURE = b'A kimenettel problema van!\n'
# >>>

# Windows, in a console of its own: after the verdict, on a line of its own.
ENTER_HINT = b"A kilepeshez nyomja meg az Enter billentyut."

# The prompt, and the task before it.
PROMPT = HEAD[HEAD.rfind(b"\n") + 1:]
TASK = HEAD[: len(HEAD) - len(PROMPT)]
# What each echo and the found verdict begin with, and what a record's ends
# with.
RECORD = RECORD_ECHO[0]
RECORD_END = RECORD_ECHO[-1]
RESPONDENT = RESPONDENT_ECHO[0]
FOUND = FOUND_VERDICT[0]


def _text(value):
    if isinstance(value, bool):
        return FLAGS[value]
    if isinstance(value, int):
        return str(value).encode()
    return value


def laid_out(layout, **fields):
    """The layout with each field's value in its place."""
    return b"".join(piece if isinstance(piece, bytes) else _text(fields[piece]) for piece in layout)


def record(id, sum, favourite, flag):
    return laid_out(RECORD_ECHO, id=id, sum=sum, favourite=favourite, flag=flag)


def respondent(id, all600, ng):
    return laid_out(RESPONDENT_ECHO, id=id, all600=all600, ng=ng)


def found(id):
    return laid_out(FOUND_VERDICT, id=id)


def _literal(text):
    """text as a C++ string literal, each byte outside printable ASCII as
    an octal escape."""
    out = []
    for b in text:
        if 32 <= b < 127 and b not in b'"\\?':
            out.append(chr(b))
        elif b == 10:
            out.append("\\n")
        else:
            out.append("\\%03o" % b)
    return '"' + "".join(out) + '"'


def _function(name, layout, fields):
    """A C++ function that puts the layout to a stream, each field from the
    parameter of its name."""
    flags = [field for field, kind in fields if kind == "bool"]
    plain = ("bool", "std::int64_t")
    parameters = ["Out& out"] + ["[[maybe_unused]] %s %s" % (kind if kind in plain else "const %s&" % kind, field)
                                 for field, kind in fields]
    kinds = list(dict.fromkeys(kind for _, kind in fields if kind not in plain))
    pieces = []
    for piece in layout:
        if isinstance(piece, bytes):
            pieces.append(_literal(piece))
        elif piece in flags:
            pieces.append("(%s ? %s : %s)" % (piece, _literal(FLAGS[True]), _literal(FLAGS[False])))
        else:
            pieces.append(piece)
    return [
        "template <class Out%s>" % "".join(", class %s" % kind for kind in kinds),
        "Out& %s(%s)" % (name, ", ".join(parameters)),
        "{",
        "    out << %s;" % " << ".join(pieces),
        "    return out;",
        "}",
    ]


def header():
    lines = [
        "// Made by tests/e2e/texts.py from what it states: nezok's fixed texts and",
        "// its test lines' layouts as the tests expect them. Do not edit.",
        "#ifndef NEZOK_TESTS_E2E_TEXTS_H",
        "#define NEZOK_TESTS_E2E_TEXTS_H",
        "",
        "#include <cstdint>",
        "",
        "namespace texts {",
        "",
        "// The task and the prompt, before the name is read.",
        "inline constexpr char kHead[] = %s;" % _literal(HEAD),
        "inline constexpr char kNobody[] = %s;" % _literal(NOBODY),
        "inline constexpr char kFileProblem[] = %s;" % _literal(FILE_PROBLEM),
        "",
        "// A record's echo, a respondent's, and the verdict that names one.",
    ]
    lines += _function("record", RECORD_ECHO,
                       [("id", "Id"), ("sum", "std::int64_t"), ("favourite", "Favourite"), ("flag", "bool")])
    lines += _function("respondent", RESPONDENT_ECHO, [("id", "Id"), ("all600", "bool"), ("ng", "bool")])
    lines += _function("found", FOUND_VERDICT, [("id", "Id")])
    lines += ["", "}  // namespace texts", "", "#endif", ""]
    return "\n".join(lines)


if __name__ == "__main__":
    if len(sys.argv) != 3 or sys.argv[1] != "--header":
        sys.exit("usage: texts.py --header <file>")
    with open(sys.argv[2], "w", newline="\n") as f:
        f.write(header())
