/*
 * Splits object paths into segments and matches texts against shell-style wildcards. Path
 * containment compares whole segments, not characters. MatchPattern translates a pattern with
 * GlobToRegex and keeps the compiled expression in one cache shared by all threads; the cache's
 * mutex guards its map, while matching itself runs without a lock.
 */
#include "PathUtil.h"

#include "DebugLog.h"

#include <boost/regex.hpp>

#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

namespace common
{

namespace
{

void Tokenize(const std::string& path, char separator, std::vector<std::string>* tokens)
{
    if (!tokens)
        return;
    std::string::size_type start = 0;
    // In "/a//b" the empty pieces before "a" and between the slashes are dropped, giving "a" and
    // "b". When no separator is left, end becomes the size and start passes it, which ends the
    // loop.
    while (start <= path.size())
    {
        std::string::size_type end = path.find(separator, start);
        if (end == std::string::npos)
            end = path.size();
        if (end > start)
            tokens->push_back(path.substr(start, end - start));
        start = end + 1;
    }
}

bool IsAsciiAlphanumeric(unsigned char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Compiled wildcard expressions by pattern. A null entry records a pattern whose
// expression does not compile, so that it is reported once and then just fails.
class PatternCache
{
public:
    // Returns a shared pointer, so an expression in use outlives a clearing of the cache by
    // another thread.
    std::shared_ptr<const boost::regex> Get(const std::string& pattern)
    {
        {
            std::shared_lock<std::shared_mutex> read(m_mutex);
            auto it = m_expressions.find(pattern);
            if (it != m_expressions.end())
                return it->second;
        }
        // Compiling happens outside both locks so that other threads can go on looking up
        // patterns. Two threads may compile the same new pattern; emplace keeps the entry that
        // came first.
        std::shared_ptr<const boost::regex> compiled = Compile(pattern);
        std::unique_lock<std::shared_mutex> write(m_mutex);
        // Patterns come from override documents and stay few; a flood of distinct
        // ones (generated keys) must not grow the cache without end.
        if (m_expressions.size() >= kMaxEntries)
            m_expressions.clear();
        return m_expressions.emplace(pattern, compiled).first->second;
    }

private:
    static std::shared_ptr<const boost::regex> Compile(const std::string& pattern)
    {
        std::string expression = GlobToRegex(pattern.c_str());
        try
        {
            return std::make_shared<const boost::regex>(expression);
        }
        catch (const std::exception& e)
        {
            LogDebug("[ABC] Pattern \"" + pattern + "\" is no valid expression and matches nothing: " + e.what());
            return nullptr;
        }
    }

    static const std::size_t kMaxEntries = 4096;
    std::shared_mutex m_mutex;
    std::unordered_map<std::string, std::shared_ptr<const boost::regex>> m_expressions;
};

PatternCache& Patterns()
{
    static PatternCache cache;
    return cache;
}

} // namespace

void TokenizePath(const std::string& path, std::vector<std::string>* tokens)
{
    Tokenize(path, '/', tokens);
}

void TokenizePipePath(const std::string& path, std::vector<std::string>* tokens)
{
    Tokenize(path, '|', tokens);
}

bool PathContainsPath(const std::string& path, const std::string& prefix)
{
    std::vector<std::string> pathTokens;
    std::vector<std::string> prefixTokens;
    TokenizePath(path, &pathTokens);
    TokenizePath(prefix, &prefixTokens);
    if (prefixTokens.size() > pathTokens.size())
        return false;
    for (std::size_t i = 0; i < prefixTokens.size(); ++i)
    {
        if (prefixTokens[i] != pathTokens[i])
            return false;
    }
    return true;
}

std::string GlobToRegex(const char* pattern)
{
    std::string result;
    const std::string pat = pattern ? pattern : "";
    const std::size_t n = pat.size();
    std::size_t i = 0;
    while (i < n)
    {
        const char c = pat[i];
        ++i;
        if (c == '*')
        {
            result += ".*";
        }
        else if (c == '?')
        {
            result += ".";
        }
        else if (c == '[')
        {
            std::size_t j = i;
            // A "]" directly after "[" or "[!" belongs to the set, so the scan steps over it
            // before looking for the closing one: "[]a]" is one set.
            if (j < n && pat[j] == '!')
                ++j;
            if (j < n && pat[j] == ']')
                ++j;
            while (j < n && pat[j] != ']')
                ++j;
            if (j >= n)
            {
                // Without a closing bracket the "[" stands for itself and i stays right behind it,
                // so "[ab" becomes "\[ab" before the anchor.
                result += "\\[";
            }
            else
            {
                // Backslashes are doubled to stay literal inside the set. "[!a-c]" becomes
                // "[^a-c]", while a leading "^" is escaped, since it would otherwise negate the
                // set.
                std::string set = ReplaceAll(pat.substr(i, j - i), "\\", "\\\\");
                i = j + 1;
                if (!set.empty() && set[0] == '!')
                    set[0] = '^';
                else if (!set.empty() && set[0] == '^')
                    set.insert(0, "\\");
                result += "[" + set + "]";
            }
        }
        else if (IsAsciiAlphanumeric(static_cast<unsigned char>(c)))
        {
            // A backslash would give letters and digits a meaning of their own, as in "\d", so
            // they go in bare.
            result += c;
        }
        else
        {
            result += '\\';
            result += c;
        }
    }
    result += "\\Z(?ms)";
    return result;
}

std::string ReplaceAll(const std::string& text, const char* from, const char* to)
{
    if (!from || !*from)
        return text;
    const std::size_t fromLength = std::strlen(from);
    const std::string replacement = to ? to : "";
    std::string result;
    result.reserve(text.size());
    std::size_t position = 0;
    // The search runs over the original text and the result is built apart, so inserted text is
    // not searched again: replacing "a" by "aa" turns "aa" into "aaaa".
    while (true)
    {
        std::size_t hit = text.find(from, position, fromLength);
        if (hit == std::string::npos)
            break;
        result.append(text, position, hit - position);
        result += replacement;
        position = hit + fromLength;
    }
    result.append(text, position, std::string::npos);
    return result;
}

bool MatchPattern(const std::string& text, const std::string& pattern)
{
    std::shared_ptr<const boost::regex> expression = Patterns().Get(pattern);
    if (!expression)
        return false;
    try
    {
        // Boost throws when a match becomes too complex; that counts as no match and, unlike a
        // failed compile, is logged each time it happens.
        return boost::regex_search(text, *expression);
    }
    catch (const std::exception& e)
    {
        LogDebug("[ABC] Pattern \"" + pattern + "\" could not be matched against \"" + text + "\": " + e.what());
        return false;
    }
}

} // namespace common
