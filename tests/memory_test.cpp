// The memory promises of the reading and the echo: a long word's buffer
// gives its memory back with its line, and a long test line's once it is
// sent.
// This program counts the bytes that operator new has handed out and not
// had back, so it is a test program of its own.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "io/text_buffer.h"
#include "reader/line_reader.h"

namespace {

std::size_t liveBytes = 0;

// Each block begins with its size, kept in room aligned for any type.
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t n)
{
    auto* p = static_cast<unsigned char*>(std::malloc(n + kHeader));
    if (!p) throw std::bad_alloc();
    *reinterpret_cast<std::size_t*>(p) = n;
    liveBytes += n;
    return p + kHeader;
}

void operator delete(void* q) noexcept
{
    if (!q) return;
    auto* p = static_cast<unsigned char*>(q) - kHeader;
    liveBytes -= *reinterpret_cast<std::size_t*>(p);
    std::free(p);
}

void* operator new[](std::size_t n) { return operator new(n); }
void operator delete[](void* q) noexcept { operator delete(q); }
void operator delete(void* q, std::size_t) noexcept { operator delete(q); }
void operator delete[](void* q, std::size_t) noexcept { operator delete(q); }

namespace {

const std::size_t kLong = std::size_t{1} << 22;  // 4 MiB, far more than what is kept

// Each of the three buffers (identifier, date, channel) holds a long word in
// turn, across blocks; the line after it reads with the memory given back.
TEST(LineReaderMemory, ALongWordsMemoryIsGivenBackWithItsLine)
{
    const std::string word(kLong, 'w');
    const std::string lines[] = {word + " d K 1 F\n", "A " + word + " K 1 F\n", "A d K 1 " + word + "\n"};
    for (const std::string& line : lines) {
        std::stringbuf in(line + "B d K 1 F\nC d\n");
        // The reader's own block and index, which it keeps, are not counted.
        LineReader reader(in);
        const std::size_t before = liveBytes;
        LineFields fields;
        ASSERT_TRUE(reader.read(fields));
        EXPECT_GT(liveBytes - before, kLong) << "the long word is held while its line is read";
        ASSERT_TRUE(reader.read(fields));
        EXPECT_LT(liveBytes - before, kLong / 8) << "after the line with the long word";
    }
}

// Takes every byte and keeps none, as an output that has written them.
class Sink : public std::streambuf {
protected:
    std::streamsize xsputn(const char* /*s*/, std::streamsize n) override { return n; }
};

TEST(EchoMemory, ALongTextsRoomIsGivenBackOnceSent)
{
    Sink out;
    io::TextBuffer e;
    const std::size_t before = liveBytes;
    TextCursor at = e.start(kLong);
    e.finish(at << std::string(kLong, 't'));
    EXPECT_GT(liveBytes - before, kLong) << "the text is held while it is put together";
    e.send(out);
    EXPECT_LT(liveBytes - before, kLong / 8) << "once it is sent";
}

}  // namespace
