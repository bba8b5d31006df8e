"""A survey that arrives line by line: nezok reads it from a FIFO, and each
line is written only once the test line of the line before it has shown on
nezok's standard output. Then the whole output and the exit status are
checked.

Usage: fifo_case.py <program> <survey> <expected output>
"""

import os
import select
import subprocess
import sys
import tempfile
import time

from texts import RECORD, RECORD_END

WAIT = 10.0  # seconds that a test line may take to show


def fail(message):
    sys.exit("fifo_case: " + message)


def open_for_writing(path, program):
    """Opens the FIFO once nezok has opened it for reading."""
    deadline = time.monotonic() + WAIT
    while True:
        try:
            return os.open(path, os.O_WRONLY | os.O_NONBLOCK)
        except OSError:
            if program.poll() is not None or time.monotonic() > deadline:
                fail("nezok did not open the FIFO")
            time.sleep(0.01)


def read_until(program, output, length):
    """Reads nezok's standard output until output holds at least length
    bytes."""
    deadline = time.monotonic() + WAIT
    fd = program.stdout.fileno()
    while len(output) < length:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            fail("waited %.0f s for a test line; nezok had written %r" % (WAIT, bytes(output)))
        chunk = os.read(fd, 65536)
        if not chunk:
            fail("nezok's output ended early: %r" % bytes(output))
        output += chunk


def main():
    program_path, survey_path, expected_path = sys.argv[1:4]
    with open(survey_path, "rb") as f:
        lines = f.read().splitlines(keepends=True)
    with open(expected_path, "rb") as f:
        expected = f.read()

    # Where the test line of each line of the survey ends in the expected
    # output.
    ends = []
    start = 0
    for _ in lines:
        start = expected.index(RECORD, start)
        start = expected.index(RECORD_END, start) + len(RECORD_END)
        ends.append(start)

    with tempfile.TemporaryDirectory() as folder:
        fifo = os.path.join(folder, "survey")
        os.mkfifo(fifo)
        program = subprocess.Popen([program_path], stdin=subprocess.PIPE,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        program.stdin.write(fifo.encode() + b"\n")
        program.stdin.close()
        writer = open_for_writing(fifo, program)
        output = bytearray()
        for line, end in zip(lines, ends):
            os.write(writer, line)
            read_until(program, output, end)
            if output[:end] != expected[:end]:
                fail("after %r nezok had written %r" % (line, bytes(output)))
        os.close(writer)
        read_until(program, output, len(expected))
        program.wait(timeout=WAIT)
        output += program.stdout.read()
        err = program.stderr.read()

    if bytes(output) != expected:
        fail("output differs: %r" % bytes(output))
    if err:
        fail("standard error is not empty: %r" % err)
    if program.returncode != 0:
        fail("exit status %d" % program.returncode)


main()
