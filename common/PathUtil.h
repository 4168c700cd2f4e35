#pragma once
// Object-path and wildcard primitives behind override keys and walk starts.
//
// Object paths are Alembic full names ("/root/char/body"); a wildcard pattern has
// the shell meaning of "*", "?" and bracket sets, every other character standing
// for itself. All functions are safe to call from several threads at once.

#include <cstddef>
#include <string>
#include <vector>

namespace common
{

// Appends the non-empty "/"-separated segments of path to tokens, in order;
// what tokens held before stays in front.
void TokenizePath(const std::string& path, std::vector<std::string>* tokens);

// The same split on "|" (Maya object paths such as "|group|mesh").
void TokenizePipePath(const std::string& path, std::vector<std::string>* tokens);

// True when the segments of prefix equal the first segments of path, one for one.
// A prefix without segments ("", "/") contains every path; "/a/b" contains
// "/a/b/c" but not "/a/bc".
bool PathContainsPath(const std::string& path, const std::string& prefix);

// Translates a wildcard pattern into a regular expression (Perl syntax) that ends
// with the anchor "\Z(?ms)". Letters and digits stay, "*" becomes ".*", "?" becomes
// ".", a closed bracket set is copied ("!" at its start becoming "^"), every other
// character is escaped with a backslash.
std::string GlobToRegex(const char* pattern);

// text with every occurrence of from replaced by to, scanning on after each
// inserted text. An empty (or null) from leaves the text unchanged; a null to
// counts as empty.
std::string ReplaceAll(const std::string& text, const char* from, const char* to);

// True when the expression made of pattern is found in text: the match may start
// anywhere but must reach the end of text, so "body*" matches "/root/body_GEO"
// and "/root/nobody_GEO". A pattern that gives no valid expression (a reversed
// range such as "[z-a]") matches nothing and is reported once as a debug line.
// Compiled expressions are kept in a process-wide cache of at most
// kPatternCacheCapacity patterns, which drops the least recently used ones when
// it is full.
bool MatchPattern(const std::string& text, const std::string& pattern);

// About 1.6 KB per compiled pattern: 26 MB at most.
constexpr std::size_t kPatternCacheCapacity = 16384;

// For tests and benchmarks: the cache's capacity (at least 1; excess entries
// are dropped least recently used first), the patterns it holds, and how many
// expressions were compiled since the process started.
void SetPatternCacheCapacity(std::size_t capacity);
std::size_t PatternCacheSize();
std::size_t PatternCompilations();

} // namespace common

using common::TokenizePath;
using common::TokenizePipePath;
using common::PathContainsPath;
using common::GlobToRegex;
using common::ReplaceAll;
using common::MatchPattern;
using common::kPatternCacheCapacity;
using common::SetPatternCacheCapacity;
using common::PatternCacheSize;
using common::PatternCompilations;
