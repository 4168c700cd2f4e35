#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/CprData.h>
#include <Alembic/AbcCoreOgawa/ReadUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

CprData::CprData(const Ogawa::IGroupPtr &group, ArImpl &archive, const std::string &what) : m_group(group)
{
    const size_t n = group->getNumChildren();
    if (n == 0 || !group->isChildData(n - 1)) { return; }
    Ogawa::IDataPtr block = group->getData(n - 1);
    ReadPropertyHeaders(*block, archive.getIndexedMetaData(), archive.getTimeSamplings(), m_headers);
    for (size_t i = 0; i < m_headers.size(); ++i)
    {
        if (!m_index.insert(std::make_pair(m_headers[i]->header->getName(), i)).second)
        {
            ABCA_THROW("Compound property in " << what << " has two properties named \""
                       << m_headers[i]->header->getName() << "\"");
        }
    }
}

const PropertyHeaderAndFriendsPtr &CprData::getHeader(size_t i) const
{
    ABCA_ASSERT(i < m_headers.size(), "Property index " << i << " out of range");
    return m_headers[i];
}

int64_t CprData::find(const std::string &name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? -1 : int64_t(it->second);
}

Ogawa::IGroupPtr CprData::getGroup(size_t i, const char *kindMessage) const
{
    // The headers block is the last child, so property i needs i + 2 children.
    Ogawa::IGroupPtr g;
    if (i + 1 < m_group->getNumChildren()) { g = m_group->getGroup(i, m_group); }
    if (!g) { ABCA_THROW(kindMessage << " \"" << getHeader(i)->header->getName() << "\""); }
    return g;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
