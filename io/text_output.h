#ifndef NEZOK_IO_TEXT_OUTPUT_H
#define NEZOK_IO_TEXT_OUTPUT_H

// A stream buffer that lends the room left in its put area, so that a test
// line is put together where it goes out, with no copy and no call. A text
// that the put area cannot take, even once it is written out, is put
// together in a buffer of its own and handed on with sputn.

#include <cstddef>
#include <cstdlib>
#include <ostream>
#include <streambuf>

#include "bytes/text_cursor.h"
#include "io/text_buffer.h"
#include "io/write_out.h"

namespace io {

class TextOutput : public std::streambuf {
public:
    // Starts a text of at most `most` bytes, put at the cursor returned and
    // finished by finish(). If the room left in the put area is less, makes
    // room first (makeRoom(): one of the moments of io/write_out.h), and
    // throws as io::throwWriteFailure() does if that fails. REQUIRES: the
    // text started before, if any, has been finished.
    TextCursor start(std::size_t most)
    {
        if (roomLeft() < most) {
            if (makeRoom() != 0) throwWriteFailure();
            if (roomLeft() < most) return startElsewhere(most);
        }
        return {pptr(), pptr() + most};
    }

    // Finishes the text where `at` stands: in the put area it stays there;
    // else it is handed on with sputn. Throws as io::throwWriteFailure()
    // does if not all of it is taken. REQUIRES: at is the cursor that
    // start() returned, moved on by what was put.
    void finish(const TextCursor& at)
    {
        if (_elsewhere) {
            finishElsewhere(at);
        } else {
            // The text fits in the put area, which is smaller than 2 GiB.
            pbump(static_cast<int>(at.position() - pptr()));
        }
    }

protected:
    // Writes out what the put area holds, or as much of it as the output
    // takes at a time, to make room for more; 0, or -1 if a write failed.
    // All of it, as pubsync() does, unless an output says otherwise.
    virtual int makeRoom() { return pubsync(); }

private:
    std::size_t roomLeft() const { return static_cast<std::size_t>(epptr() - pptr()); }

    TextCursor startElsewhere(std::size_t most)
    {
        _elsewhere = true;
        return _elsewhereText.start(most);
    }

    void finishElsewhere(const TextCursor& at)
    {
        _elsewhere = false;
        _elsewhereText.finish(at);
        _elsewhereText.send(*this);
    }

    TextBuffer _elsewhereText;  // for a text that the put area cannot take
    bool _elsewhere = false;    // the text started is put together in _elsewhereText
};

// The stream buffer of `out`. REQUIRES: it is a TextOutput; else the
// program is ended at once (std::abort), as an error of the program itself.
inline TextOutput& textOutputOf(const std::ostream& out)
{
    auto* const buffer = dynamic_cast<TextOutput*>(out.rdbuf());
    if (buffer == nullptr) std::abort();
    return *buffer;
}

}  // namespace io

#endif
