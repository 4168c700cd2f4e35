#include <Alembic/AbcCoreAbstract/MetaData.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

namespace {

void checkToken(const std::string &t)
{
    if (t.find_first_of(";=") != std::string::npos)
    {
        ABCA_THROW("Metadata keys and values may not contain ';' or '=': \"" << t << "\"");
    }
}

} // namespace

void MetaData::deserialize(const std::string &text)
{
    m_tokens.clear();
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n)
    {
        size_t semi = text.find(';', pos);
        if (semi == std::string::npos) { semi = n; }
        const size_t eq = text.find('=', pos);
        if (eq == std::string::npos || eq > semi) { break; }
        std::string key = text.substr(pos, eq - pos);
        std::string value = text.substr(eq + 1, semi - eq - 1);
        m_tokens.insert(std::make_pair(key, value));
        pos = semi + 1;
    }
}

std::string MetaData::serialize() const
{
    std::string out;
    for (const auto &kv : m_tokens)
    {
        if (kv.second.empty()) { continue; }
        if (!out.empty()) { out += ';'; }
        out += kv.first;
        out += '=';
        out += kv.second;
    }
    return out;
}

void MetaData::set(const std::string &key, const std::string &value)
{
    checkToken(key);
    checkToken(value);
    m_tokens[key] = value;
}

void MetaData::setUnique(const std::string &key, const std::string &value)
{
    checkToken(key);
    checkToken(value);
    auto it = m_tokens.find(key);
    if (it == m_tokens.end()) { m_tokens[key] = value; }
    else if (it->second != value)
    {
        ABCA_THROW("Key \"" << key << "\" already has the value \"" << it->second << "\"");
    }
}

std::string MetaData::getRequired(const std::string &key) const
{
    const_iterator it = m_tokens.find(key);
    if (it == m_tokens.end()) { ABCA_THROW("Metadata key \"" << key << "\" is missing"); }
    return it->second;
}

void MetaData::append(const MetaData &other)
{
    for (const auto &kv : other.m_tokens) { m_tokens[kv.first] = kv.second; }
}

void MetaData::appendOnlyUnique(const MetaData &other)
{
    for (const auto &kv : other.m_tokens) { m_tokens.insert(kv); }
}

void MetaData::appendUnique(const MetaData &other)
{
    for (const auto &kv : other.m_tokens) { setUnique(kv.first, kv.second); }
}

bool MetaData::matches(const MetaData &other) const
{
    for (const auto &kv : other.m_tokens)
    {
        if (get(kv.first) != kv.second) { return false; }
    }
    return true;
}

bool MetaData::matchesOverlap(const MetaData &other) const
{
    for (const auto &kv : other.m_tokens)
    {
        const_iterator it = m_tokens.find(kv.first);
        if (it != m_tokens.end() && it->second != kv.second) { return false; }
    }
    return true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
