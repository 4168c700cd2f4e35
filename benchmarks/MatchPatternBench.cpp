// How fast override keys match object paths: wildcard patterns through the
// process-wide compiled-pattern cache against compiling the expression on
// every call, path-prefix tests, and how the cost grows with the number of
// keys of a document (every key is matched against every object).

#include "BenchSupport.h"

#include <PathUtil.h>

#include <boost/regex.hpp>

#include <cstdio>
#include <string>
#include <vector>

namespace
{

const char* const kUsage =
    "usage: MatchPatternBench [options]\n"
    "\n"
    "Prints matching speeds and whether each goal is met.\n"
    "\n"
    "  --objects N       object paths for the speed figures (default 20000)\n"
    "  --keys N          pattern keys of the large document (default 5000)\n"
    "  --key-objects N   objects matched against every key (default 200)\n"
    "  --help, -h        this text\n"
    "\n"
    "Goals: the cache at least 5 times faster than compiling on every call;\n"
    "each key compiled once however many objects it meets; the time per test\n"
    "with the large document at most 1.5 times that with 4/5 of its keys.\n";

struct KeyRun
{
    double seconds = 0;
    size_t compilations = 0;
    long tests = 0;
};

// Every object against every key, as the attribute-override walk does.
KeyRun MatchKeys(int keys, int objects, const std::string& tag)
{
    std::vector<std::string> patterns;
    for (int k = 0; k < keys; ++k)
        patterns.push_back("*" + tag + "_" + std::to_string(k) + "_GEO");
    KeyRun run;
    const size_t before = PatternCompilations();
    const double start = bench::Now();
    long hits = 0;
    for (int o = 0; o < objects; ++o)
    {
        const std::string path = "/root/set/obj" + std::to_string(o) + "/" + tag + "_" + std::to_string(o) + "_GEO";
        for (const std::string& pattern : patterns)
            hits += MatchPattern(path, pattern) ? 1 : 0;
    }
    run.seconds = bench::SecondsSince(start);
    run.compilations = PatternCompilations() - before;
    run.tests = static_cast<long>(keys) * objects;
    if (hits < 0)
        std::printf("%ld\n", hits);
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    bench::Arguments args(argc, argv, {"objects", "keys", "key-objects"}, {"help"});
    if (args.Has("help") && args.ok())
    {
        std::fputs(kUsage, stdout);
        return 0;
    }
    const int objects = static_cast<int>(args.Integer("objects", 20000, 1, 10000000));
    const int keys = static_cast<int>(args.Integer("keys", 5000, 5, 1000000));
    const int keyObjects = static_cast<int>(args.Integer("key-objects", 200, 1, 100000));
    if (!args.ok())
    {
        std::fprintf(stderr, "%sMatchPatternBench: %s\n", kUsage, args.error().c_str());
        return 2;
    }

    const std::vector<std::string> patterns = {"*_GEO", "body*", "char*body", "x[0-9]", "*leaf_??", "[!a]*"};
    const std::vector<std::string> prefixes = {"/root/char", "/root/set/tree1", "/root/prop/a"};
    std::vector<std::string> paths;
    paths.reserve(static_cast<size_t>(objects));
    for (int i = 0; i < objects; ++i)
        paths.push_back("/root/set/tree" + std::to_string(i % 97) + "/branch" + std::to_string(i % 13) + "/leaf_" +
                        std::to_string(i % 100) + (i % 3 ? "_GEO" : ""));

    long hits = 0;
    double start = bench::Now();
    for (const std::string& path : paths)
        for (const std::string& pattern : patterns)
            hits += MatchPattern(path, pattern) ? 1 : 0;
    const double cached = bench::SecondsSince(start);

    long uncachedHits = 0;
    start = bench::Now();
    for (const std::string& path : paths)
        for (const std::string& pattern : patterns)
            uncachedHits += boost::regex_search(path, boost::regex(GlobToRegex(pattern.c_str()))) ? 1 : 0;
    const double uncached = bench::SecondsSince(start);

    long prefixHits = 0;
    start = bench::Now();
    for (const std::string& path : paths)
        for (const std::string& prefix : prefixes)
            prefixHits += PathContainsPath(path, prefix) ? 1 : 0;
    const double prefixTime = bench::SecondsSince(start);

    const double tests = static_cast<double>(paths.size() * patterns.size());
    std::printf("objects         %d, patterns: %zu\n", objects, patterns.size());
    std::printf("MatchPattern    %8.3f s  %10.0f tests/s  %ld hits (cached)\n", cached, tests / cached, hits);
    std::printf("compiled each   %8.3f s  %10.0f tests/s  %ld hits\n", uncached, tests / uncached, uncachedHits);
    std::printf("prefix tests    %8.3f s  %10.0f tests/s  %ld hits\n", prefixTime,
                static_cast<double>(paths.size() * prefixes.size()) / prefixTime, prefixHits);
    if (hits != uncachedHits)
    {
        std::fprintf(stderr, "MatchPatternBench: the cache and direct compilation disagree (%ld against %ld hits)\n",
                     hits, uncachedHits);
        return 1;
    }

    const int fewer = keys * 4 / 5;
    const KeyRun small = MatchKeys(fewer, keyObjects, "few");
    const KeyRun large = MatchKeys(keys, keyObjects, "many");
    const double perSmall = small.seconds / static_cast<double>(small.tests);
    const double perLarge = large.seconds / static_cast<double>(large.tests);
    std::printf("document keys   %d keys x %d objects: %.3f s, %zu compilations\n", fewer, keyObjects, small.seconds,
                small.compilations);
    std::printf("document keys   %d keys x %d objects: %.3f s, %zu compilations (cache holds %zu)\n", keys,
                keyObjects, large.seconds, large.compilations, kPatternCacheCapacity);

    bool met = true;
    char text[160];
    std::snprintf(text, sizeof text, "cached matching at least 5 times faster than compiling each time (%.1f)",
                  uncached / cached);
    met &= bench::PrintGoal(text, uncached / cached >= 5.0);
    met &= bench::PrintGoal("each key compiled once however many objects it is matched against",
                            small.compilations == static_cast<size_t>(fewer) &&
                                large.compilations == static_cast<size_t>(keys));
    std::snprintf(text, sizeof text, "time per test with %d keys at most 1.5 times that with %d (%.2f)", keys, fewer,
                  perLarge / perSmall);
    met &= bench::PrintGoal(text, perLarge <= 1.5 * perSmall);
    return met ? 0 : 2;
}
