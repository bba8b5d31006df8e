#ifndef NEZOK_IO_INPUT_FILE_H
#define NEZOK_IO_INPUT_FILE_H

// A file opened by name and read by the program's own code, a block at a
// time.

#include <array>
#include <cstddef>
#include <string>

#include "bytes/block_size.h"
#include "io/input_source.h"
#include "port/port.h"

namespace io {

class InputFile {
public:
    // Opens the file named `name` as SystemFile does; reads nothing.
    explicit InputFile(const std::string& name) : _file(name), _source(_file, _buffer.data(), _buffer.size())
    {
    }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool isOpen() const { return _file.isOpen(); }

    // The file's bytes. REQUIRES: isOpen().
    InputSource& source() { return _source; }

private:
    port::SystemFile _file;
    std::array<char, kBlockSize> _buffer{};
    InputSource _source;
};

}  // namespace io

#endif
