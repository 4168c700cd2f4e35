#ifndef ALEMBIC_ABCCOREABSTRACT_METADATA_H
#define ALEMBIC_ABCCOREABSTRACT_METADATA_H

#include <Alembic/AbcCoreAbstract/Foundation.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// A small dictionary of strings, serialized as "key1=value1;key2=value2".
// There is no escaping: keys and values may hold neither ';' nor '='.
// Copies share one dictionary until one of them changes it, so headers
// that carry the same metadata cost one dictionary, not one each.
class MetaData
{
public:
    typedef std::map<std::string, std::string> TokenMap;
    typedef TokenMap::const_iterator const_iterator;
    typedef TokenMap::value_type value_type;

    MetaData() {}
    explicit MetaData(const TokenMap &m)
        : m_tokens(m.empty() ? Util::shared_ptr<const TokenMap>() : std::make_shared<const TokenMap>(m)) {}

    const_iterator begin() const { return tokens().begin(); }
    const_iterator end() const { return tokens().end(); }
    size_t size() const { return m_tokens ? m_tokens->size() : 0; }

    // Parses text read from a file. Follows the archive readers' rules: the
    // first '=' splits key and value, the first occurrence of a key wins, and
    // a segment without '=' ends the parse.
    void deserialize(const std::string &text);
    // Sorted by key, empty values left out.
    std::string serialize() const;

    // Throws for keys or values holding ';' or '='.
    void set(const std::string &key, const std::string &value);
    void setUnique(const std::string &key, const std::string &value);
    std::string get(const std::string &key) const { return valueOf(key); }
    // As get, without copying the value: an empty string when key is absent.
    const std::string &valueOf(const std::string &key) const
    {
        if (!m_tokens) { return emptyValue(); }
        const_iterator it = m_tokens->find(key);
        return it == m_tokens->end() ? emptyValue() : it->second;
    }
    std::string getRequired(const std::string &key) const;

    // Adds every entry of the other dictionary, replacing existing keys.
    void append(const MetaData &other);
    // Adds the entries whose keys are not present yet.
    void appendOnlyUnique(const MetaData &other);
    // Adds every entry of the other dictionary; throws if a key holds another value.
    void appendUnique(const MetaData &other);

    // True when every entry of the other dictionary is present here with the same value.
    bool matches(const MetaData &other) const;
    // True when the entries present in both agree.
    bool matchesOverlap(const MetaData &other) const;

    const TokenMap &tokens() const { return m_tokens ? *m_tokens : emptyTokens(); }

private:
    static const TokenMap &emptyTokens();
    static const std::string &emptyValue();
    // The dictionary to change: this copy's own from now on.
    TokenMap &own();

    Util::shared_ptr<const TokenMap> m_tokens; // null when empty
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
