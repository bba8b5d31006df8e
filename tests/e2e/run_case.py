"""One end-to-end case: runs the program with a name on standard input and
checks its exit status, its standard output byte for byte against the
expected file, and its standard error.

Usage: run_case.py --name N --program P --workdir D --outdir D --status S
                   [--expected FILE] [--stdin TEXT | --closed-stdin]
                   [--stdout file|full|closed] [--limit-as BYTES] [--crlf]
                   [-- EMULATOR...]

Standard input holds TEXT and a line end (nothing when TEXT is empty).
With --stdout full every write fails (/dev/full); with closed, standard
output is not open. Standard error must be empty when standard output is a
file, and hold just the output-failure line otherwise. With --crlf every LF
of the expected output, and of that line, is CR LF, as Windows text has it.
What the program wrote is left in OUTDIR/N.out and N.err.
"""

import argparse
import difflib
import os
import resource
import subprocess
import sys

OUTPUT_FAILURE = b"A kimenettel problema van!\n"


def diff(expected, actual):
    """A short unified diff of two outputs, bytes shown as escapes."""
    lines = difflib.unified_diff(
        expected.decode("utf-8", "backslashreplace").splitlines(keepends=True),
        actual.decode("utf-8", "backslashreplace").splitlines(keepends=True),
        "expected", "actual", n=2)
    shown = [repr(line)[1:-1] if not line.startswith(("---", "+++", "@@")) else line.rstrip("\n")
             for line in lines]
    if len(shown) > 40:
        shown = shown[:40] + ["... (%d more lines)" % (len(shown) - 40)]
    return "\n".join(shown)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--name", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--workdir", required=True)
    parser.add_argument("--outdir", required=True)
    parser.add_argument("--status", type=int, required=True)
    parser.add_argument("--expected")
    parser.add_argument("--stdin", default="")
    parser.add_argument("--closed-stdin", action="store_true")
    parser.add_argument("--stdout", choices=["file", "full", "closed"], default="file")
    parser.add_argument("--limit-as", type=int)
    parser.add_argument("--crlf", action="store_true")
    parser.add_argument("emulator", nargs="*")
    args = parser.parse_args()

    out_path = os.path.join(args.outdir, args.name + ".out")
    err_path = os.path.join(args.outdir, args.name + ".err")
    in_path = os.path.join(args.outdir, args.name + ".in")
    os.makedirs(args.outdir, exist_ok=True)
    with open(in_path, "wb") as f:
        f.write((args.stdin + "\n").encode() if args.stdin else b"")

    def child_setup():
        if args.limit_as:
            resource.setrlimit(resource.RLIMIT_AS, (args.limit_as, args.limit_as))
        if args.closed_stdin:
            os.close(0)
        if args.stdout == "closed":
            os.close(1)

    stdout_target = {"file": out_path, "full": "/dev/full", "closed": os.devnull}[args.stdout]
    with open(in_path, "rb") as stdin, open(stdout_target, "wb") as stdout, open(err_path, "wb") as stderr:
        status = subprocess.call(args.emulator + [args.program], cwd=args.workdir, stdin=stdin,
                                 stdout=stdout, stderr=stderr, preexec_fn=child_setup)

    failures = []
    if status != args.status:
        failures.append("exit status: expected %d, got %d" % (args.status, status))
    line_end = (lambda b: b.replace(b"\n", b"\r\n")) if args.crlf else (lambda b: b)
    if args.stdout == "file":
        with open(args.expected, "rb") as f:
            expected = line_end(f.read())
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
    if failures:
        sys.exit("\n".join(failures))


main()
