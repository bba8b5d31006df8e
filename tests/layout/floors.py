"""Checks that the program's floors stand only on what is below them: each
file of the program includes headers of its own floor or of a floor below,
never one beside it or above it, and each floor's library in CMakeLists.txt
links only the libraries of floors below it. The floors, from the bottom: the byte
helpers; the platform; general input and output; the reading of lines and,
beside it, the test lines' layout; the file name and, beside it, the weekly
records; the respondents; the program.

Usage: floors.py <source folder>
"""

import pathlib
import re
import sys

FLOORS = {
    "bytes": 0,
    "port": 1,
    "io": 2,
    "reader": 3,
    "echo": 3,
    "dialogue": 4,
    "nezo_egysor": 4,
    "nezo_tobbsor": 5,
    "main": 6,
}
LIBRARIES = {
    "nezok_bytes": "bytes",
    "nezok_port": "port",
    "nezok_io": "io",
    "nezok_reader": "reader",
    "nezok_echo": "echo",
    "nezok_dialogue": "dialogue",
    "nezok_egysor": "nezo_egysor",
    "nezok_tobbsor": "nezo_tobbsor",
    "nezok": "main",
}
LINK = re.compile(r"target_link_libraries\(\s*(\w+)([^)]*)\)")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def floor_of(path):
    """The floor a file of the program belongs to: its folder, or at the
    root its module's name."""
    parts = pathlib.PurePosixPath(path).parts
    return parts[0] if len(parts) > 1 else pathlib.PurePosixPath(path).stem


def main():
    root = pathlib.Path(sys.argv[1])
    faults = []
    files = [p for p in root.glob("*/*.*") if p.parent.name in FLOORS] + list(root.glob("*.cpp")) + list(root.glob("*.h"))
    for path in sorted(files):
        own = floor_of(path.relative_to(root).as_posix())
        for included in INCLUDE.findall(path.read_text(encoding="utf-8")):
            other = floor_of(included)
            if other == own:
                continue
            if other not in FLOORS or FLOORS[other] >= FLOORS[own]:
                faults.append("%s includes %s: %s is not below %s" % (path.relative_to(root), included, other, own))
    links = LINK.findall((root / "CMakeLists.txt").read_text(encoding="utf-8"))
    for library, linked in links:
        if library not in LIBRARIES:
            continue
        for other in linked.split():
            if other in LIBRARIES and FLOORS[LIBRARIES[other]] >= FLOORS[LIBRARIES[library]]:
                faults.append("%s links %s: %s is not below %s" % (library, other, LIBRARIES[other], LIBRARIES[library]))
    if not files or not any(library in LIBRARIES for library, _ in links):
        faults.append("no file of the program found under %s" % root)
    print("\n".join(faults) if faults else
          "%d files and %d libraries, each standing only on its own floor and those below" % (len(files), len(links)))
    sys.exit(1 if faults else 0)


main()
