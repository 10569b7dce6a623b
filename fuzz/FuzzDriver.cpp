// Runs a fuzz target where libFuzzer is not available: every seed once, then a bounded number of
// inputs made by mutating the seeds, deterministically from -seed. A crash, a sanitizer report or
// a failed check in the target ends the run as it would under libFuzzer.
//   <target> [-runs=N] [-seed=S] [-max_len=BYTES] <file or folder>...
#include "FuzzTarget.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct Options {
    long runs = 1000;
    std::uint64_t seed = 1;
    std::size_t maxLength = 1 << 20;
    std::vector<std::filesystem::path> paths;
};

bool ReadFlag(std::string_view arg, std::string_view name, std::string& value)
{
    if (!arg.starts_with(name)) {
        return false;
    }
    value = std::string(arg.substr(name.size()));
    return true;
}

Options ParseOptions(int argc, char** argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (ReadFlag(argv[i], "-runs=", value)) {
            options.runs = std::stol(value);
        } else if (ReadFlag(argv[i], "-seed=", value)) {
            options.seed = std::stoull(value);
        } else if (ReadFlag(argv[i], "-max_len=", value)) {
            options.maxLength = std::stoul(value);
        } else if (argv[i][0] != '-') {
            options.paths.emplace_back(argv[i]);
        }
    }
    return options;
}

Bytes ReadFile(const std::filesystem::path& path, std::size_t maxLength)
{
    std::ifstream in(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bytes.resize(std::min(bytes.size(), maxLength));
    return bytes;
}

std::vector<Bytes> ReadSeeds(const Options& options)
{
    std::vector<std::filesystem::path> files;
    for (const auto& path : options.paths) {
        if (std::filesystem::is_directory(path)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    files.push_back(entry.path());
                }
            }
        } else if (std::filesystem::is_regular_file(path)) {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());  // the same order, so the same inputs, on every machine
    std::vector<Bytes> seeds;
    for (const auto& file : files) {
        seeds.push_back(ReadFile(file, options.maxLength));
    }
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    return seeds;
}

// Mutations that find the faults of text formats: broken bytes and structure, deep nesting, huge
// and odd numbers, invalid UTF-8 and pieces of other seeds.
class Mutator {
public:
    Mutator(std::uint64_t seed, const std::vector<Bytes>& seeds) : m_random(seed), m_seeds(seeds) {}

    Bytes Next(std::size_t maxLength)
    {
        Bytes input = m_seeds[Below(m_seeds.size())];
        const std::size_t count = 1 + Below(2);
        for (std::size_t i = 0; i < count; ++i) {
            Mutate(input);
        }
        input.resize(std::min(input.size(), maxLength));
        return input;
    }

private:
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(m_random() % n); }

    void Insert(Bytes& input, std::string_view text)
    {
        const std::size_t at = Below(input.size() + 1);
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), text.begin(), text.end());
    }

    void Mutate(Bytes& input)
    {
        static constexpr std::string_view Tokens[] = {
            "[", "]", "{", "}", "\"", ",", ":", "\\", "null", "true", "-", "0", "1e309", "-1", "65536",
            "2147483647", "2147483648", "-2147483649", "18446744073709551616", "3.5", "NaN", "\"\"", "\xff",
            "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\\u0000", "\\ud800", "{\"a\":", "[[[[[[[[", "}}}}"};
        // Half the mutations keep the text well formed (a number made extreme, a byte inside a
        // string changed), so inputs get past the parser into the loaders themselves.
        switch (Below(12)) {
        case 8:
        case 9:
            ReplaceNumber(input, Tokens);
            return;
        case 10: {  // a value becomes a well-formed nest, now and then deep enough to overflow a stack
            const std::size_t depth = Below(16) == 0 ? 100000 : 1 + Below(300);
            ReplaceNumberWith(input, std::string(depth, '[') + "1" + std::string(depth, ']'));
            return;
        }
        case 11:
            ChangeInsideString(input);
            return;
        case 0:
            if (!input.empty()) {
                input[Below(input.size())] ^= static_cast<std::uint8_t>(1u << Below(8));
            }
            break;
        case 1:
            if (!input.empty()) {
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(Below(input.size())));
            }
            break;
        case 2:
            Insert(input, Tokens[Below(std::size(Tokens))]);
            break;
        case 3:
            ReplaceNumber(input, Tokens);
            break;
        case 4: {  // deep nesting, now and then as deep as overflows a recursive reader's stack
            const std::size_t depth = Below(8) == 0 ? 100000 : 1 + Below(5000);
            const std::string open(depth, Below(2) == 0 ? '[' : '{');
            Insert(input, open);
            break;
        }
        case 5:
            if (input.size() > 1) {  // a chunk dropped
                const std::size_t from = Below(input.size());
                const std::size_t length = 1 + Below(std::min<std::size_t>(input.size() - from, 64));
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(from), input.begin() + static_cast<std::ptrdiff_t>(from + length));
            }
            break;
        case 6:
            if (!input.empty()) {  // a chunk repeated
                const std::size_t from = Below(input.size());
                const std::size_t length = 1 + Below(std::min<std::size_t>(input.size() - from, 256));
                const Bytes chunk(input.begin() + static_cast<std::ptrdiff_t>(from), input.begin() + static_cast<std::ptrdiff_t>(from + length));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(from), chunk.begin(), chunk.end());
            }
            break;
        default: {  // a piece of another seed
            const Bytes& other = m_seeds[Below(m_seeds.size())];
            if (!other.empty()) {
                const std::size_t from = Below(other.size());
                const std::size_t length = 1 + Below(std::min<std::size_t>(other.size() - from, 512));
                const std::size_t at = Below(input.size() + 1);
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), other.begin() + static_cast<std::ptrdiff_t>(from),
                             other.begin() + static_cast<std::ptrdiff_t>(from + length));
            }
            break;
        }
        }
    }

    // A whole number of the text becomes an extreme one, so the text stays well formed.
    template<std::size_t N>
    void ReplaceNumber(Bytes& input, const std::string_view (&tokens)[N])
    {
        ReplaceNumberWith(input, tokens[ExtremeNumbersFrom + Below(ExtremeNumberCount)]);
    }

    // A whole number of the text, chosen at random, becomes `replacement`.
    void ReplaceNumberWith(Bytes& input, std::string_view replacement)
    {
        const auto isNumberByte = [](std::uint8_t c) { return (c >= '0' && c <= '9') || c == '-' || c == '.' || c == 'e' || c == '+'; };
        std::vector<std::size_t> starts;
        for (std::size_t i = 0; i < input.size(); ++i) {
            if (input[i] >= '0' && input[i] <= '9' && (i == 0 || !isNumberByte(input[i - 1]))) {
                starts.push_back(i);
            }
        }
        if (starts.empty()) {
            return;
        }
        const std::size_t from = starts[Below(starts.size())];
        std::size_t to = from;
        while (to < input.size() && isNumberByte(input[to])) {
            ++to;
        }
        input.erase(input.begin() + static_cast<std::ptrdiff_t>(from), input.begin() + static_cast<std::ptrdiff_t>(to));
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(from), replacement.begin(), replacement.end());
    }

    void ChangeInsideString(Bytes& input)
    {
        std::vector<std::size_t> quotes;
        for (std::size_t i = 0; i < input.size(); ++i) {
            if (input[i] == '"') {
                quotes.push_back(i);
            }
        }
        if (quotes.empty()) {
            return;
        }
        static constexpr std::string_view Pieces[] = {"\xff", "ÿ", "Ã", "\u00e9", "Pose_Level_", "\\"};
        const std::string_view piece = Pieces[Below(std::size(Pieces))];
        const std::size_t at = quotes[Below(quotes.size())] + 1;
        input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), piece.begin(), piece.end());
    }

    // The tokens from "0" to "3.5" are numbers at the edges of the types a file may hold.
    static constexpr std::size_t ExtremeNumbersFrom = 11;
    static constexpr std::size_t ExtremeNumberCount = 9;

    std::mt19937_64 m_random;
    const std::vector<Bytes>& m_seeds;
};

}  // namespace

int main(int argc, char** argv)
{
    const Options options = ParseOptions(argc, argv);
    const std::vector<Bytes> seeds = ReadSeeds(options);
    for (const Bytes& seed : seeds) {
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
    }
    Mutator mutator(options.seed, seeds);
    for (long run = 0; run < options.runs; ++run) {
        const Bytes input = mutator.Next(options.maxLength);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%s: %zu seeds and %ld mutated inputs, no fault\n", argv[0], seeds.size(), options.runs);
    return 0;
}
