"""Standard input as a person or a program gives it, where the timing
matters: run from the tests' folder.

  --ctrl-d       in a pseudo-terminal, one Ctrl-D at the prompt ends the
                 input: the empty name's file problem, status 1, at once.
  --nonblocking  a name that arrives in two pieces on a pipe whose reads do
                 not wait (O_NONBLOCK): the whole name is the one opened.
  --byte-alone   the survey after its name on a pipe, whose first byte (0xFE,
                 which may begin a UTF-16 mark) comes alone, and then more
                 than a block at once: the byte stays part of the first
                 identifier, and the read after it fills no more than the
                 room left behind it.
  --socket       the survey after its name, /dev/stdin, /dev/fd/0 or
                 /proc/self/fd/0, on a socket, as a parent that talks to the
                 program through a socket pair hands it over (Linux opens no
                 socket anew).
  --hard-link    standard input a file whose first line names another link
                 to the same file: that name is read from its front, as it
                 is when the name comes through a pipe.
  --late-name    a name in two pieces on a pipe whose reads do not wait,
                 the second piece long after the first, the pipe kept open
                 until the program has ended: the program reads it as it
                 comes, and does not wait for the pipe to close.
  --late-survey  the survey after /dev/stdin on a socket whose reads do not
                 wait, its second half long after its first.
  In both, the program must not spin while it waits for the next piece:
  its CPU time, as the system counts it, stays far below the pauses.

With --update, the output becomes the expected file, once the status is
as the mode wants it (see update_expected.py).

Usage: stdin_case.py <mode> <program> <expected output> [--update]
"""

import fcntl
import os
import pty
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time

from texts import PROMPT

WAIT = 10.0  # seconds that the program may take to answer
PAUSE = 1.5  # seconds between two pieces that come late
CPU_BOUND = 0.5  # seconds of CPU time for a run with two pauses


def fail(message):
    sys.exit("stdin_case: " + message)


def read_all(fd, deadline):
    """What fd gives until its end or the deadline."""
    data = b""
    while time.monotonic() < deadline:
        ready, _, _ = select.select([fd], [], [], 0.1)
        if not ready:
            continue
        try:
            chunk = os.read(fd, 4096)
        except OSError:  # a pseudo-terminal whose other end has closed
            break
        if not chunk:
            break
        data += chunk
    return data


def reap(pid, deadline):
    """The wait status and resource usage of pid once it has ended, or None
    if it has not by the deadline, when it is killed. Its output closes as
    the program exits, a moment before the exit can be waited for."""
    done, status, usage = os.wait4(pid, os.WNOHANG)
    while done == 0 and time.monotonic() < deadline:
        time.sleep(0.05)
        done, status, usage = os.wait4(pid, os.WNOHANG)
    if done == 0:
        os.kill(pid, signal.SIGKILL)
        os.wait4(pid, 0)
        return None
    return status, usage


def ctrl_d(program):
    pid, terminal = pty.fork()
    if pid == 0:
        os.execv(program, [program])
    deadline = time.monotonic() + WAIT
    seen = b""
    while PROMPT not in seen and time.monotonic() < deadline:
        ready, _, _ = select.select([terminal], [], [], 0.1)
        if ready:
            seen += os.read(terminal, 4096)
    if PROMPT not in seen:
        fail("no prompt: %r" % seen)
    os.write(terminal, b"\x04")
    deadline = time.monotonic() + WAIT
    seen += read_all(terminal, deadline)
    ended = reap(pid, deadline)
    if ended is None:
        fail("one Ctrl-D did not end the input; the program still waits, having shown %r" % seen)
    return seen.replace(b"\r\n", b"\n"), os.waitstatus_to_exitcode(ended[0])


def piped(program, pieces, nonblocking=False):
    """Runs the program on a pipe that brings the pieces one by one, each
    after the program has had time to read the one before; with
    nonblocking, the pipe's reads do not wait (O_NONBLOCK)."""
    read_end, write_end = os.pipe()
    if nonblocking:
        fcntl.fcntl(read_end, fcntl.F_SETFL, fcntl.fcntl(read_end, fcntl.F_GETFL) | os.O_NONBLOCK)
    child = subprocess.Popen([program], stdin=read_end, stdout=subprocess.PIPE)
    os.close(read_end)
    for piece in pieces:
        try:
            os.write(write_end, piece)
        except BrokenPipeError:
            break  # the program has stopped reading; its status and output tell
        time.sleep(0.3)
    os.close(write_end)
    try:
        out, _ = child.communicate(timeout=WAIT)
    except subprocess.TimeoutExpired:
        child.kill()
        fail("the program did not end")
    return out, child.returncode


def through_socket(program, stdin_bytes):
    """Runs the program with standard input one end of a socket pair."""
    ours, theirs = socket.socketpair()
    child = subprocess.Popen([program], stdin=theirs, stdout=subprocess.PIPE)
    theirs.close()
    ours.sendall(stdin_bytes)
    ours.shutdown(socket.SHUT_WR)
    try:
        out, _ = child.communicate(timeout=WAIT)
    except subprocess.TimeoutExpired:
        child.kill()
        fail("the program did not end")
    ours.close()
    return out, child.returncode


def hard_link(program):
    """The output for standard input same.txt, whose first line names its
    other link hard.txt; it must be the output for that name piped in."""
    with tempfile.TemporaryDirectory() as folder:
        same = os.path.join(folder, "same.txt")
        with open(same, "wb") as f:
            f.write(b"hard.txt\nB d X 800 NG\n")
        os.link(same, os.path.join(folder, "hard.txt"))
        with open(same, "rb") as f:
            redirected = subprocess.run([program], cwd=folder, stdin=f, capture_output=True, timeout=WAIT)
        piped = subprocess.run([program], cwd=folder, input=b"hard.txt\n", capture_output=True, timeout=WAIT)
    if (redirected.stdout, redirected.returncode) != (piped.stdout, piped.returncode):
        fail("standard input same.txt: status %d, output %r; the name piped in: status %d, output %r"
             % (redirected.returncode, redirected.stdout, piped.returncode, piped.stdout))
    return redirected.stdout, redirected.returncode


def late(program, stdin, write, pieces, end=lambda: None):
    """Runs the program on standard input `stdin`, whose reads do not wait,
    writing each piece through `write` a pause after the one before, then
    calling `end`, and keeping the input open until the program has ended.
    Returns its output, status and CPU time."""
    os.set_blocking(stdin.fileno() if hasattr(stdin, "fileno") else stdin, False)
    child = subprocess.Popen([program], stdin=stdin, stdout=subprocess.PIPE)
    for piece in pieces:
        time.sleep(PAUSE)
        write(piece)
    end()
    deadline = time.monotonic() + WAIT
    out = read_all(child.stdout.fileno(), deadline)
    ended = reap(child.pid, deadline)
    if ended is None:
        fail("the program did not end while its standard input stayed open, having shown %r" % out[-200:])
    status, usage = ended
    child.returncode = os.waitstatus_to_exitcode(status)
    child.stdout.close()
    return out, child.returncode, usage.ru_utime + usage.ru_stime


def late_name(program):
    read_end, write_end = os.pipe()
    try:
        return late(program, read_end, lambda piece: os.write(write_end, piece), NAME_IN_TWO_PIECES)
    finally:
        os.close(read_end)
        os.close(write_end)


def late_survey(program):
    with open("fixtures/dev_stdin_example.in", "rb") as f:
        whole = f.read()
    middle = len(whole) // 2
    ours, theirs = socket.socketpair()
    try:
        return late(program, theirs, ours.sendall, [whole[:middle], whole[middle:]],
                    lambda: ours.shutdown(socket.SHUT_WR))
    finally:
        theirs.close()
        ours.close()


NAME_IN_TWO_PIECES = [b"fixtures/exa", b"mple.txt\n"]
# More than the 64 KiB of a block after the lone byte, at once: a line
# whose identifier is the byte and X, and a line of some 80 KB.
PIECES_BYTE_ALONE = [b"/dev/stdin\n\xfe", b"X d NG 700 NG\nY d" + b" K 1" * 20000 + b" RTL\n"]


def main():
    mode, program, expected_path = sys.argv[1:4]
    update = sys.argv[4:] == ["--update"]
    expected = b""
    if not update:
        with open(expected_path, "rb") as f:
            expected = f.read()
    if mode == "--ctrl-d":
        out, status = ctrl_d(program)
        want_status = 1
    elif mode == "--nonblocking":
        out, status = piped(program, NAME_IN_TWO_PIECES, nonblocking=True)
        want_status = 0
    elif mode == "--byte-alone":
        out, status = piped(program, PIECES_BYTE_ALONE)
        want_status = 0
    elif mode == "--socket":
        with open("fixtures/dev_stdin_example.in", "rb") as f:
            survey = f.read().split(b"\n", 1)[1]
        # Each name of standard input itself, none of which opens a socket anew.
        for name in (b"/dev/stdin", b"/dev/fd/0", b"/proc/self/fd/0"):
            out, status = through_socket(program, name + b"\n" + survey)
            if (out, status) != (expected, 0):
                break
        want_status = 0
    elif mode == "--hard-link":
        out, status = hard_link(program)
        want_status = 0
    elif mode in ("--late-name", "--late-survey"):
        out, status, cpu = (late_name if mode == "--late-name" else late_survey)(program)
        want_status = 0
        print("%s: %.3f s of CPU time" % (mode, cpu))
        if cpu > CPU_BOUND:
            fail("%s: %.2f s of CPU time while the input came late: the program spins" % (mode, cpu))
    else:
        fail("unknown mode " + mode)
    if update:
        if status != want_status:
            fail("%s: status %d (expected %d): %s is not written" % (mode, status, want_status, expected_path))
        with open(expected_path, "rb") as f:
            if f.read() == out:
                return
        with open(expected_path, "wb") as f:
            f.write(out)
        print("%s: written anew" % expected_path)
        return
    if (out, status) != (expected, want_status):
        fail("%s: status %d (expected %d), output %r, expected %r"
             % (mode, status, want_status, out[:2000], expected[:2000]))


main()
