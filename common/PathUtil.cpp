#include "PathUtil.h"

#include "DebugLog.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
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
//
// Lookups share the lock and stamp the entry with the time of its use; a full
// cache drops its least recently used sixteenth, so that a flood of distinct
// patterns (generated keys) neither grows it without end nor throws away the
// patterns in use. Matching walks every key for every object, so the capacity
// must hold the keys of a whole document: below it each pattern is compiled
// once, however many objects it is matched against.
class PatternCache
{
public:
    std::shared_ptr<const boost::regex> Get(const std::string& pattern)
    {
        {
            std::shared_lock<std::shared_mutex> read(m_mutex);
            auto it = m_entries.find(pattern);
            if (it != m_entries.end())
            {
                it->second->lastUse.store(Tick(), std::memory_order_relaxed);
                return it->second->expression;
            }
        }
        std::shared_ptr<const boost::regex> compiled = Compile(pattern);
        std::unique_lock<std::shared_mutex> write(m_mutex);
        auto it = m_entries.find(pattern);
        if (it != m_entries.end())
            return it->second->expression;
        if (m_entries.size() >= m_capacity)
            DropLeastRecentlyUsed();
        std::unique_ptr<Entry> entry(new Entry);
        entry->expression = compiled;
        entry->lastUse.store(Tick(), std::memory_order_relaxed);
        m_entries.emplace(pattern, std::move(entry));
        return compiled;
    }

    void SetCapacity(std::size_t capacity)
    {
        std::unique_lock<std::shared_mutex> write(m_mutex);
        m_capacity = capacity > 0 ? capacity : 1;
        while (m_entries.size() > m_capacity)
            DropLeastRecentlyUsed();
    }

    std::size_t Size()
    {
        std::shared_lock<std::shared_mutex> read(m_mutex);
        return m_entries.size();
    }

    std::size_t Compilations() const { return m_compilations.load(); }

private:
    struct Entry
    {
        std::shared_ptr<const boost::regex> expression;
        std::atomic<std::uint64_t> lastUse{0};
    };

    std::uint64_t Tick() { return m_clock.fetch_add(1, std::memory_order_relaxed) + 1; }

    // Called with the lock held for writing.
    void DropLeastRecentlyUsed()
    {
        if (m_entries.empty())
            return;
        std::vector<std::uint64_t> stamps;
        stamps.reserve(m_entries.size());
        for (const auto& entry : m_entries)
            stamps.push_back(entry.second->lastUse.load(std::memory_order_relaxed));
        const std::size_t drop = std::max<std::size_t>(1, m_entries.size() / 16);
        std::nth_element(stamps.begin(), stamps.begin() + static_cast<std::ptrdiff_t>(drop - 1), stamps.end());
        const std::uint64_t newestDropped = stamps[drop - 1];
        for (auto it = m_entries.begin(); it != m_entries.end();)
        {
            if (it->second->lastUse.load(std::memory_order_relaxed) <= newestDropped)
                it = m_entries.erase(it);
            else
                ++it;
        }
    }

    std::shared_ptr<const boost::regex> Compile(const std::string& pattern)
    {
        m_compilations.fetch_add(1);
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

    std::shared_mutex m_mutex;
    std::unordered_map<std::string, std::unique_ptr<Entry>> m_entries;
    std::size_t m_capacity = kPatternCacheCapacity;
    std::atomic<std::uint64_t> m_clock{0};
    std::atomic<std::size_t> m_compilations{0};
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

void SetPatternCacheCapacity(std::size_t capacity)
{
    Patterns().SetCapacity(capacity);
}

std::size_t PatternCacheSize()
{
    return Patterns().Size();
}

std::size_t PatternCompilations()
{
    return Patterns().Compilations();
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
