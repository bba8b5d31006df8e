#ifndef NEZOK_TESTS_TEST_SUPPORT_H
#define NEZOK_TESTS_TEST_SUPPORT_H

// Helpers for driving the enumerators in unit tests: a survey file on disk
// and a capture of standard output, for the enumerators that open a file by
// name; and the FileError that a call throws.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <streambuf>
#include <string>

#include "nezo_egysor.h"
#include "refusing_buffer.h"
#include "string_output.h"

// A file holding exactly the given bytes, named for the test and the
// process, removed when the object goes out of scope.
class SurveyFile {
public:
    explicit SurveyFile(const std::string& bytes)
    {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "." + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        _path = testing::TempDir() + "nezok_" + std::to_string(::getpid()) + "_" + name + ".txt";
        std::ofstream(_path, std::ios::binary) << bytes;
    }
    SurveyFile(const SurveyFile&) = delete;
    SurveyFile& operator=(const SurveyFile&) = delete;
    ~SurveyFile() { std::remove(_path.c_str()); }

    const std::string& path() const { return _path; }

private:
    std::string _path;
};

// Redirects std::cout into a string for the object's lifetime, for the
// enumerators that echo to it.
class CoutCapture {
public:
    CoutCapture() : _old(std::cout.rdbuf(&_buf)) {}
    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;
    ~CoutCapture() { std::cout.rdbuf(_old); }

    std::string str() { return _buf.str(); }

private:
    StringOutput _buf;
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
