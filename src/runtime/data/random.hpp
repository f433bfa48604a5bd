#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace quorvel {

/// A seeded random source whose sequence is the same on every compiler and machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// In [0, 1).
    double real() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    /// From 1 to n.
    int integer(int n) {
        return static_cast<int>(((next() >> 32) * static_cast<std::uint64_t>(n)) >> 32) + 1;
    }

private:
    /// SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

template <class T>
void shuffle(Random& rand, std::vector<T>& list) {
    for (int a = static_cast<int>(list.size()); a >= 2; --a)
        std::swap(list[a - 1], list[rand.integer(a) - 1]);
}

}  // namespace quorvel
