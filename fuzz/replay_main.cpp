// SPDX-FileCopyrightText: 2026 Velanto contributors
// SPDX-License-Identifier: MIT
//
// Stands in for libFuzzer where it is missing: replays every file of the given corpus folders, then runs a fixed
// number of seeded mutations of each (byte changes, runs of 0xFF, cuts), always in a buffer of exactly the input's
// size so that the sanitizers see any read past the end. Usage: replay [-runs=N] folder...
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runExact(const std::vector<std::uint8_t>& input) {
    auto exact = std::make_unique<std::uint8_t[]>(input.size() + (input.empty() ? 1 : 0));
    std::memcpy(exact.get(), input.data(), input.size());
    LLVMFuzzerTestOneInput(exact.get(), input.size());
}

struct Random {
    std::uint64_t state;
    std::uint64_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    std::size_t below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(next() % n); }
};

void mutate(std::vector<std::uint8_t>& b, Random& r) {
    static const std::uint8_t interesting[] = {0x00, 0x01, 0x02, 0x07, 0x2F, 0x7F, 0x80,
                                               0xC0, 0xC2, 0xD8, 0xD9, 0xDA, 0xFE, 0xFF};
    switch (r.below(5)) {
    case 0:
        if (!b.empty()) {
            b[r.below(b.size())] = static_cast<std::uint8_t>(r.next());
        }
        break;
    case 1:
        if (!b.empty()) {
            b[r.below(b.size())] = interesting[r.below(sizeof interesting)];
        }
        break;
    case 2:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(r.below(b.size() + 1)), r.below(8) + 1, 0xFF);
        break;
    case 3:
        b.resize(r.below(b.size() + 1));
        break;
    default:
        b.insert(b.begin() + static_cast<std::ptrdiff_t>(r.below(b.size() + 1)), static_cast<std::uint8_t>(r.next()));
        break;
    }
}

} // namespace

int main(int argc, char** argv) {
    long runs = 2000;
    std::vector<std::vector<std::uint8_t>> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            runs = std::strtol(argv[i] + 6, nullptr, 10);
            continue;
        }
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec)) {
            std::ifstream in(entry.path(), std::ios::binary);
            seeds.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        if (ec) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
    }
    if (seeds.empty()) {
        std::fprintf(stderr, "no inputs\n");
        return 2;
    }
    Random random{0x9E3779B97F4A7C15ull};
    for (const auto& seed : seeds) {
        runExact(seed);
        for (long run = 0; run < runs; ++run) {
            std::vector<std::uint8_t> input = seed;
            for (std::size_t m = random.below(4) + 1; m > 0; --m) {
                mutate(input, random);
            }
            runExact(input);
        }
    }
    std::printf("%zu inputs, %ld mutations each\n", seeds.size(), runs);
    return 0;
}
