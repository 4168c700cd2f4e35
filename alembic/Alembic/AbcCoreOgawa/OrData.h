#ifndef ALEMBIC_ABCCOREOGAWA_ORDATA_H
#define ALEMBIC_ABCCOREOGAWA_ORDATA_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class ArImpl;
class CprData;

// What an object's group holds, parsed on first use: the child headers and
// the top compound. A child's data is handed out again while anyone holds
// it, so a child visited again is not parsed again.
class OrData : private noncopyable
{
public:
    OrData(const Ogawa::IGroupPtr &group, const AbcA::ObjectHeaderPtr &header, ArImpl &archive);

    // Throw when the child-headers block is damaged.
    size_t getNumChildren();
    const AbcA::ObjectHeaderPtr &getChildHeader(size_t i);
    // -1 when there is no child of that name.
    int64_t findChild(const std::string &name);
    // The child's data; throws when its group is missing or reached from
    // elsewhere too.
    shared_ptr<OrData> getChildData(size_t i);

    // Throws when the object has no readable top compound.
    shared_ptr<CprData> getTopCompound();

    bool getPropertiesHash(Digest &d);
    bool getChildrenHash(Digest &d);

    // Parses both the child headers and the top compound's headers now.
    void parseAll();

private:
    void parseChildren();
    Ogawa::IGroupPtr getChildGroup(size_t i);

    Ogawa::IGroupPtr m_group;
    AbcA::ObjectHeaderPtr m_header;
    const std::string &m_fullName; // the header's
    ArImpl &m_archive;

    std::mutex m_mutex;
    bool m_childrenParsed = false;
    std::vector<AbcA::ObjectHeaderPtr> m_children;
    std::vector<uint32_t> m_byName; // child indices sorted by name
    std::vector<weak_ptr<OrData>> m_childData;
    Digest m_propertiesHash;
    Digest m_childrenHash;
    bool m_hasHashes = false;
    shared_ptr<CprData> m_topCompound;
};

typedef shared_ptr<OrData> OrDataPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
