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

const MetaData::TokenMap &MetaData::emptyTokens()
{
    static const TokenMap empty;
    return empty;
}

const std::string &MetaData::emptyValue()
{
    static const std::string empty;
    return empty;
}

MetaData::TokenMap &MetaData::own()
{
    if (!m_tokens) { m_tokens = std::make_shared<const TokenMap>(); }
    else if (m_tokens.use_count() > 1) { m_tokens = std::make_shared<const TokenMap>(*m_tokens); }
    // Nobody else holds this dictionary now.
    return const_cast<TokenMap &>(*m_tokens);
}

void MetaData::deserialize(const std::string &text)
{
    m_tokens.reset();
    TokenMap tokens;
    size_t pos = 0;
    const size_t n = text.size();
    while (pos < n)
    {
        size_t semi = text.find(';', pos);
        if (semi == std::string::npos) { semi = n; }
        const size_t eq = text.find('=', pos);
        if (eq == std::string::npos || eq > semi) { break; }
        tokens.emplace(text.substr(pos, eq - pos), text.substr(eq + 1, semi - eq - 1));
        pos = semi + 1;
    }
    if (!tokens.empty()) { m_tokens = std::make_shared<const TokenMap>(std::move(tokens)); }
}

std::string MetaData::serialize() const
{
    std::string out;
    for (const auto &kv : tokens())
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
    own()[key] = value;
}

void MetaData::setUnique(const std::string &key, const std::string &value)
{
    checkToken(key);
    checkToken(value);
    const TokenMap &t = tokens();
    auto it = t.find(key);
    if (it == t.end()) { own()[key] = value; }
    else if (it->second != value)
    {
        ABCA_THROW("Key \"" << key << "\" already has the value \"" << it->second << "\"");
    }
}

std::string MetaData::getRequired(const std::string &key) const
{
    const TokenMap &t = tokens();
    const_iterator it = t.find(key);
    if (it == t.end()) { ABCA_THROW("Metadata key \"" << key << "\" is missing"); }
    return it->second;
}

void MetaData::append(const MetaData &other)
{
    if (other.size() == 0) { return; }
    if (size() == 0)
    {
        m_tokens = other.m_tokens;
        return;
    }
    const MetaData keep(other); // other may be this
    TokenMap &t = own();
    for (const auto &kv : keep.tokens()) { t[kv.first] = kv.second; }
}

void MetaData::appendOnlyUnique(const MetaData &other)
{
    if (other.size() == 0) { return; }
    if (size() == 0)
    {
        m_tokens = other.m_tokens;
        return;
    }
    const MetaData keep(other);
    TokenMap &t = own();
    for (const auto &kv : keep.tokens()) { t.insert(kv); }
}

void MetaData::appendUnique(const MetaData &other)
{
    const MetaData keep(other);
    for (const auto &kv : keep.tokens()) { setUnique(kv.first, kv.second); }
}

bool MetaData::matches(const MetaData &other) const
{
    for (const auto &kv : other.tokens())
    {
        if (get(kv.first) != kv.second) { return false; }
    }
    return true;
}

bool MetaData::matchesOverlap(const MetaData &other) const
{
    const TokenMap &t = tokens();
    for (const auto &kv : other.tokens())
    {
        const_iterator it = t.find(kv.first);
        if (it != t.end() && it->second != kv.second) { return false; }
    }
    return true;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
