"""One end-to-end case: runs the program with a name on standard input and
checks its exit status, its standard output byte for byte against the
expected file, and its standard error.

Usage: run_case.py --name N --program P --workdir D --outdir D --status S
                   [--expected FILE]
                   [--stdin TEXT | --stdin-file FILE [--pipe N] | --stdin-path PATH |
                    --stdin-from PROGRAM | --closed-stdin]
                   [--stdout file|full|closed] [--limit-as BYTES] [--crlf]
                   [--replace OLD NEW] [--update]
                   [-- EMULATOR...]

Standard input holds TEXT and a line end (nothing when TEXT is empty), or
the bytes of FILE (read from the workdir); with --pipe, those bytes come
through a pipe, written all at once, and the case runs N times. With
--stdin-path, standard input is the file or device PATH itself (such as
/dev/zero, which never ends). With --stdin-from, standard input is a pipe
from PROGRAM, which writes what the case needs as it goes (more than a file
could hold), and is stopped once the program has ended.
With --stdout full every write fails (/dev/full); with closed, standard
output is not open. Standard error must be empty when standard output is a
file, and hold just the output-failure line otherwise. With --crlf every LF
of the expected output, and of that line, is CR LF, as Windows text has it.
With --replace, the expected output is the expected file's with the bytes
OLD, which it holds once, made NEW: a case whose output is another's but for
a name, and which has no file of its own to write.
What the program wrote is left in OUTDIR/N.out and N.err. With --update
the case runs once, and its standard output, taken with LF line ends,
becomes the expected file (see update_expected.py); the rest is checked as
ever.
"""

import argparse
import difflib
import os
import resource
import subprocess
import sys

from texts import OUTPUT_FAILURE


def diff(expected, actual):
    """Where two outputs first differ, and a short unified diff around that
    line, bytes shown as escapes: quick whatever their size."""
    old = expected.splitlines(keepends=True)
    new = actual.splitlines(keepends=True)
    first = next((i for i, (a, b) in enumerate(zip(old, new)) if a != b), min(len(old), len(new)))
    start = max(first - 5, 0)
    window = 30
    lines = difflib.unified_diff(
        [line.decode("utf-8", "backslashreplace") for line in old[start:first + window]],
        [line.decode("utf-8", "backslashreplace") for line in new[start:first + window]],
        "expected", "actual", n=2)
    shown = [repr(line)[1:-1] if not line.startswith(("---", "+++", "@@")) else line.rstrip("\n")
             for line in lines]
    if len(shown) > 40:
        shown = shown[:40] + ["..."]
    head = "first difference at line %d (expected %d lines, got %d); lines %d to %d:" % (
        first + 1, len(old), len(new), start + 1, first + window)
    return "\n".join([head] + shown)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("--status", type=int, required=True)
    parser.add_argument("--expected")
    parser.add_argument("--stdin", default="")
    parser.add_argument("--stdin-file")
    parser.add_argument("--pipe", type=int, default=0)
    parser.add_argument("--stdin-path")
    parser.add_argument("--stdin-from")
    parser.add_argument("--closed-stdin", action="store_true")
    parser.add_argument("--stdout", choices=["file", "full", "closed"], default="file")
    parser.add_argument("--limit-as", type=int)
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("--replace", nargs=2)
    parser.add_argument("--update", action="store_true")
    parser.add_argument("emulator", nargs="*")
    args = parser.parse_args()

    out_path = os.path.join(args.outdir, args.name + ".out")
    err_path = os.path.join(args.outdir, args.name + ".err")
    in_path = os.path.join(args.outdir, args.name + ".in")
    os.makedirs(args.outdir, exist_ok=True)
    if args.stdin_file:
        with open(os.path.join(args.workdir, args.stdin_file), "rb") as f:
            stdin_bytes = f.read()
    else:
        stdin_bytes = (args.stdin + "\n").encode() if args.stdin else b""
    with open(in_path, "wb") as f:
        f.write(stdin_bytes)

    def child_setup():
        if args.limit_as:
            resource.setrlimit(resource.RLIMIT_AS, (args.limit_as, args.limit_as))
        if args.closed_stdin:
            os.close(0)
        if args.stdout == "closed":
            os.close(1)

    stdout_target = {"file": out_path, "full": "/dev/full", "closed": os.devnull}[args.stdout]

    def run():
        with open(args.stdin_path or in_path, "rb") as stdin, open(stdout_target, "wb") as stdout, open(err_path, "wb") as stderr:
            if args.stdin_from:
                feeder = subprocess.Popen([args.stdin_from], stdout=subprocess.PIPE)
                try:
                    return subprocess.call(args.emulator + [args.program], cwd=args.workdir, stdin=feeder.stdout,
                                           stdout=stdout, stderr=stderr, preexec_fn=child_setup)
                finally:
                    feeder.stdout.close()
                    feeder.kill()
                    feeder.wait()
            if not args.pipe:
                return subprocess.call(args.emulator + [args.program], cwd=args.workdir, stdin=stdin,
                                       stdout=stdout, stderr=stderr, preexec_fn=child_setup)
            program = subprocess.Popen(args.emulator + [args.program], cwd=args.workdir, stdin=subprocess.PIPE,
                                       stdout=stdout, stderr=stderr, preexec_fn=child_setup)
            try:
                program.stdin.write(stdin_bytes)
                program.stdin.close()
            except BrokenPipeError:
                pass  # the program has stopped reading; its status and output tell
            return program.wait()

    if args.update:
        status = run()
        with open(out_path, "rb") as f:
            actual = f.read()
        failures = write_expected(args, actual)
        failures += check(args, status, out_path, err_path)
        if failures:
            sys.exit("\n".join(failures))
        return
    for attempt in range(max(args.pipe, 1)):
        failures = check(args, run(), out_path, err_path)
        if failures:
            if args.pipe:
                failures.insert(0, "run %d of %d:" % (attempt + 1, args.pipe))
            sys.exit("\n".join(failures))


def write_expected(args, actual):
    """Makes actual, with LF line ends, the expected file; what is wrong
    with that."""
    text = actual.replace(b"\r\n", b"\n") if args.crlf else actual
    if args.crlf and text.replace(b"\n", b"\r\n") != actual:
        return ["a line of the output does not end in CR LF: %s is not written" % args.expected]
    try:
        with open(args.expected, "rb") as f:
            if f.read() == text:
                return []
    except FileNotFoundError:
        pass  # a new case's
    with open(args.expected, "wb") as f:
        f.write(text)
    print("%s: written anew" % args.expected)
    return []


def check(args, status, out_path, err_path):
    """What is wrong with the run that ended with status; nothing if it is right."""
    failures = []
    if status != args.status:
        failures.append("exit status: expected %d, got %d" % (args.status, status))
    line_end = (lambda b: b.replace(b"\n", b"\r\n")) if args.crlf else (lambda b: b)
    if args.stdout == "file":
        with open(args.expected, "rb") as f:
            expected = f.read()
        if args.replace:
            old, new = (os.fsencode(text) for text in args.replace)
            if expected.count(old) != 1:
                failures.append("%s does not hold %r once" % (args.expected, old))
            expected = expected.replace(old, new)
        expected = line_end(expected)
        with open(out_path, "rb") as f:
            actual = f.read()
        if actual != expected:
            failures.append("standard output differs from %s:\n%s" % (args.expected, diff(expected, actual)))
        expected_err = b""
    else:
        expected_err = line_end(OUTPUT_FAILURE)
    with open(err_path, "rb") as f:
        err = f.read()
    if err != expected_err:
        failures.append("standard error: expected %r, got %r" % (expected_err, err))
    return failures


main()
