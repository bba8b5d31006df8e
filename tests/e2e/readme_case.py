"""The sample run that README.md shows, checked against the program: the
sample survey in README.md must be examples/felmeres.txt byte for byte, and
the program, run from examples/ on it, must write what README.md shows.

  --piped  the name piped in, as `echo felmeres.txt | nezok` gives it: the
           output begins with the README's piped run, up to its "...", and
           it is all of the README's typed run but the name and its Enter,
           as the README says.
  --typed  the name typed at a terminal: nezok runs in a pseudo-terminal,
           which echoes what is typed and shows each line feed as CR LF, as
           a terminal's defaults have it (ICANON, ECHO, ICRNL, OPOST,
           ONLCR, set here); once the prompt has shown, felmeres.txt and a
           CR, the Enter key, are typed. All the terminal shows must be the
           README's typed run with each LF made CR LF.

  --update the README's two runs written anew from the output with the
           name piped in, the typed run as the piped run says it shows,
           and the piped run as many lines of it as it shows now (see
           update_expected.py).

Either way the exit status is 0 and standard error is empty. With --crlf
(Windows) every LF of what README.md shows is CR LF in the output.

Usage: readme_case.py --piped|--typed|--update <README.md> <examples folder> [--crlf] -- [EMULATOR...] <program>
"""

import os
import pty
import select
import subprocess
import sys
import termios
import time

from texts import PROMPT

WAIT = 10.0  # seconds that the program may take to show the prompt, or to end
NAME = b"felmeres.txt"
SURVEY_INTRO = "`examples/felmeres.txt`:"
TYPED = "$ nezok"
PIPED = "$ echo felmeres.txt | nezok"
CUT = "..."


def fail(message):
    sys.exit("readme_case: " + message)


def differ(what, actual, expected):
    """Fails, showing where actual first differs from expected."""
    at = next((i for i, (a, b) in enumerate(zip(actual, expected)) if a != b), min(len(actual), len(expected)))
    fail("%s, from byte %d (of %d; README.md's %d):\n  got      %r\n  expected %r"
         % (what, at, len(actual), len(expected), actual[max(at - 40, 0): at + 60], expected[max(at - 40, 0): at + 60]))


def code_blocks(readme):
    """README.md's indented code blocks, each as the paragraph line before it,
    its lines with the indentation taken off, and where they stand among
    README.md's lines (the first and the one past the last)."""
    blocks = []
    lines = readme.split("\n")
    i = 0
    while i < len(lines):
        if lines[i].startswith("    ") and (i == 0 or lines[i - 1] == ""):
            before = next((line for line in reversed(lines[:i]) if line), "")
            start = i
            block = []
            while i < len(lines) and (lines[i].startswith("    ") or lines[i] == ""):
                block.append(lines[i][4:])
                i += 1
            while block and block[-1] == "":
                block.pop()
            blocks.append((before, block, start, start + len(block)))
        else:
            i += 1
    return blocks


def block_at(blocks, what, test):
    found = [(lines, start, end) for before, lines, start, end in blocks if test(before, lines)]
    if len(found) != 1:
        fail("README.md has %d blocks of %s, not one" % (len(found), what))
    return found[0]


def block(blocks, what, test):
    return block_at(blocks, what, test)[0]


def update(readme_path, readme, blocks, command, examples, crlf):
    """Writes README.md's typed and piped runs anew from the output with the
    name piped in."""
    status, out, err = run_piped(command, examples)
    if status != 0 or err:
        fail("--update: exit status %d, standard error %r" % (status, err))
    if crlf:
        if out.replace(b"\r\n", b"").count(b"\n"):
            fail("--update: a line of the output does not end in CR LF")
        out = out.replace(b"\r\n", b"\n")
    shown = out.decode("utf-8").split("\n")
    if shown[-1] != "":
        fail("--update: the output does not end in a line end")
    shown.pop()
    prompt_line = next((i for i, line in enumerate(shown) if line.startswith(PROMPT.decode())), None)
    if prompt_line is None:
        fail("--update: the output has no prompt")
    after_prompt = shown[prompt_line][len(PROMPT.decode()):]
    typed = [TYPED] + shown[:prompt_line] + [PROMPT.decode() + NAME.decode(), after_prompt] + shown[prompt_line + 1:]
    old_piped, piped_start, piped_end = block_at(blocks, "the piped run", lambda before, lines: lines[0] == PIPED)
    piped = [PIPED] + shown[: len(old_piped) - 2] + [CUT]
    _, typed_start, typed_end = block_at(blocks, "the typed run", lambda before, lines: lines[0] == TYPED)
    lines = readme.split("\n")
    # The later block first, so that the other's place stays as it was.
    for start, end, new in sorted([(typed_start, typed_end, typed), (piped_start, piped_end, piped)], reverse=True):
        lines[start:end] = [("    " + line) if line else "" for line in new]
    new_readme = "\n".join(lines)
    if new_readme != readme:
        with open(readme_path, "w", encoding="utf-8", newline="\n") as f:
            f.write(new_readme)
        print("%s: its sample runs written anew" % readme_path)


def text_of(lines):
    return ("\n".join(lines) + "\n").encode()


def run_piped(command, examples):
    p = subprocess.run(command, cwd=examples, input=NAME + b"\n", capture_output=True, timeout=WAIT * 3)
    return p.returncode, p.stdout, p.stderr


def read_some(fd, seconds):
    """What fd gives within the time, or None at its end."""
    if not select.select([fd], [], [], seconds)[0]:
        return b""
    try:
        return os.read(fd, 65536) or None
    except OSError:  # the terminal's other end has closed with the program
        return None


def run_typed(command, examples):
    master, slave = pty.openpty()
    attributes = termios.tcgetattr(slave)
    attributes[0] |= termios.ICRNL
    attributes[1] |= termios.OPOST | termios.ONLCR
    attributes[3] |= termios.ICANON | termios.ECHO
    termios.tcsetattr(slave, termios.TCSANOW, attributes)
    child = subprocess.Popen(command, cwd=examples, stdin=slave, stdout=slave, stderr=subprocess.PIPE,
                             start_new_session=True)
    os.close(slave)
    shown = b""
    deadline = time.monotonic() + WAIT
    while PROMPT not in shown:
        if time.monotonic() > deadline:
            child.kill()
            fail("--typed: no prompt; the terminal showed %r" % shown)
        chunk = read_some(master, 0.1)
        if chunk is None:
            fail("--typed: the program ended before its prompt; the terminal showed %r" % shown)
        shown += chunk
    os.write(master, NAME + b"\r")
    deadline = time.monotonic() + WAIT
    while time.monotonic() < deadline:
        chunk = read_some(master, 0.1)
        if chunk is None:
            break
        shown += chunk
    else:
        child.kill()
        fail("--typed: the program did not end; the terminal showed %r" % shown)
    os.close(master)
    err = child.stderr.read()
    return child.wait(timeout=WAIT), shown, err


def main():
    mode, readme_path, examples = sys.argv[1:4]
    rest = sys.argv[4:]
    crlf = "--crlf" in rest[: rest.index("--")]
    command = rest[rest.index("--") + 1:]
    command[-1] = os.path.abspath(command[-1])
    with open(readme_path, encoding="utf-8") as f:
        readme = f.read()
    blocks = code_blocks(readme)
    if mode == "--update":
        update(readme_path, readme, blocks, command, examples, crlf)
        return

    survey = block(blocks, "the sample survey", lambda before, lines: before == SURVEY_INTRO)
    with open(os.path.join(examples, "felmeres.txt"), "rb") as f:
        if f.read() != text_of(survey):
            fail("the sample survey in README.md is not examples/felmeres.txt")

    typed = block(blocks, "the typed run", lambda before, lines: lines[0] == TYPED)[1:]
    prompt_line = next((i for i, line in enumerate(typed) if line.startswith(PROMPT.decode())), None)
    if prompt_line is None or typed[prompt_line] != PROMPT.decode() + NAME.decode():
        fail("README.md's typed run has no prompt followed by the name %s" % NAME.decode())
    line_end = (lambda b: b.replace(b"\n", b"\r\n")) if crlf else (lambda b: b)

    if mode == "--piped":
        piped = block(blocks, "the piped run", lambda before, lines: lines[0] == PIPED)[1:]
        if piped[-1] != CUT:
            fail("README.md's piped run does not end in %s" % CUT)
        status, out, err = run_piped(command, examples)
        begins = line_end(text_of(piped[:-1]))
        if not out.startswith(begins):
            differ("--piped: the output does not begin as README.md's piped run", out[: len(begins)], begins)
        # Nothing typed shows after the prompt, and the first test line
        # follows it on its line.
        whole = line_end(text_of(typed[:prompt_line] + [PROMPT.decode() + typed[prompt_line + 1]]
                                 + typed[prompt_line + 2:]))
        if out != whole:
            differ("--piped: the output is not README.md's typed run without the typed name", out, whole)
    elif mode == "--typed":
        status, out, err = run_typed(command, examples)
        shown = text_of(typed).replace(b"\n", b"\r\n")
        if out != shown:
            differ("--typed: the terminal showed other than README.md's typed run", out, shown)
    else:
        fail("unknown mode " + mode)
    if status != 0 or err:
        fail("%s: exit status %d, standard error %r" % (mode, status, err))


main()
