"""Whole-process benchmark of nezok against the touch floor (the survey read
in 64 KiB blocks with every byte touched, as many output bytes written in
whole blocks of 64 KiB, nothing interpreted: the least that any program
doing this job spends), on generated surveys, output to a file. It
measures and prints; it asserts nothing but that nezok's verdict on each
survey is the respondent that the generator planted in it, so that every
run measured reads the whole survey, and that the awk version's output
equals nezok's.

- CPU time (user and system, from wait4), interleaved run by run with the
  floor (side_by_side.py), on 3M lines of the usual survey and of its twins
  with tabs for blanks, with CR LF line ends and in UTF-16, on 3M lines of
  short weeks (0 to 5 pairs a week, not 0 to 12) and of their twins with
  tabs and with CR LF, and on one line of 64 MiB: medians, and their ratio
  to the floor's;
- peak memory, from GNU time, on 1M and 4M lines and on the 64 MiB line;
- on 100,000 lines: nezok's write calls (strace), the user-space
  instructions per survey line (callgrind; on short weeks too), and the
  branches per line and how many of them cachegrind's simulated predictor
  gets wrong: figures that do not move with the machine's noise.

Commands given as <label>=<command> after the rounds are timed beside
nezok on every survey: another build of it, such as one without the AVX2
way of the index or one of an earlier commit, or the Windows program under
Wine ("win=wine build-win/nezok.exe", with a Wine server kept running,
`wineserver -p`, so that each run does not start one).

Usage: bench.py <nezok> <touch floor> <gen> <awk script> <work dir> [rounds] [<label>=<command>...]
"""

import os
import re
import shlex
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from texts import FOUND  # noqa: E402  (the program's fixed texts, stated once for its tests)

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import side_by_side  # noqa: E402

# The CPU time against the touch floor that nezok is held to, on 3M lines.
TARGET_RATIOS = {"usual": 2.6, "tabs": 2.8, "CR LF": 2.8,
                 "short weeks": 2.6, "short weeks, tabs": 2.8, "short weeks, CR LF": 2.8}
COUNTED_LINES = 100000
TIMED_LINES = 3000000


def shell(command, **kwargs):
    return subprocess.run(command, shell=True, check=True, **kwargs)


PLANTED = {}  # for each survey's name file, the identifier planted in the survey, and a line end


def survey(gen, path, *args):
    with open(path, "wb") as f:
        subprocess.run([gen, *args, path + ".planted"], stdout=f, check=True)
    with open(path + ".planted", "rb") as f:
        PLANTED[path + ".name"] = f.read()
    with open(path + ".name", "w") as f:
        f.write(path + "\n")
    return path + ".name"


def tabs_for_blanks(text):
    return text.replace(b" ", b"\t")


def crlf_line_ends(text):
    return text.replace(b"\n", b"\r\n")


def twin(name, path, change):
    """A survey of the same text as the one named in name, with change made
    to its bytes: the same respondent is planted in it."""
    with open(name[: -len(".name")], "rb") as f:
        text = change(f.read())
    with open(path, "wb") as f:
        f.write(text)
    PLANTED[path + ".name"] = PLANTED[name]
    with open(path + ".name", "w") as f:
        f.write(path + "\n")
    return path + ".name"


def planted_found(name, out):
    """Refuses the run whose output is in out unless its verdict names the
    respondent planted in the survey: with any other verdict the search
    stopped early, or read a survey in which the generator's respondent
    does not qualify, and its figures measure another work."""
    with open(out, "rb") as f:
        f.seek(max(os.path.getsize(out) - 4096, 0))
        end = f.read()
    # The Windows program's lines end in CR LF.
    verdicts = (FOUND + PLANTED[name], (FOUND + PLANTED[name]).replace(b"\n", b"\r\n"))
    if not end.endswith(verdicts):
        verdict = end[end.rfind(FOUND):] if FOUND in end else end[-200:]
        sys.exit("bench: nezok's verdict on %s is %r, not the respondent the generator planted, %r: "
                 "the program's rules and the generator's disagree, and the run would not measure the "
                 "whole survey; nothing is measured"
                 % (name[: -len(".name")], verdict.decode("utf-8", "replace"),
                    PLANTED[name].decode("utf-8", "replace").rstrip("\n")))


def peak_kib(command, name, out):
    """Peak resident memory of one run, in KiB, from GNU time."""
    report = out + ".time"
    shell("/usr/bin/time -f %%M -o %s %s < %s > %s" % (report, command, shlex.quote(name), shlex.quote(out)))
    with open(report) as f:
        return int(f.read().split()[-1])


def write_calls(command, name, out):
    """The write calls of one run, from strace; None where it cannot run."""
    if not shutil.which("strace"):
        return None
    report = out + ".strace"
    shell("strace -c -e trace=write -o %s %s < %s > %s" % (report, command, shlex.quote(name), shlex.quote(out)))
    with open(report) as f:
        for line in f:
            fields = line.split()
            if fields and fields[-1] == "write":
                return int(fields[3])
    return None


def valgrind(tool, command, name, out):
    """What valgrind with the tool's options says of one run, on its standard
    error; None where it cannot run."""
    if not shutil.which("valgrind"):
        return None
    return shell("valgrind %s %s < %s 2>&1 > %s" % (tool, command, shlex.quote(name), shlex.quote(out)),
                 capture_output=True, text=True).stdout


def instructions(command, name, out):
    """The instructions that callgrind counts for one run; None where it cannot run."""
    report = valgrind("--tool=callgrind --callgrind-out-file=/dev/null", command, name, out)
    found = report and re.search(r"Collected : (\d+)", report)
    return int(found.group(1)) if found else None


def mispredictions(command, name, out):
    """The branches (conditional and indirect) and the mispredicted ones in one run, as
    cachegrind's simulation of a branch predictor counts them; None where it
    cannot run. A simulation, simpler than a processor's predictor, but it
    does not move from run to run, and it finds the branches that follow no
    pattern in the data."""
    report = valgrind("--tool=cachegrind --cache-sim=no --branch-sim=yes --cachegrind-out-file=/dev/null",
                      command, name, out)
    branches = report and re.search(r"Branches:\s+([\d,]+)", report)
    missed = report and re.search(r"Mispredicts:\s+([\d,]+)", report)
    if not branches or not missed:
        return None
    return int(branches.group(1).replace(",", "")), int(missed.group(1).replace(",", ""))


def output_size(command, name, out):
    """Runs command once on the survey named in name, checks its verdict and
    returns the bytes of its output."""
    shell("%s < %s > %s" % (command, shlex.quote(name), shlex.quote(out)))
    planted_found(name, out)
    return os.path.getsize(out)


def main():
    nezok, floor, gen, awk, work = sys.argv[1:6]
    rounds = int(sys.argv[6]) if len(sys.argv) > 6 else 11
    others = [tuple(a.split("=", 1)) for a in sys.argv[7:]]
    os.makedirs(work, exist_ok=True)
    out = os.path.join(work, "out.txt")
    timed = survey(gen, os.path.join(work, "survey_3m.txt"), str(TIMED_LINES))
    short = survey(gen, os.path.join(work, "survey_3m_short.txt"), "--most-pairs", "5", str(TIMED_LINES))
    surveys = {
        "usual": timed,
        "tabs": twin(timed, os.path.join(work, "survey_3m_tabs.txt"), tabs_for_blanks),
        "CR LF": twin(timed, os.path.join(work, "survey_3m_crlf.txt"), crlf_line_ends),
        "UTF-16": twin(timed, os.path.join(work, "survey_3m_utf16.txt"),
                       lambda t: b"\xff\xfe" + t.decode("ascii").encode("utf-16-le")),
        "short weeks": short,
        "short weeks, tabs": twin(short, os.path.join(work, "survey_3m_short_tabs.txt"), tabs_for_blanks),
        "short weeks, CR LF": twin(short, os.path.join(work, "survey_3m_short_crlf.txt"), crlf_line_ends),
        "64 MiB line": survey(gen, os.path.join(work, "survey_long_line.txt"), "--long-line", str(64 << 20)),
    }
    small = survey(gen, os.path.join(work, "survey_1m.txt"), "1000000")
    large = survey(gen, os.path.join(work, "survey_4m.txt"), "4000000")
    counted = survey(gen, os.path.join(work, "survey_100k.txt"), str(COUNTED_LINES))
    counted_short = survey(gen, os.path.join(work, "survey_100k_short.txt"), "--most-pairs", "5", str(COUNTED_LINES))
    programs = [("nezok", shlex.quote(nezok))] + others

    print("CPU time (user + system), medians of %d rounds interleaved with the touch floor, output to a file in %s:"
          % (rounds, work))
    for kind, name in surveys.items():
        sizes = {label: output_size(command, name, out) for label, command in programs}
        commands = programs + [("floor", "%s %d" % (shlex.quote(floor), sizes["nezok"]))]
        results = side_by_side.medians(rounds, name, commands)
        target = TARGET_RATIOS.get(kind)
        print()
        print("%s (%s):" % (kind, name[: -len(".name")]))
        print("\n".join(side_by_side.report(results, "floor")))
        print("nezok / floor, CPU time: %.2f%s" % (results["nezok"]["cpu"] / results["floor"]["cpu"],
                                                   " (target at most %.1f)" % target if target else ""))

    awk_command = "awk -f " + shlex.quote(awk)
    shell("%s < %s > %s.nezok" % (programs[0][1], counted, out))
    shell("%s < %s > %s.awk" % (awk_command, counted, out))
    if open(out + ".nezok", "rb").read() != open(out + ".awk", "rb").read():
        sys.exit("bench: the awk version's output differs from nezok's")
    awk_times = side_by_side.medians(3, counted, [("awk", awk_command), ("nezok", programs[0][1])])
    print()
    print("awk / nezok, CPU time, %d lines: %.1f" % (COUNTED_LINES, awk_times["awk"]["cpu"] / awk_times["nezok"]["cpu"]))

    peak1 = peak_kib(programs[0][1], small, out)
    planted_found(small, out)
    peak4 = peak_kib(programs[0][1], large, out)
    planted_found(large, out)
    long_line = surveys["64 MiB line"]
    peak_long = peak_kib(programs[0][1], long_line, out)
    planted_found(long_line, out)
    print("nezok peak memory: 1M lines %d KiB, 4M lines %d KiB: 4M/1M %.2f (target within 10%%)"
          % (peak1, peak4, peak4 / peak1))
    print("  one 64 MiB line %d KiB: %.2f of the line's size (target at most 2)" % (peak_long, peak_long / (64 << 10)))

    writes = write_calls(programs[0][1], counted, out)
    if writes is not None:
        planted_found(counted, out)
    counted_blocks = os.path.getsize(counted[: -len(".name")]) / (1 << 16)
    print("write calls to standard output (strace, %d lines, %.0f blocks of 64 KiB): %s"
          % (COUNTED_LINES, counted_blocks, writes if writes is not None else "strace cannot be run"))
    nezok_count = instructions(programs[0][1], counted, out)
    if nezok_count is not None:
        planted_found(counted, out)
    floor_count = instructions("%s %d" % (shlex.quote(floor), os.path.getsize(out)), counted, out)
    if nezok_count is None or floor_count is None:
        print("instructions per line: valgrind cannot be run")
        return
    print("instructions per line (callgrind, %d lines): nezok %.0f, floor %.0f"
          % (COUNTED_LINES, nezok_count / COUNTED_LINES, floor_count / COUNTED_LINES))
    short_count = instructions(programs[0][1], counted_short, out)
    if short_count is not None:
        planted_found(counted_short, out)
        print("instructions per line, short weeks (callgrind, %d lines): nezok %.0f"
              % (COUNTED_LINES, short_count / COUNTED_LINES))
    long_count = instructions(programs[0][1], long_line, out)
    if long_count is not None:
        planted_found(long_line, out)
        print("instructions for the 64 MiB line, whole process: %.0f million" % (long_count / 1e6))
    branches = mispredictions(programs[0][1], counted, out)
    if branches is not None:
        planted_found(counted, out)
        print("branches per line (cachegrind's simulated predictor, %d lines): nezok %.1f, %.2f of them mispredicted"
              % (COUNTED_LINES, branches[0] / COUNTED_LINES, branches[1] / COUNTED_LINES))


main()
