#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/CprData.h>
#include <Alembic/AbcCoreOgawa/NameIndex.h>
#include <Alembic/AbcCoreOgawa/ReadUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

CprData::CprData(const Ogawa::IGroupPtr &group, ArImpl &archive, const std::string &what)
    : m_group(group), m_archive(archive)
{
    const size_t n = group->getNumChildren();
    if (n == 0 || !group->isChildData(n - 1)) { return; }
    Ogawa::IData block;
    group->getData(n - 1, block);
    ReadPropertyHeaders(block, archive.getIndexedMetaData(), archive.getTimeSamplings(), m_headers);
    SortByName(m_headers.size(), [&](size_t i) -> const std::string & { return m_headers[i].header.getName(); },
               m_byName, [&](const std::string &name) {
                   ABCA_THROW("Compound property in " << what << " has two properties named \"" << name << "\"");
               });
}

const PropertyHeaderAndFriends &CprData::getHeader(size_t i) const
{
    ABCA_ASSERT(i < m_headers.size(), "Property index " << i << " out of range");
    return m_headers[i];
}

PropertyHeaderAndFriendsPtr CprData::getHeaderPtr(size_t i)
{
    ABCA_ASSERT(i < m_headers.size(), "Property index " << i << " out of range");
    return PropertyHeaderAndFriendsPtr(shared_from_this(), &m_headers[i]);
}

int64_t CprData::find(const std::string &name) const
{
    return FindByName(m_byName, m_headers.size(), [&](size_t i) -> const std::string & { return m_headers[i].header.getName(); },
                      name);
}

Ogawa::IGroupPtr CprData::getGroup(size_t i, const char *kindMessage) const
{
    // The headers block is the last child, so property i needs i + 2 children.
    Ogawa::IGroupPtr g;
    if (i + 1 < m_group->getNumChildren()) { g = m_group->getGroup(i, m_group); }
    if (!g) { ABCA_THROW(kindMessage << " \"" << getHeader(i).header.getName() << "\""); }
    return g;
}

CprDataPtr CprData::getCompound(size_t i, const std::string &objectName)
{
    const std::string &name = getHeader(i).header.getName();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_compounds.empty()) { m_compounds.resize(m_headers.size()); }
    if (m_compounds[i]) { return m_compounds[i]; }
    Ogawa::IGroupPtr g = getGroup(i, "Compound Property not backed by a valid group:");
    if (!m_archive.claimGroup(g->getPos(), m_group->getPos(), i))
    {
        ABCA_THROW("Damaged archive: the group of compound property " << name << " of " << objectName << " at "
                   << g->getPos() << " is reached from another place too");
    }
    m_compounds[i] = std::make_shared<CprData>(g, m_archive, name);
    return m_compounds[i];
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
