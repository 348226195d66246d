#pragma once

#include <iostream>
#include <sstream>
#include <streambuf>
#include <string>

// Collects everything written to std::cout while it lives.
class CoutCapture {
public:
    CoutCapture() : previous_(std::cout.rdbuf(captured_.rdbuf())) {}
    ~CoutCapture() { std::cout.rdbuf(previous_); }

    CoutCapture(const CoutCapture&) = delete;
    CoutCapture& operator=(const CoutCapture&) = delete;

    // What was written since construction or the last take(); forgets it.
    std::string take() {
        std::string text = captured_.str();
        captured_.str("");
        return text;
    }

private:
    std::ostringstream captured_;
    std::streambuf* previous_;
};
