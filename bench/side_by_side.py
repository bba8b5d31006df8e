"""Times programs side by side on one survey, run by run.

Usage: side_by_side.py <rounds> <name file> <label>=<command>...

Each command is run once as a warm-up, then <rounds> times, every command
once a round in turn (the order rotated each round), so that the machine's
drift falls on all alike. Standard input is the name file (a survey's name
and a line feed, as nezok reads it), standard output a file beside it
(out.txt). Prints for each command the median wall time and its standard
deviation, the median user and system times (from the kernel's accounting
of the child), the median CPU time (user and system together, run by run),
and the ratios of its median CPU time and of its median wall time to the
last command's: put the floor last for the ratios to the floor.
"""

import os
import shlex
import statistics
import subprocess
import sys
import time


def run(command, name, out):
    with open(name, "rb") as given, open(out, "wb") as taken:
        start = time.perf_counter()
        child = subprocess.Popen(shlex.split(command), stdin=given, stdout=taken)
        _, status, usage = os.wait4(child.pid, 0)
        wall = time.perf_counter() - start
    if status != 0:
        sys.exit("side_by_side: %s failed" % command)
    return wall, usage.ru_utime, usage.ru_stime


def main():
    rounds, name = int(sys.argv[1]), sys.argv[2]
    commands = [argument.split("=", 1) for argument in sys.argv[3:]]
    out = os.path.join(os.path.dirname(os.path.abspath(name)), "out.txt")
    times = {label: [] for label, _ in commands}
    for _, command in commands:
        run(command, name, out)
    for r in range(rounds):
        turn = r % len(commands)
        for label, command in commands[turn:] + commands[:turn]:
            times[label].append(run(command, name, out))
    floor = commands[-1][0]
    last_wall = statistics.median(t[0] for t in times[floor])
    last_cpu = statistics.median(t[1] + t[2] for t in times[floor])
    for label, _ in commands:
        wall = [t[0] for t in times[label]]
        cpu = statistics.median(t[1] + t[2] for t in times[label])
        print("%-8s cpu %7.1f ms  user %6.1f  sys %6.1f  wall %7.1f ms (sd %5.1f)  /%s cpu %.3f  wall %.3f"
              % (label, cpu * 1e3, statistics.median(t[1] for t in times[label]) * 1e3,
                 statistics.median(t[2] for t in times[label]) * 1e3, statistics.median(wall) * 1e3,
                 statistics.stdev(wall) * 1e3, floor, cpu / last_cpu, statistics.median(wall) / last_wall))


main()
