"""Every read, write and allocation failing in turn: runs nezok on a survey
of several blocks with fault_shim preloaded, once for each read of the
survey, each read of standard input, each write to standard output and
each allocation, making that one fail; then with writes that take 1 to 7
bytes, with writes interrupted or finding no room yet once, and with every
read, of standard input too, interrupted or finding nothing to read yet
once; and the failing writes again with each write to standard output and
standard error interrupted or finding no room yet once; each open
interrupted once, and each wait for a read that found nothing yet; and each
write failing in turn where the verdict's identifier is longer than
standard output's buffer; and, with standard output a regular file, which
the program writes in whole blocks, each write failing in turn, and writes
that come short, are interrupted or find no room yet.

A failure must end with exit status 1 and lose nothing: standard output is
a prefix of the full output, followed, for a read or an allocation, by at
most the file-problem line; for a write, standard error holds exactly the
output-failure line, and otherwise nothing. A read of standard input that
fails gives exactly the prompt and the file problem of the name as far as
it was read: the name survey.txt.old cut short would open survey.txt,
another survey, there. Short, interrupted and refused writes, and reads
interrupted or made again, change no byte. Never a signal, never exit 0
with less than the full output.

Usage: fault_sweep.py <program> <shim>
"""

import os
import subprocess
import sys
import tempfile

from texts import FILE_PROBLEM, OUTPUT_FAILURE, PROMPT, found


def survey():
    """About 230 KB, four reads of 64 KiB: 4,000 lines, and only the last of
    1,000 respondents qualifies, so that all are read."""
    lines = []
    last = 999
    for r in range(last + 1):
        for week in range(4):
            pairs = " ".join("K%d %d" % (k, 100 + (r * 7 + week * 3 + k) % 600) for k in range(r % 5 + 1))
            favourite = "NG" if r == last or (r + week) % 9 == 0 else "RTL"
            if r == last:
                pairs = "NG 700"
            elif week == 0:
                pairs = "K 1"  # a week below 600
            lines.append("V%04d 2026-%02d-01 %s %s" % (r, week + 1, pairs, favourite))
    return ("\n".join(lines) + "\n").encode()


def run(program, shim, scratch, name, fault=None, count_path=None, to_file=False):
    """Runs the program in scratch with the shim preloaded and `name` on
    standard input, making the fault if one is given, and writing the
    counts to count_path if one is given: its status, output and error.
    Standard output is a pipe, or with to_file a regular file, which the
    program writes in whole blocks."""
    env = dict(os.environ, LD_PRELOAD=shim)
    if fault:
        env["NEZOK_FAULT"] = fault
    if count_path:
        env["NEZOK_FAULT_COUNT"] = count_path
    if not to_file:
        p = subprocess.run([program], input=name, cwd=scratch, env=env, capture_output=True)
        return p.returncode, p.stdout, p.stderr
    out_path = os.path.join(scratch, "out")
    with open(out_path, "wb") as out:
        p = subprocess.run([program], input=name, cwd=scratch, env=env, stdout=out, stderr=subprocess.PIPE)
    with open(out_path, "rb") as f:
        return p.returncode, f.read(), p.stderr


def counts(count_path):
    """The reads of the survey, of standard input, the writes and the
    allocations of the run that wrote count_path."""
    with open(count_path) as f:
        return tuple(int(n) for n in f.read().split())


def long_verdict(program, shim, scratch, failures):
    """Each write to standard output failing in turn where the verdict's
    identifier is longer than standard output's buffer, so that it is
    written straight on by the verdict itself: every failure is status 1
    and the output-failure line."""
    identifier = b"L" * 70000
    with open(os.path.join(scratch, "long.txt"), "wb") as f:
        f.write(identifier + b" d NG 700 NG\nB d K 1 F\n")
    count_path = os.path.join(scratch, "long_count")
    name = b"long.txt\n"
    status, full, err = run(program, shim, scratch, name, count_path=count_path)
    if status != 0 or err or not full.endswith(found(identifier)):
        failures.append("long verdict without a fault: status %d, standard error %r, output ending %r"
                        % (status, err, full[-80:]))
        return
    writes = counts(count_path)[2]
    for k in range(1, writes + 1):
        status, out, err = run(program, shim, scratch, name, "write:%d" % k)
        if (status, err) != (1, OUTPUT_FAILURE) or not full.startswith(out):
            failures.append("long verdict, write %d of %d failing: status %d, standard error %r, %d bytes%s"
                            % (k, writes, status, err, len(out),
                               "" if full.startswith(out) else " (not a prefix of the full output)"))


def main():
    program, shim = sys.argv[1:3]
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "survey.txt.old"), "wb") as f:
            f.write(survey())
        with open(os.path.join(scratch, "survey.txt"), "wb") as f:
            f.write(b"W d NG 700 NG\n")
        name = b"survey.txt.old\n"
        file_problem = b"survey.txt.old" + FILE_PROBLEM
        count_path = os.path.join(scratch, "count")

        def run_survey(fault=None):
            return run(program, shim, scratch, name, fault)

        status, full, err = run(program, shim, scratch, name, count_path=count_path)
        if status != 0 or err:
            sys.exit("fault_sweep: the run without a fault gave status %d, standard error %r" % (status, err))
        reads, stdin_reads, writes, news = counts(count_path)
        print("%d reads of the survey, %d of standard input, %d writes, %d allocations"
              % (reads, stdin_reads, writes, news))
        prompt = full[: full.index(PROMPT) + len(PROMPT)]

        def check(fault, status, out, err):
            what = []
            if status < 0:
                what.append("signal %d" % -status)
            elif status == 0 and out != full:
                what.append("exit 0 with %d of %d bytes" % (len(out), len(full)))
            elif status not in (0, 1):
                what.append("exit status %d" % status)
            if fault.startswith("stdin:"):
                k = int(fault.split(":")[1])
                sofar = prompt + name[: k - 1].rstrip(b"\n") + FILE_PROBLEM
                if (status, out, err) != (1, sofar, b""):
                    what.append("status %d, output ending %r, standard error %r, not the file problem of %r"
                                % (status, out[len(prompt):][-80:], err, name[: k - 1]))
            elif fault.startswith("write:"):
                if status != 1 or err != OUTPUT_FAILURE:
                    what.append("status %d, standard error %r" % (status, err))
                if not full.startswith(out):
                    what.append("standard output is not a prefix of the full output")
            else:
                if err:
                    what.append("standard error %r" % err)
                before = out[: -len(file_problem)] if out.endswith(file_problem) else out
                if not full.startswith(before):
                    what.append("standard output is not a prefix of the full output and the file problem")
            if what:
                failures.append("%s: %s" % (fault, "; ".join(what)))

        if stdin_reads != len(name):
            failures.append("%d reads of standard input for a name line of %d bytes" % (stdin_reads, len(name)))
        for kind, total in (("read", reads), ("stdin", stdin_reads), ("write", writes), ("new", news)):
            for k in range(1, total + 1):
                fault = "%s:%d" % (kind, k)
                status, out, err = run_survey(fault)
                if status != 1:
                    failures.append("%s: exit status %d, not 1" % (fault, status))
                check(fault, status, out, err)
        # Each open interrupted once; each read finding nothing yet once, and
        # the wait for it then interrupted once.
        for fault in ("short", "eintr", "writeagain", "readeintr", "eagain", "openeintr", "eagain,polleintr"):
            status, out, err = run_survey(fault)
            if (status, out, err) != (0, full, b""):
                failures.append("%s: status %d, %d of %d bytes, standard error %r"
                                % (fault, status, len(out), len(full), err))
        for k in (1, writes):
            for refusal in ("eintr", "writeagain", "short"):
                fault = "write:%d,%s" % (k, refusal)
                status, out, err = run_survey(fault)
                check(fault, status, out, err)
        long_verdict(program, shim, scratch, failures)
        # Standard output a regular file, written in whole blocks: each write
        # failing in turn, and writes that come short, are interrupted or
        # find no room yet.
        status, to_file, err = run(program, shim, scratch, name, count_path=count_path, to_file=True)
        if (status, to_file, err) != (0, full, b""):
            failures.append("to a file: status %d, %d of %d bytes, standard error %r"
                            % (status, len(to_file), len(full), err))
        file_writes = counts(count_path)[2]
        for k in range(1, file_writes + 1):
            fault = "write:%d" % k
            check(fault + " to a file", *run(program, shim, scratch, name, fault, to_file=True))
        for fault in ("short", "eintr", "writeagain"):
            status, out, err = run(program, shim, scratch, name, fault, to_file=True)
            if (status, out, err) != (0, full, b""):
                failures.append("%s to a file: status %d, %d of %d bytes, standard error %r"
                                % (fault, status, len(out), len(full), err))
    if failures:
        sys.exit("fault_sweep:\n" + "\n".join(failures[:30]) +
                 ("\n... %d more" % (len(failures) - 30) if len(failures) > 30 else ""))
    print("every fault handled")


main()
