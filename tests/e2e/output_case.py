"""Standard output and standard error handed over with O_NONBLOCK set, as
some parents hand them over, to a reader slower than the program, which
takes 64 KiB every 50 ms:

  --pipe      standard output a pipe: every byte arrives, the same as to a
              blocking pipe, exit status 0 and nothing on standard error.
  --terminal  standard output a pseudo-terminal: the same, each line feed
              shown as the terminal shows it, CR LF.
  --error     standard output full (/dev/full) and standard error a pipe
              already full when the program starts: the output-failure
              line still arrives whole after what filled it, exit status 1.

While it waits for the reader the program must not spin: its CPU time, as
the system counts it, stays far below the time the reader takes.

Usage: output_case.py <mode> <program>
"""

import os
import pty
import select
import subprocess
import sys
import tempfile
import time

from texts import OUTPUT_FAILURE

TAKE = 65536   # bytes the reader takes each time
PAUSE = 0.05   # seconds between two takes
CPU_BOUND = 1.0  # seconds of CPU time; the reader takes about 2 s for the survey, more on a terminal


def fail(message):
    sys.exit("output_case: " + message)


def survey(path):
    """60,000 lines, 20,000 respondents, none of whom qualifies: every
    line is read and echoed, some 2.6 MB of output."""
    with open(path, "w") as f:
        for n in range(60000):
            f.write("V%05d 2026-%02d-01 K%d %d RTL %d M2\n" % (n // 3, n % 3 + 1, n % 7, 100 + n % 500, n % 90))


def slow_read(fd):
    """What fd gives until its end, taken TAKE bytes every PAUSE seconds."""
    data = b""
    while True:
        time.sleep(PAUSE)
        taken = 0
        while taken < TAKE and select.select([fd], [], [], 0)[0]:
            try:
                chunk = os.read(fd, TAKE - taken)
            except OSError:  # a pseudo-terminal whose other end has closed
                chunk = b""
            if not chunk:
                return data
            data += chunk
            taken += len(chunk)


def non_blocking(fd):
    os.set_blocking(fd, False)
    return fd


def run(program, folder, stdout, stderr):
    """Starts the program on the name of the survey; the descriptors given
    are closed here once the program holds them."""
    name_read, name_write = os.pipe()
    os.write(name_write, b"survey.txt\n")
    os.close(name_write)
    child = subprocess.Popen([program], cwd=folder, stdin=name_read, stdout=stdout, stderr=stderr)
    for fd in (name_read, stdout, stderr):
        if isinstance(fd, int):
            os.close(fd)
    return child


def finish(child):
    """The exit status and the CPU time of the child, once it has ended."""
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    return child.returncode, usage.ru_utime + usage.ru_stime


def main():
    mode, program = sys.argv[1], os.path.abspath(sys.argv[2])
    with tempfile.TemporaryDirectory() as folder:
        survey(os.path.join(folder, "survey.txt"))
        blocking = subprocess.run([program], cwd=folder, input=b"survey.txt\n", capture_output=True)
        if blocking.returncode != 0 or blocking.stderr:
            fail("to a blocking pipe: status %d, standard error %r" % (blocking.returncode, blocking.stderr))
        expected = blocking.stdout
        error_read, error_write = os.pipe()
        if mode == "--pipe":
            out_read, out_write = os.pipe()
            child = run(program, folder, non_blocking(out_write), error_write)
        elif mode == "--terminal":
            out_read, terminal = pty.openpty()
            child = run(program, folder, non_blocking(terminal), error_write)
            expected = expected.replace(b"\n", b"\r\n")
        elif mode == "--error":
            non_blocking(error_write)
            filler = b""
            try:
                while True:
                    filler += b"x" * os.write(error_write, b"x" * 4096)
            except BlockingIOError:
                pass
            child = run(program, folder, os.open("/dev/full", os.O_WRONLY), error_write)
            out_read = error_read
            expected = filler + OUTPUT_FAILURE
        else:
            fail("unknown mode " + mode)
        got = slow_read(out_read)
        status, cpu = finish(child)
        errors = b"" if mode == "--error" else slow_read(error_read)
        want_status = 1 if mode == "--error" else 0
        if (status, got, errors) != (want_status, expected, b""):
            fail("%s: status %d (expected %d), %d of %d bytes%s, standard error %r"
                 % (mode, status, want_status, len(got), len(expected),
                    "" if got == expected[: len(got)] else " (not a prefix of what was expected)", errors[-200:]))
        print("%s: %.3f s of CPU time" % (mode, cpu))
        if cpu > CPU_BOUND:
            fail("%s: %.2f s of CPU time while the reader took its time: the program spins" % (mode, cpu))


main()
