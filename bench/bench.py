"""Whole-process benchmark of nezok against the floor of its input and output
contract (the survey read in 64 KiB blocks, nothing interpreted, as many
output bytes written in 64 KiB writes) and an awk version, on generated
surveys with output to a file. It measures and prints; it asserts nothing
but that nezok's verdict on each survey is the respondent that the
generator planted in it, so that every run measured reads the whole survey,
and that the awk version's output equals nezok's.

- hyperfine times the three programs (rounds after a warm-up; mean, spread
  and median), and the ratios are shown with their spread;
- GNU time gives peak memory on 1M and 4M lines and on one 64 MiB line;
- strace counts nezok's write calls, callgrind the user-space
  instructions per survey line of nezok and of the floor, and cachegrind
  nezok's branches per line and how many of them its simulated predictor
  gets wrong: figures that do not move with the machine's noise.

Usage: bench.py <nezok> <floor> <gen> <awk script> <work dir> [rounds]
"""

import json
import math
import os
import re
import shlex
import shutil
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))
from texts import FOUND  # noqa: E402  (the program's fixed texts, stated once for its tests)

TARGET_RATIO = 2.4
TARGET_INSTRUCTIONS = 640
COUNTED_LINES = 100000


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


def planted_found(name, out):
    """Refuses the run whose output is in out unless its verdict names the
    respondent planted in the survey: with any other verdict the search
    stopped early, or read a survey in which the generator's respondent
    does not qualify, and its figures measure another work."""
    with open(out, "rb") as f:
        f.seek(max(os.path.getsize(out) - 4096, 0))
        end = f.read()
    if not end.endswith(FOUND + PLANTED[name]):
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


def ratio(a, b):
    """a/b of two hyperfine results, medians, with the spread that their
    standard deviations give it."""
    value = a["median"] / b["median"]
    spread = value * math.hypot(a["stddev"] / a["mean"], b["stddev"] / b["mean"])
    return "%.2f ± %.2f" % (value, spread)


def main():
    nezok, floor, gen, awk, work = sys.argv[1:6]
    rounds = int(sys.argv[6]) if len(sys.argv) > 6 else 5
    os.makedirs(work, exist_ok=True)
    out = os.path.join(work, "out.txt")
    small = survey(gen, os.path.join(work, "survey_1m.txt"), "1000000")
    large = survey(gen, os.path.join(work, "survey_4m.txt"), "4000000")
    long_line = survey(gen, os.path.join(work, "survey_long_line.txt"), "--long-line", str(64 << 20))
    counted = survey(gen, os.path.join(work, "survey_100k.txt"), str(COUNTED_LINES))

    programs = {"nezok": shlex.quote(nezok), "floor": None, "awk": "awk -f " + shlex.quote(awk)}
    shell("%s < %s > %s.nezok" % (programs["nezok"], small, out))
    planted_found(small, out + ".nezok")
    programs["floor"] = "%s %d" % (shlex.quote(floor), os.path.getsize(out + ".nezok"))
    shell("%s < %s > %s.awk" % (programs["awk"], small, out))
    if open(out + ".nezok", "rb").read() != open(out + ".awk", "rb").read():
        sys.exit("bench: the awk version's output differs from nezok's")

    results = os.path.join(work, "times.json")
    markdown = os.path.join(work, "times.md")
    commands = ["%s < %s > %s" % (command, small, out) for command in programs.values()]
    shell("hyperfine --style basic --warmup 1 --runs %d --export-json %s --export-markdown %s %s"
          % (rounds, results, markdown, " ".join("-n %s %s" % (n, shlex.quote(c))
                                                 for n, c in zip(programs, commands))))
    times = {r["command"]: r for r in json.load(open(results))["results"]}
    print()
    print("1M lines, %d rounds after a warm-up, output to a file in %s:" % (rounds, work))
    print(open(markdown).read())
    print("nezok/floor %s (target at most %.2f)" % (ratio(times["nezok"], times["floor"]), TARGET_RATIO))
    print("awk/nezok   %s" % ratio(times["awk"], times["nezok"]))

    peak1 = peak_kib(programs["nezok"], small, out)
    planted_found(small, out)
    peak4 = peak_kib(programs["nezok"], large, out)
    planted_found(large, out)
    peak_long = peak_kib(programs["nezok"], long_line, out)
    planted_found(long_line, out)
    print("nezok peak memory: 1M lines %d KiB, 4M lines %d KiB: 4M/1M %.2f (target within 10%%)"
          % (peak1, peak4, peak4 / peak1))
    print("  one 64 MiB line %d KiB: %.2f of the line's size (target at most 2)" % (peak_long, peak_long / (64 << 10)))

    writes = write_calls(programs["nezok"], counted, out)
    if writes is not None:
        planted_found(counted, out)
    counted_blocks = os.path.getsize(counted[: -len(".name")]) / (1 << 16)
    print("write calls to standard output (strace, %d lines, %.0f blocks of 64 KiB): %s (target at most %d)"
          % (COUNTED_LINES, counted_blocks, writes if writes is not None else "strace cannot be run",
             2 * math.ceil(counted_blocks) + 10))
    nezok_count = instructions(programs["nezok"], counted, out)
    if nezok_count is not None:
        planted_found(counted, out)
    floor_count = instructions("%s %d" % (shlex.quote(floor), os.path.getsize(out)), counted, out)
    if nezok_count is None or floor_count is None:
        print("instructions per line: valgrind cannot be run")
        return
    print("instructions per line (callgrind, %d lines): nezok %.0f (target at most %d), floor %.0f: nezok/floor %.2f"
          % (COUNTED_LINES, nezok_count / COUNTED_LINES, TARGET_INSTRUCTIONS, floor_count / COUNTED_LINES,
             nezok_count / floor_count))
    branches = mispredictions(programs["nezok"], counted, out)
    if branches is not None:
        planted_found(counted, out)
    if branches is not None:
        print("branches per line (cachegrind's simulated predictor, %d lines): nezok %.1f, %.2f of them mispredicted"
              % (COUNTED_LINES, branches[0] / COUNTED_LINES, branches[1] / COUNTED_LINES))


main()
