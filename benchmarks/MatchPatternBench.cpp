// Prints how fast override keys match object paths: wildcard patterns through
// the compiled-pattern cache, against compiling the expression on every call,
// and path-prefix tests. Run: build/bin/MatchPatternBench [objects]

#include "PathUtil.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{

double Seconds(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    const int objects = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const std::vector<std::string> patterns = {"*_GEO", "body*", "char*body", "x[0-9]", "*leaf_??", "[!a]*"};
    const std::vector<std::string> prefixes = {"/root/char", "/root/set/tree1", "/root/prop/a"};
    std::vector<std::string> paths;
    paths.reserve(objects);
    for (int i = 0; i < objects; ++i)
        paths.push_back("/root/set/tree" + std::to_string(i % 97) + "/branch" + std::to_string(i % 13) + "/leaf_" +
                        std::to_string(i % 100) + (i % 3 ? "_GEO" : ""));

    long hits = 0;
    auto start = std::chrono::steady_clock::now();
    for (const std::string& path : paths)
        for (const std::string& pattern : patterns)
            hits += MatchPattern(path, pattern) ? 1 : 0;
    const double cached = Seconds(start);

    long uncachedHits = 0;
    start = std::chrono::steady_clock::now();
    for (const std::string& path : paths)
        for (const std::string& pattern : patterns)
            uncachedHits += boost::regex_search(path, boost::regex(GlobToRegex(pattern.c_str()))) ? 1 : 0;
    const double uncached = Seconds(start);

    long prefixHits = 0;
    start = std::chrono::steady_clock::now();
    for (const std::string& path : paths)
        for (const std::string& prefix : prefixes)
            prefixHits += PathContainsPath(path, prefix) ? 1 : 0;
    const double prefixTime = Seconds(start);

    const double tests = static_cast<double>(paths.size() * patterns.size());
    std::printf("objects: %d, patterns: %zu\n", objects, patterns.size());
    std::printf("MatchPattern (cached):    %8.3f s  %10.0f tests/s  %ld hits\n", cached, tests / cached, hits);
    std::printf("compiled on every call:   %8.3f s  %10.0f tests/s  %ld hits\n", uncached, tests / uncached,
                uncachedHits);
    std::printf("PathContainsPath:         %8.3f s  %10.0f tests/s  %ld hits\n", prefixTime,
                static_cast<double>(paths.size() * prefixes.size()) / prefixTime, prefixHits);
    return hits == uncachedHits ? 0 : 1;
}
