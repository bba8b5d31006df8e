"""Writes the end-to-end tests' expectations anew from the built program, as
the build's target update-expected runs it: first the block of texts.py
that holds the program's fixed texts and its test lines' layouts, found
from the program's output on small surveys of its own; then each step of
the steps file, a case's own script that writes, from the program's run,
the expected file (or the README's sample runs) that the case checks.

The tests themselves never write what they expect: they fail when the
output changes, until this has been run, and then `git diff` shows every
expectation that changed, for review.

Usage: update_expected.py --texts <texts.py> --steps <file> [--crlf] -- [EMULATOR...] <program>

Each line of the steps file is a folder and a command, separated by tabs:
the command is run there. With --crlf (Windows) the program ends each line
in CR LF, and what it writes is taken with LF.
"""

import os
import subprocess
import sys
import tempfile

BEGIN = "# <<< written by update_expected.py from the program's runs\n"
END = "# >>>\n"
# Words that no fixed text holds, so that each is found where it stands in
# an echo: an identifier, a favourite that is not NG, and a sum.
ID = b"Qz7"
OTHER = b"Fq9"
SUM = 1234567
MISSING = b"nincs/q.txt"


def fail(message):
    sys.exit("update_expected: " + message)


class Program:
    def __init__(self, command, crlf):
        self.command = command
        self.crlf = crlf

    def _lf(self, data):
        if not self.crlf:
            return data
        if data.replace(b"\r\n", b"").count(b"\n"):
            fail("a line of the program's output does not end in CR LF: %r" % data[:200])
        return data.replace(b"\r\n", b"\n")

    def run(self, name, survey=None, stdout=None):
        """The program's standard output and error for the name given on
        standard input (none if name is None), run in a folder that holds
        the survey as the file s.txt."""
        with tempfile.TemporaryDirectory() as folder:
            if survey is not None:
                with open(os.path.join(folder, "s.txt"), "wb") as f:
                    f.write(survey)
            given = b"" if name is None else name + b"\n"
            if stdout is None:
                p = subprocess.run(self.command, cwd=folder, input=given, capture_output=True, timeout=60)
                return self._lf(p.stdout), self._lf(p.stderr)
            with open(stdout, "wb") as out:
                p = subprocess.run(self.command, cwd=folder, input=given, stdout=out, stderr=subprocess.PIPE,
                                   timeout=60)
            return b"", self._lf(p.stderr)

    def middle(self, survey, head):
        """What the program writes for the survey after the head."""
        out, _ = self.run(b"s.txt", survey)
        if not out.startswith(head):
            fail("the output on a survey does not begin as the one for no name: %r" % out[:300])
        return out[len(head):]


def lines(*weeks):
    return b"".join(b"%s d %s\n" % (ID, week) for week in weeks)


def once(text, part, what):
    if text.count(part) != 1:
        fail("%s: %r is not there once, in %r" % (what, part, text))
    return text.index(part)


def record_of(program, head, week):
    """The echo of the survey's one line `week`, found as what the same
    line twice writes more than once: and what follows it, once."""
    single = program.middle(lines(week), head)
    double = program.middle(lines(week, week), head)
    size = len(double) - len(single)
    if size <= 0 or double[size:] != single or double[:size] != single[:size]:
        fail("a line given twice does not echo twice: %r, then %r" % (single, double))
    return single[:size], single[size:]


def flag_texts(cleared, set_):
    """Where two echoes that differ only in one flag differ, and how."""
    start = 0
    while start < min(len(cleared), len(set_)) and cleared[start] == set_[start]:
        start += 1
    end = 0
    while end < min(len(cleared), len(set_)) - start and cleared[-1 - end] == set_[-1 - end]:
        end += 1
    return start, len(cleared) - end, (cleared[start:len(cleared) - end], set_[start:len(set_) - end])


def layout_of(echo, places):
    """The echo as a layout: each (start, end, field) of places a field,
    the bytes between them pieces of their own."""
    pieces = []
    at = 0
    for start, end, field in sorted(places):
        if start < at:
            fail("two fields overlap in %r" % echo)
        if start > at:
            pieces.append(echo[at:start])
        pieces.append(field)
        at = end
    if at < len(echo):
        pieces.append(echo[at:])
    return tuple(pieces)


def word_place(echo, word, field, what):
    start = once(echo, word, what)
    return start, start + len(word), field


def texts_of(program):
    """The fixed texts and the layouts, as the program writes them."""
    no_name, _ = program.run(None)
    missing, _ = program.run(MISSING)
    # No name: the head, then the file problem; a name: it comes between.
    splits = [k for k in range(len(no_name) + 1) if no_name[:k] + MISSING + no_name[k:] == missing]
    if len(splits) != 1:
        fail("the name does not stand once between the head and the file problem: %r, %r" % (no_name, missing))
    head, file_problem = no_name[: splits[0]], no_name[splits[0]:]
    if b"\n" not in head:
        fail("the head has no task before the prompt: %r" % head)
    nobody = program.middle(b"", head)

    _, failure = program.run(MISSING, stdout="/dev/full")

    # A record's echo with its flag set and cleared (the minutes 5 clear
    # it), and a respondent's with each flag set and cleared: 600 minutes
    # or more set the first, NG as the favourite the second.
    week = b"K %d %s" % (SUM, OTHER)
    echo_set, respondent_10 = record_of(program, head, week)
    echo_clear, _ = record_of(program, head, b"K 5 K %d %s" % (SUM - 5, OTHER))
    first, last, flags = flag_texts(echo_clear, echo_set)
    record_echo = layout_of(echo_set, [word_place(echo_set, ID, "id", "a record's echo"),
                                       word_place(echo_set, b"%d" % SUM, "sum", "a record's echo"),
                                       word_place(echo_set, OTHER, "favourite", "a record's echo"),
                                       (first, last, "flag")])

    def respondent_alone(week):
        _, rest = record_of(program, head, week)
        if not rest.endswith(nobody):
            fail("a respondent who does not qualify is not followed by the verdict of none: %r" % rest)
        return rest[: len(rest) - len(nobody)]

    if not respondent_10.endswith(nobody):
        fail("a respondent without NG is not followed by the verdict of none: %r" % respondent_10)
    respondent_10 = respondent_10[: len(respondent_10) - len(nobody)]
    respondent_00 = respondent_alone(b"K 5 %s" % OTHER)
    respondent_01 = respondent_alone(b"K 5 NG")
    first600, last600, flags600 = flag_texts(respondent_00, respondent_10)
    first_ng, last_ng, flags_ng = flag_texts(respondent_00, respondent_01)
    if not flags == flags600 == flags_ng:
        fail("the flags are not written alike: %r, %r, %r" % (flags, flags600, flags_ng))
    respondent_echo = layout_of(respondent_00, [word_place(respondent_00, ID, "id", "a respondent's echo"),
                                                (first600, last600, "all600"), (first_ng, last_ng, "ng")])

    # The respondent who qualifies, and the verdict that names them.
    _, rest = record_of(program, head, b"K %d NG" % SUM)
    qualifies = b"".join(piece if isinstance(piece, bytes) else {"id": ID}.get(piece, flags[1])
                         for piece in respondent_echo)
    if not rest.startswith(qualifies):
        fail("the respondent who qualifies is not echoed as the others: %r" % rest)
    verdict = rest[len(qualifies):]
    found_verdict = layout_of(verdict, [word_place(verdict, ID, "id", "the verdict")])

    return [
        ("# What comes before the name is read: the task, then the prompt, the last\n"
         "# line, with no line end.", "HEAD", head),
        ("# A flag, clear and set.", "FLAGS", flags),
        ("# A record's test line, with the empty line after it.", "RECORD_ECHO", record_echo),
        ("# A respondent's test line, with what comes before it and the empty line\n# after it.",
         "RESPONDENT_ECHO", respondent_echo),
        ("# The verdicts: the respondent found, or none.", "FOUND_VERDICT", found_verdict),
        (None, "NOBODY", nobody),
        ("# A file problem, after the name as far as it was read.", "FILE_PROBLEM", file_problem),
        ("# The one line standard error ever holds.", "OUTPUT_FAILURE", failure),
    ]


def write_texts(path, texts):
    with open(path, encoding="utf-8") as f:
        source = f.read()
    if source.count(BEGIN) != 1 or source.count(END) != 1:
        fail("%s has no one block to write" % path)
    block = []
    for comment, name, value in texts:
        if comment:
            block.append(comment + "\n")
        block.append("%s = %r\n" % (name, value))
    start = source.index(BEGIN) + len(BEGIN)
    new = source[:start] + "".join(block) + source[source.index(END, start):]
    if new != source:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(new)


def main():
    args = sys.argv[1:]
    split = args.index("--")
    options, command = args[:split], args[split + 1:]
    texts_path = options[options.index("--texts") + 1]
    steps_path = options[options.index("--steps") + 1]
    program = Program(command[:-1] + [os.path.abspath(command[-1])], "--crlf" in options)

    write_texts(texts_path, texts_of(program))
    failed = []
    with open(steps_path, encoding="utf-8") as f:
        steps = [line.rstrip("\n").split("\t") for line in f if line.strip()]
    for folder, *step in steps:
        if subprocess.run(step, cwd=folder).returncode != 0:
            failed.append(" ".join(step))
    if failed:
        fail("these steps failed, and what they write may be wrong:\n  " + "\n  ".join(failed))


main()
