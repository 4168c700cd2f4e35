#ifndef ALEMBIC_ABCCOREOGAWA_CPRDATA_H
#define ALEMBIC_ABCCOREOGAWA_CPRDATA_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class ArImpl;
class CprData;
typedef shared_ptr<CprData> CprDataPtr;

// A compound property's group and its parsed headers block. Sub-compounds
// are parsed once, on first use, and kept for as long as this compound is.
class CprData : public enable_shared_from_this<CprData>, private noncopyable
{
public:
    // Throws when the headers block is damaged (the compound is then unreadable).
    CprData(const Ogawa::IGroupPtr &group, ArImpl &archive, const std::string &what);

    size_t getNumProperties() const { return m_headers.size(); }
    const PropertyHeaderAndFriends &getHeader(size_t i) const;
    // The same, held: it keeps this compound's data alive.
    PropertyHeaderAndFriendsPtr getHeaderPtr(size_t i);
    // -1 when absent.
    int64_t find(const std::string &name) const;
    // The sub-property's group; throws when missing.
    Ogawa::IGroupPtr getGroup(size_t i, const char *kindMessage) const;
    // The sub-compound's data; throws when its group is missing, damaged or
    // reached from elsewhere too. objectName names the object in messages.
    CprDataPtr getCompound(size_t i, const std::string &objectName);

private:
    Ogawa::IGroupPtr m_group;
    ArImpl &m_archive;
    PropertyHeaderList m_headers;
    std::vector<uint32_t> m_byName; // header indices sorted by name

    std::mutex m_mutex;
    std::vector<CprDataPtr> m_compounds; // by header index, made on first use
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
