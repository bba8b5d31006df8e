#ifndef NEZOK_READER_LAST_LINE_FEED_H
#define NEZOK_READER_LAST_LINE_FEED_H

// Where the last line of a block ends: a block mostly ends within its last
// line, so its last line feed is found from its end.

// One past the last line feed in [begin, limit), or begin if there is none.
// Looks at 16 bytes at a time, from the end, where the processor allows.
const char* pastLastLineFeed(const char* begin, const char* limit);

// The same as pastLastLineFeed, a byte at a time.
const char* pastLastLineFeedPlain(const char* begin, const char* limit);

#endif
