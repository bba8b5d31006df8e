#ifndef NEZOK_DIALOGUE_FILE_NAME_H
#define NEZOK_DIALOGUE_FILE_NAME_H

// The name of the survey file, as the user types it or pipes it in.

#include <cstddef>
#include <string>

#include "io/input_source.h"

// A name as far as it was read, and whether it is whole.
struct FileName {
    enum Problem {
        Whole,        // the name was read to its end
        InputFailed,  // a read of the input failed first: the name may be cut short
        TooLong,      // the name goes on past the longest that was asked for
    };
    std::string name;
    Problem problem = Whole;
};

// Reads a name from `in`: a UTF-8 byte order mark at the very start is
// passed (the bytes of one cut short are the name's first bytes, and no
// white space is passed after them), then white space, then the name is one
// word; where `quoted` is true and the word begins with a double quote, the
// name runs to the next double quote, blanks included, and the quotes are
// not part of it (a quote that is not closed stays, with the rest of the
// line but for a CR before its line feed: such a name opens no file). The
// rest of the name's line is passed, its line feed included, and nothing
// after it is asked of `in`. Empty if `in` ends before a word. A name that
// goes on past `longest` bytes is read no further: what was read of it,
// longest + 1 bytes, is given as TooLong, and its line is not passed. If a
// read of `in` fails (in.failed()) before the name's line is passed, what
// was read is given as InputFailed.
FileName readFileName(io::InputSource& in, bool quoted, std::size_t longest);

#endif
