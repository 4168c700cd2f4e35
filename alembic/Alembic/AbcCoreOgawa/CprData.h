#ifndef ALEMBIC_ABCCOREOGAWA_CPRDATA_H
#define ALEMBIC_ABCCOREOGAWA_CPRDATA_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class ArImpl;

// A compound property's group and its parsed headers block.
class CprData : private noncopyable
{
public:
    // Throws when the headers block is damaged (the compound is then unreadable).
    CprData(const Ogawa::IGroupPtr &group, ArImpl &archive, const std::string &what);

    size_t getNumProperties() const { return m_headers.size(); }
    const PropertyHeaderAndFriendsPtr &getHeader(size_t i) const;
    // -1 when absent.
    int64_t find(const std::string &name) const;
    // The sub-property's group; throws when missing.
    Ogawa::IGroupPtr getGroup(size_t i, const char *kindMessage) const;

private:
    Ogawa::IGroupPtr m_group;
    PropertyHeaderList m_headers;
    std::map<std::string, size_t> m_index;
};

typedef shared_ptr<CprData> CprDataPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
