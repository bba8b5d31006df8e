#ifndef NEZOK_IO_WRITE_OUT_H
#define NEZOK_IO_WRITE_OUT_H

// When the program's output is written, decided here for the whole program.
// What is put into standard output stays in its buffer until one of three
// moments, and is written out then:
// - before every read that may wait, of standard input or of the survey (a
//   pipe, a FIFO, a terminal, a socket; not a regular file, whose bytes are
//   all there): the input is tied to the output (io::Tie), so that what was
//   put shows before the program waits for more;
// - when a text does not fit in the room its buffer has left
//   (StandardOutput, TextOutput::start): where standard output is a regular
//   file, only what ends at a multiple of kBlockSize of the file goes out
//   then, in whole blocks of it, and the rest stays for the next moment;
// - at the end of the run (main).
// Nothing else writes it out. A write that fails at any of these moments
// ends the run: the program's own code throws it with throwWriteFailure(),
// and std::cout, whose exceptions main sets, throws the same type.

#include <streambuf>

namespace io {

// Throws std::ios_base::failure: what a failed write of the output becomes.
[[noreturn]] void throwWriteFailure();

// Writes out what `out` holds (its pubsync). Throws as throwWriteFailure()
// does if that fails. Inline, for the output's own check of its room.
inline void writeOut(std::streambuf& out)
{
    if (out.pubsync() != 0) throwWriteFailure();
}

}  // namespace io

#endif
