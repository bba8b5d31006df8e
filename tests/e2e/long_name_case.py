"""Names about the platform's longest: the program reads a name one byte
past the longest it opens and no further, and the file message shows the
name as far as it was read, with exit status 1.

Usage: long_name_case.py --longest N --expected MISSING_FILE_OUT [--crlf]
                         -- [EMULATOR...] PROGRAM

Each name is N, N + 1 and 40,000 bytes of 'n' (none of them a file), piped
in with a line end. The expected output is that of the missing file case
(expected/missing_file.out), with its name, fixtures/nincs.txt, replaced by
the first N + 1 bytes of the name. With --crlf every LF is CR LF, as
Windows text has it.
"""

import argparse
import subprocess
import sys

from texts import PROMPT

MISSING_NAME = b"fixtures/nincs.txt"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--longest", type=int, required=True)
    parser.add_argument("--expected", required=True)
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("command", nargs="+")
    args = parser.parse_args()

    with open(args.expected, "rb") as f:
        missing = f.read()
    if missing.count(MISSING_NAME) != 1:
        sys.exit("%s does not show %r once" % (args.expected, MISSING_NAME))

    failures = []
    for length in (args.longest, args.longest + 1, 40000):
        name = b"n" * length
        shown = name[:args.longest + 1]
        expected = missing.replace(MISSING_NAME, shown)
        if args.crlf:
            expected = expected.replace(b"\n", b"\r\n")
        run = subprocess.run(args.command, input=name + b"\n", capture_output=True)
        if run.returncode != 1:
            failures.append("a name of %d bytes: exit status %d, not 1" % (length, run.returncode))
        if run.stdout != expected:
            start = run.stdout.find(PROMPT) + len(PROMPT)
            failures.append("a name of %d bytes: the output is not the message with the name's first %d bytes "
                            "(%d bytes of output, %d expected; after the prompt: %r...)"
                            % (length, len(shown), len(run.stdout), len(expected), run.stdout[start:start + 20]))
        if run.stderr:
            failures.append("a name of %d bytes: standard error is %r" % (length, run.stderr[:200]))
    if failures:
        sys.exit("\n".join(failures))


main()
