#ifndef NEZOK_TESTS_STRING_SOURCE_H
#define NEZOK_TESTS_STRING_SOURCE_H

// Inputs and outputs in memory behind the program's seam to its platform,
// for tests that make any read or write fail, come short, be interrupted or
// find that they would have to wait, and that see when each call is made.

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>
#include <streambuf>
#include <string>
#include <vector>

#include "io/input_source.h"
#include "port/transfer.h"

// What the calls did, in order, for tests that care when a read comes
// against the writes: "read" for each read call, "write <bytes>" for each
// write call, "wait" for each wait of an output.
using Events = std::vector<std::string>;

// Reads `bytes`, at most `piece` of them a call, or the pieces given, at
// most one a call; first come the outcomes scripted with then(), one a call.
class StringRead : public port::ReadCall {
public:
    explicit StringRead(const std::string& bytes, std::size_t piece = std::numeric_limits<std::size_t>::max())
    {
        for (std::size_t at = 0; at < bytes.size(); at += piece) _pieces.push_back(bytes.substr(at, piece));
    }

    explicit StringRead(const std::vector<std::string>& pieces) : _pieces(pieces.begin(), pieces.end()) {}

    // The next call, after those scripted before, gives this outcome and
    // moves nothing.
    StringRead& then(port::Transfer::Outcome outcome)
    {
        _script.push_back(outcome);
        return *this;
    }

    // Once the bytes are read, every call gives this outcome instead of
    // the end of the input.
    void afterTheBytes(port::Transfer::Outcome outcome) { _afterTheBytes = outcome; }

    // Records each call in events from now on.
    void log(Events& events) { _events = &events; }

    port::Transfer read(char* into, std::size_t n) override
    {
        asked.push_back(n);
        if (_events) _events->push_back("read");
        if (!_script.empty()) {
            const auto outcome = _script.front();
            _script.pop_front();
            return {outcome, 0};
        }
        if (_pieces.empty()) return {_afterTheBytes, 0};
        std::string& piece = _pieces.front();
        const std::size_t size = std::min(n, piece.size());
        std::copy_n(piece.data(), size, into);
        piece.erase(0, size);
        if (piece.empty()) _pieces.pop_front();
        return {port::Transfer::Moved, size};
    }

    bool waitUntilReadable() override
    {
        ++waits;
        return true;
    }

    std::vector<std::size_t> asked;  // what each read asked for
    int waits = 0;

private:
    std::deque<std::string> _pieces;
    port::Transfer::Outcome _afterTheBytes = port::Transfer::Moved;
    std::deque<port::Transfer::Outcome> _script;
    Events* _events = nullptr;
};

// All the bytes that `in` gives, to its end.
inline std::string allBytesOf(std::streambuf& in)
{
    std::string bytes;
    for (int c = in.sbumpc(); c != std::streambuf::traits_type::eof(); c = in.sbumpc())
        bytes += static_cast<char>(c);
    return bytes;
}

// An input source over bytes in memory, read 64 KiB at a time.
struct StringSource {
    explicit StringSource(const std::string& bytes,
                          std::size_t piece = std::numeric_limits<std::size_t>::max(),
                          std::size_t capacity = std::size_t{1} << 16)
        : call(bytes, piece), buffer(capacity), source(call, buffer.data(), capacity)
    {
    }

    explicit StringSource(const std::vector<std::string>& pieces, std::size_t capacity = std::size_t{1} << 16)
        : call(pieces), buffer(capacity), source(call, buffer.data(), capacity)
    {
    }

    operator io::InputSource&() { return source; }

    StringRead call;
    std::vector<char> buffer;
    io::InputSource source;
};

// Takes what each call is given, up to `piece` bytes a call; first come the
// outcomes scripted with then(), one a call.
class StringWrite : public port::WriteCall {
public:
    explicit StringWrite(std::size_t piece = std::numeric_limits<std::size_t>::max()) : _piece(piece) {}

    StringWrite& then(port::Transfer::Outcome outcome)
    {
        _script.push_back(outcome);
        return *this;
    }

    void log(Events& events) { _events = &events; }

    port::Transfer write(const char* from, std::size_t n) override
    {
        if (!_script.empty()) {
            const auto outcome = _script.front();
            _script.pop_front();
            return {outcome, 0};
        }
        const std::size_t size = std::min(n, _piece);
        written.append(from, size);
        if (_events) _events->push_back("write " + std::string(from, size));
        return {port::Transfer::Moved, size};
    }

    bool waitUntilWritable() override
    {
        ++waits;
        if (_events) _events->push_back("wait");
        return true;
    }

    std::string written;
    int waits = 0;

private:
    std::size_t _piece;
    std::deque<port::Transfer::Outcome> _script;
    Events* _events = nullptr;
};

#endif
