"""The Windows program as a Hungarian user meets it: in a console of its
own, as after a double-click. Wine gives a program such a console when it
runs in a pseudo-terminal, and with a Hungarian locale the console reads
the keyboard in code page 852. The user types a file name with accents at
the prompt; the verdict and the hint to press Enter appear, the program
waits, and Enter ends it with exit status 0.

With --stdout-file, standard output goes to a file instead; with
--from-cmd, the program is started from cmd, so that the console is cmd's
too; with --from-parent, it is started by that parent program on the
parent's console, which two processes then share. In none of these cases
may the program wait.

Usage: console_case.py <wine> <nezok.exe> <folder> <name> <verdict>
                       [--stdout-file | --from-cmd | --from-parent <parent.exe>]
"""

import fcntl
import os
import pty
import re
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

import texts

WAIT = 60.0  # seconds that each expected text may take; Wine can start slowly
# The texts as the console shows them, with no line end.
HINT = texts.ENTER_HINT.decode()
PROMPT = texts.PROMPT.decode()
FOUND = texts.FOUND.decode().rstrip("\n")
ESCAPES = re.compile(r"\x1b\[[0-9;?]*[ -/]*[@-~]|\x1b\][^\x07\x1b]*(\x07|\x1b\\)|\x1b[()][0-9A-Za-z]|\x1b[=>]")


def fail(message):
    sys.exit("console_case: " + message)


class Console:
    """nezok.exe under Wine in a pseudo-terminal of 200 columns."""

    def __init__(self, command, folder):
        self.master, slave = pty.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 50, 200, 0, 0))
        env = dict(os.environ, LANG="hu_HU.UTF-8", LC_ALL="hu_HU.UTF-8", WINEDEBUG="-all")
        self.process = subprocess.Popen(command, cwd=folder, env=env, shell=True,
                                        stdin=slave, stdout=slave, stderr=slave,
                                        start_new_session=True)
        os.close(slave)
        self.raw = b""
        self.seen = 0  # how much of the screen text the expected texts have used

    def text(self):
        """What the console showed, without its escape sequences and line breaks."""
        plain = ESCAPES.sub("", self.raw.decode("utf-8", "replace"))
        return plain.replace("\r", "").replace("\n", "")

    def read(self, seconds):
        deadline = time.monotonic() + seconds
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                return
            if select.select([self.master], [], [], left)[0]:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:  # the program has gone and the terminal with it
                    return
                if not chunk:
                    return
                self.raw += chunk

    def wait_for(self, expected):
        deadline = time.monotonic() + WAIT
        while True:
            at = self.text().find(expected, self.seen)
            if at >= 0:
                self.seen = at + len(expected)
                return
            ended = self.process.poll() is not None
            if ended:
                self.read(1.0)  # what it wrote last may still be on its way
                if self.text().find(expected, self.seen) >= 0:
                    continue
            if ended or time.monotonic() > deadline:
                fail("%s %r; the console showed %r"
                     % ("the program ended before" if ended else "waited %.0f s for" % WAIT,
                        expected, self.text()))
            self.read(0.2)

    def type(self, keys):
        os.write(self.master, keys.encode("utf-8"))

    def exit_status(self):
        try:
            return self.process.wait(timeout=WAIT)
        except subprocess.TimeoutExpired:
            fail("the program did not end; the console showed %r" % self.text())


def wait_for_file(path, expected, console):
    """Waits until the file at path holds the text expected."""
    deadline = time.monotonic() + WAIT
    while True:
        if os.path.exists(path):
            with open(path, "rb") as f:
                if expected.encode() in f.read():
                    return
        if console.process.poll() is not None or time.monotonic() > deadline:
            fail("standard output never held %r" % expected)
        console.read(0.2)


def main():
    wine, program, folder, name, verdict = sys.argv[1:6]
    to_file = "--stdout-file" in sys.argv[6:]
    from_cmd = "--from-cmd" in sys.argv[6:]
    parent = sys.argv[sys.argv.index("--from-parent") + 1] if "--from-parent" in sys.argv[6:] else None
    with tempfile.TemporaryDirectory() as scratch:
        out = os.path.join(scratch, "out.txt")
        # Wine's drive Z: is the root of the Linux file system.
        windows_program = "Z:" + program.replace("/", "\\")
        if from_cmd:
            command = "exec '%s' cmd /c '%s'" % (wine, windows_program)
        elif parent:
            command = "exec '%s' '%s' '%s'" % (wine, parent, windows_program)
        else:
            command = "exec '%s' '%s'" % (wine, program)
        if to_file:
            command += " > '%s'" % out
        console = Console(command, folder)
        if to_file:
            wait_for_file(out, PROMPT, console)
        else:
            console.wait_for(PROMPT)
        time.sleep(1)
        console.type(name + "\r")
        if to_file:
            status = console.exit_status()
            with open(out, "rb") as f:
                written = f.read().decode("utf-8", "replace")
            # Windows text: every line ends in CR LF.
            if (FOUND + "\r\n" + verdict + "\r\n") not in written or HINT in written:
                fail("standard output was %r" % written)
        elif from_cmd or parent:
            console.wait_for(FOUND)
            console.wait_for(verdict)
            status = console.exit_status()
            if HINT in console.text():
                fail("the program waited for Enter; the console showed %r" % console.text())
        else:
            console.wait_for(FOUND)
            console.wait_for(verdict)
            console.wait_for(HINT)
            console.read(1.0)
            if console.process.poll() is not None:
                fail("the program did not wait for Enter; the console showed %r" % console.text())
            console.type("\r")
            status = console.exit_status()
    if status != 0:
        fail("exit status %d; the console showed %r" % (status, console.text()))


main()
