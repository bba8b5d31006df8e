#ifndef NEZOK_TESTS_TEST_SUPPORT_H
#define NEZOK_TESTS_TEST_SUPPORT_H

// Helpers for driving the enumerators in unit tests: a survey file on disk
// and a capture of what the enumerators echo to standard output.

#include <gtest/gtest.h>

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
