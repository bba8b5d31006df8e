"""Times programs side by side on one survey, run by run.

Usage: side_by_side.py <rounds> <name file> <label>=<command>...

Each command is run once as a warm-up, then <rounds> times, every command
once a round in turn (the order rotated each round), so that the machine's
drift falls on all alike. Standard input is the name file (a survey's name
and a line feed, as nezok reads it), standard output a file beside it
(out.txt). Prints for each command the median CPU time (user and system
together, run by run, from the kernel's accounting of the child, as wait4
gives it), the median user and system times, the median wall time and its
standard deviation, and the ratios of its median CPU time and of its
median wall time to the last command's: put the floor last for the ratios
to the floor.
"""

import os
import shlex
import statistics
import subprocess
import sys
import time


def run(command, name, out):
    """One run of command with the name file on standard input and out as
    standard output: its wall, user and system times, in seconds."""
    with open(name, "rb") as given, open(out, "wb") as taken:
        start = time.perf_counter()
        child = subprocess.Popen(shlex.split(command), stdin=given, stdout=taken)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        sys.exit("side_by_side: %s failed" % command)
    return wall, usage.ru_utime, usage.ru_stime


def medians(rounds, name, commands):
    """Times the (label, command) pairs side by side, as above: for each
    label, the medians of its CPU, user, system and wall times, and the
    standard deviation of its wall time, in seconds."""
    out = os.path.join(os.path.dirname(os.path.abspath(name)), "out.txt")
    times = {label: [] for label, _ in commands}
    for _, command in commands:
        run(command, name, out)
    for r in range(rounds):
        turn = r % len(commands)
        for label, command in commands[turn:] + commands[:turn]:
            times[label].append(run(command, name, out))
    return {label: {"cpu": statistics.median(t[1] + t[2] for t in runs),
                    "user": statistics.median(t[1] for t in runs),
                    "system": statistics.median(t[2] for t in runs),
                    "wall": statistics.median(t[0] for t in runs),
                    "wall_sd": statistics.stdev(t[0] for t in runs) if len(runs) > 1 else 0.0}
            for label, runs in times.items()}


def report(results, floor):
    """The lines that print results against the floor's label."""
    lines = []
    for label, m in results.items():
        lines.append("%-8s cpu %7.1f ms  user %6.1f  sys %6.1f  wall %7.1f ms (sd %5.1f)  /%s cpu %.3f  wall %.3f"
                     % (label, m["cpu"] * 1e3, m["user"] * 1e3, m["system"] * 1e3, m["wall"] * 1e3,
                        m["wall_sd"] * 1e3, floor, m["cpu"] / results[floor]["cpu"],
                        m["wall"] / results[floor]["wall"]))
    return lines


def main():
    rounds, name = int(sys.argv[1]), sys.argv[2]
    commands = [tuple(argument.split("=", 1)) for argument in sys.argv[3:]]
    print("\n".join(report(medians(rounds, name, commands), commands[-1][0])))


if __name__ == "__main__":
    main()
