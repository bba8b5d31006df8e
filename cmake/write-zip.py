#!/usr/bin/env python3
"""Writes a zip whose bytes depend only on its members' names and contents.

    write-zip.py <zip> <folder> <time> <member>...

Each member, a path relative to <folder>, goes into <zip> in the order
given, deflated, with <time> (seconds since 1970, as SOURCE_DATE_EPOCH) as
its time in UTC, and as a Unix file of mode 755 if any execute bit of it is
set, else 644. Nothing of the builder goes in: no owner or group (which
CMake's own zip writer records from the files), no time of the disk, no
folder entries.
"""

import os
import stat
import struct
import sys
import time
import zipfile

# A zip's DOS time holds 1980-01-01 to 2107-12-31.
EARLIEST = 315532800
LATEST = 4354819199
# The extended time stamp (0x5455) with the modification time alone, in the
# local header and the central directory alike: the time in UTC for an
# unzip that reads it, where the DOS time is read as local time.
TIME_FIELD = 0x5455


def main(argv):
    if len(argv) < 4:
        sys.exit("usage: write-zip.py <zip> <folder> <time> <member>...")
    zip_path, folder, seconds, members = argv[0], argv[1], int(argv[2]), argv[3:]
    seconds = min(max(seconds, EARLIEST), LATEST)
    date_time = time.gmtime(seconds)[:6]
    with zipfile.ZipFile(zip_path, "w") as zip_file:
        for member in members:
            path = os.path.join(folder, member)
            executable = os.stat(path).st_mode & (stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
            info = zipfile.ZipInfo(member, date_time)
            info.create_system = 3  # Unix, so that the mode is read
            info.external_attr = (stat.S_IFREG | (0o755 if executable else 0o644)) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            info.extra = struct.pack("<HHBI", TIME_FIELD, 5, 1, seconds)
            with open(path, "rb") as f:
                zip_file.writestr(info, f.read(), compresslevel=9)


if __name__ == "__main__":
    main(sys.argv[1:])
