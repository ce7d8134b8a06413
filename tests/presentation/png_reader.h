#pragma once
// Reads a PNG file into RGBA bytes, top row first, for tests that look at pictures the game wrote.
#include <string>
#include <vector>

namespace presentation_test {

struct Png {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgba;
};

/// An empty picture when the file cannot be read.
Png ReadPng(const std::string& path);

}  // namespace presentation_test
