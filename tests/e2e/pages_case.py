"""The output in whole blocks of the file: nezok reads a survey of many
blocks from a regular file, with fault_shim preloaded to log its calls, and
writes to a regular file, empty or not. After the survey is opened, every
write but the last must end at a multiple of 65,536 bytes of the output
file, and the output must be the same as with standard output a pipe.
Where the survey is read from a pipe (/dev/stdin), whose reads may wait,
everything put before each read of it must have been written before it.

Usage: pages_case.py <program> <shim>
"""

import os
import subprocess
import sys
import tempfile

BLOCK = 65536


def fail(message):
    sys.exit("pages_case: " + message)


def survey():
    """Some 2 MB in lines of 0 to 9 pairs, whose favourite is never NG, so
    that the whole survey is read."""
    lines = []
    for n in range(40000):
        pairs = " ".join("K%d %d" % (k, 5 + (n * 7 + k * 13) % 400) for k in range(n % 10))
        lines.append("V%05d 2026-10-%02d %s RTL" % (n // 4, 10 + n % 4, pairs))
    return ("\n".join(lines) + "\n").encode()


def calls(log):
    with open(log) as f:
        return [line.rstrip("\n").split(" ", 1) for line in f]


def main():
    program, shim = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as scratch:
        with open(os.path.join(scratch, "survey.txt"), "wb") as f:
            f.write(survey())
        log = os.path.join(scratch, "calls")
        env = dict(os.environ, LD_PRELOAD=shim, NEZOK_CALLS=log)
        piped = subprocess.run([program], input=b"survey.txt\n", cwd=scratch, capture_output=True)
        if piped.returncode != 0:
            fail("status %d with standard output a pipe" % piped.returncode)

        # A new file, and one that holds some bytes already and is appended
        # to, opened as a shell's >> opens it, with no seek to its end.
        for before, flags in ((b"", os.O_WRONLY | os.O_TRUNC), (b"x" * 1000, os.O_WRONLY | os.O_APPEND)):
            out_path = os.path.join(scratch, "out.txt")
            with open(out_path, "wb") as f:
                f.write(before)
            out = os.open(out_path, flags)
            try:
                status = subprocess.run([program], input=b"survey.txt\n", cwd=scratch, env=env,
                                        stdout=out).returncode
            finally:
                os.close(out)
            with open(out_path, "rb") as f:
                written = f.read()
            if status != 0 or written != before + piped.stdout:
                fail("status %d, the output to a file (%d bytes before it) is not the output to a pipe"
                     % (status, len(before)))
            made = calls(log)
            opened = [i for i, (call, what) in enumerate(made) if call == "open" and what == "survey.txt"]
            if not opened:
                fail("the survey's open is not in the log")
            ends = [int(what) for call, what in made[opened[0]:] if call == "write"]
            if len(ends) < 3:
                fail("only %d writes after the survey was opened" % len(ends))
            off = [end for end in ends[:-1] if end % BLOCK != 0]
            if off:
                fail("with %d bytes before it, writes end at %s, not at multiples of %d"
                     % (len(before), off[:5], BLOCK))
            print("%d bytes before it: %d writes after the survey's open, all but the last ending at a "
                  "multiple of %d" % (len(before), len(ends), BLOCK))

        # The survey through a pipe after its name, /dev/stdin: each read of
        # it may wait, so after a read that brought a line feed, and so a
        # line whole, its test line is written before the next read.
        with open(os.path.join(scratch, "survey.txt"), "rb") as f:
            name_and_survey = b"/dev/stdin\n" + f.read()
        out_path = os.path.join(scratch, "out.txt")
        with open(out_path, "wb") as out:
            feeder = subprocess.Popen([program], stdin=subprocess.PIPE, cwd=scratch, env=env, stdout=out)
            feeder.communicate(name_and_survey)
        with open(out_path, "rb") as f:
            written = f.read()
        if feeder.returncode != 0 or written != piped.stdout:
            fail("status %d, the output with the survey piped is not the output to a pipe" % feeder.returncode)
        made = calls(log)
        opened = [i for i, (call, what) in enumerate(made) if call == "open" and what == "/dev/stdin"]
        if not opened:
            fail("the open of /dev/stdin is not in the log")
        survey_reads = 0
        owed = False  # a line was brought and nothing has been written since
        for call, what in made[opened[0]:]:
            if call == "read" and not what.startswith("0 "):
                if owed:
                    fail("a read of the piped survey came before the test lines of the one before it")
                survey_reads += 1
                owed = what.endswith(" 1")
            elif call == "write":
                owed = False
        if survey_reads < 10:
            fail("only %d reads of the piped survey" % survey_reads)
        print("the survey through a pipe: %d reads, each after the writes of what the one before brought"
              % survey_reads)

main()
