#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/CprData.h>
#include <Alembic/AbcCoreOgawa/OrData.h>
#include <Alembic/AbcCoreOgawa/ReadUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

OrData::OrData(const Ogawa::IGroupPtr &group, const std::string &fullName, ArImpl &archive)
    : m_group(group), m_fullName(fullName), m_archive(archive)
{
}

void OrData::parseChildren()
{
    if (m_childrenParsed) { return; }
    const size_t n = m_group->getNumChildren();
    std::vector<AbcA::ObjectHeaderPtr> children;
    if (n > 0 && m_group->isChildData(n - 1))
    {
        Ogawa::IDataPtr block = m_group->getData(n - 1);
        ReadObjectHeaders(*block, m_fullName, m_archive.getIndexedMetaData(), children, m_propertiesHash,
                          m_childrenHash, m_hasHashes);
    }
    std::map<std::string, size_t> index;
    for (size_t i = 0; i < children.size(); ++i)
    {
        if (!index.insert(std::make_pair(children[i]->getName(), i)).second)
        {
            ABCA_THROW("Object " << m_fullName << " has two children named \"" << children[i]->getName() << "\"");
        }
    }
    m_children.swap(children);
    m_childIndex.swap(index);
    m_childrenParsed = true;
}

size_t OrData::getNumChildren()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    return m_children.size();
}

const AbcA::ObjectHeaderPtr &OrData::getChildHeader(size_t i)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    ABCA_ASSERT(i < m_children.size(), "Child index " << i << " out of range for " << m_fullName);
    return m_children[i];
}

int64_t OrData::findChild(const std::string &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    auto it = m_childIndex.find(name);
    return it == m_childIndex.end() ? -1 : int64_t(it->second);
}

Ogawa::IGroupPtr OrData::getChildGroup(size_t i)
{
    Ogawa::IGroupPtr g = m_group->getGroup(i + 1, m_group);
    if (!g || i + 2 > m_group->getNumChildren())
    {
        ABCA_THROW("Invalid object data group for child " << i << " of " << m_fullName);
    }
    return g;
}

shared_ptr<CprData> OrData::getTopCompound()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_topCompound)
    {
        Ogawa::IGroupPtr g = m_group->getGroup(0, m_group);
        if (!g || m_group->getNumChildren() < 1)
        {
            ABCA_THROW("Invalid data in CprImpl(Object) of " << m_fullName);
        }
        m_archive.claimGroup(g->getPos(), "the properties of " + m_fullName);
        m_topCompound = std::make_shared<CprData>(g, m_archive, m_fullName);
    }
    return m_topCompound;
}

bool OrData::getPropertiesHash(Digest &d)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    if (m_hasHashes) { d = m_propertiesHash; }
    return m_hasHashes;
}

bool OrData::getChildrenHash(Digest &d)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    if (m_hasHashes) { d = m_childrenHash; }
    return m_hasHashes;
}

void OrData::parseAll()
{
    getNumChildren();
    getTopCompound();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
