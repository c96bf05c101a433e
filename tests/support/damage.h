#pragma once

#include <random>
#include <string>
#include <vector>

/// `count` damaged copies of a file, the same on every run: a quarter cut short, the others with a byte changed.
inline std::vector<std::string> DamagedCopies(const std::string& bytes, int count) {
    std::mt19937 random(1);
    std::vector<std::string> copies(count, bytes);
    for (int i = 0; i < count; ++i) {
        const std::size_t position = random() % bytes.size();
        if (i % 4 == 0) {
            copies[i].resize(position);
        } else {
            copies[i][position] ^= static_cast<char>(1 + random() % 255);
        }
    }
    return copies;
}
