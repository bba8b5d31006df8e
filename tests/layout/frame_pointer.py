"""Checks that the 32-bit Windows program's loops over the lines keep the
seventh register for their values: neither takes a frame pointer nor
realigns its stack (see CMakeLists.txt, 32-bit x86).

Usage: frame_pointer.py <objdump> <nezok.exe>
"""

import re
import subprocess
import sys

LOOPS = ["nezoEnor::next()", "valaszoloEnor::next()"]
FRAME = re.compile(r"\bmov\s+%esp,%ebp\b|\band\s+\$0xfffffff[08],%esp\b")


def bodies(listing):
    """The instructions of each function of the listing, by name."""
    found, name = {}, None
    for line in listing.splitlines():
        head = re.match(r"^[0-9a-f]+ <(.*)>:$", line)
        if head:
            name = head.group(1)
            found.setdefault(name, [])
        elif name is not None and line.strip():
            found[name].append(line)
    return found


def main():
    objdump, program = sys.argv[1:3]
    listing = subprocess.run([objdump, "-dC", program], check=True, capture_output=True, text=True).stdout
    found = bodies(listing)
    faults = []
    for loop in LOOPS:
        if loop not in found:
            faults.append(f"{loop}: not in {program}")
            continue
        faults += [f"{loop}: {line.strip()}" for line in found[loop] if FRAME.search(line)]
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
