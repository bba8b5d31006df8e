#ifndef NEZOK_TESTS_TEST_SUPPORT_H
#define NEZOK_TESTS_TEST_SUPPORT_H

// Helpers for driving the enumerators in unit tests: a survey file on disk,
// a capture of what the enumerators echo to standard output, and an output
// that fills up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "nezo_egysor.h"

// A file in the test temporary directory holding exactly the given bytes,
// removed when the object goes out of scope. One name per test.
class SurveyFile {
public:
    explicit SurveyFile(const std::string& bytes)
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." +
                           info->name();
        for (char& c : name)
            if (c == '/') c = '_';
        _path = testing::TempDir() + "nezok_" + name + ".txt";
        std::ofstream(_path, std::ios::binary) << bytes;
    }
    SurveyFile(const SurveyFile&) = delete;
    SurveyFile& operator=(const SurveyFile&) = delete;
    ~SurveyFile() { std::remove(_path.c_str()); }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// Redirects std::cout into a string for the object's lifetime.
class CoutCapture {
public:
    CoutCapture() : _old(std::cout.rdbuf(_buf.rdbuf())) {}
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    ~CoutCapture() { std::cout.rdbuf(_old); }

    std::string str() const { return _buf.str(); }

private:
    std::ostringstream _buf;
    std::streambuf* _old;
};

// Redirects std::cout, for the object's lifetime, into a stream buffer that
// takes the first `room` bytes written and refuses the rest, as a full disk
// would.
class RefusingCout {
public:
    explicit RefusingCout(std::size_t room) : _buf(room), _old(std::cout.rdbuf(&_buf)) {}
    RefusingCout(const RefusingCout&) = delete;
    RefusingCout& operator=(const RefusingCout&) = delete;
    ~RefusingCout()
    {
        std::cout.rdbuf(_old);
        std::cout.clear();
    }

    // What was taken.
    const std::string& str() const { return _buf.taken; }

private:
    struct Buffer : std::streambuf {
        explicit Buffer(std::size_t room) : room(room) {}
        std::streamsize xsputn(const char* s, std::streamsize n) override
        {
            const auto take = std::min(static_cast<std::size_t>(n), room - taken.size());
            taken.append(s, take);
            return static_cast<std::streamsize>(take);
        }
        int_type overflow(int_type c) override
        {
            if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
            const char ch = traits_type::to_char_type(c);
            return xsputn(&ch, 1) == 1 ? c : traits_type::eof();
        }
        std::size_t room;
        std::string taken;
    };
    Buffer _buf;
    std::streambuf* _old;
};

// The FileError that calling f throws, or nothing if it returns.
template <class F>
std::optional<nezoEnor::FileError> fileErrorOf(F f)
{
    try {
        f();
    } catch (nezoEnor::FileError err) {
        return err;
    }
    return std::nullopt;
}

#endif
