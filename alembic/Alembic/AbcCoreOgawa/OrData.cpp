#include <Alembic/AbcCoreOgawa/ArImpl.h>
#include <Alembic/AbcCoreOgawa/CprData.h>
#include <Alembic/AbcCoreOgawa/OrData.h>
#include <Alembic/AbcCoreOgawa/NameIndex.h>
#include <Alembic/AbcCoreOgawa/ReadUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

OrData::OrData(const Ogawa::IGroupPtr &group, const AbcA::ObjectHeaderPtr &header, ArImpl &archive)
    : m_group(group), m_header(header), m_fullName(header->getFullName()), m_archive(archive)
{
}

void OrData::parseChildren()
{
    if (m_childrenParsed) { return; }
    const size_t n = m_group->getNumChildren();
    std::vector<AbcA::ObjectHeaderPtr> children;
    if (n > 0 && m_group->isChildData(n - 1))
    {
        Ogawa::IData block;
        m_group->getData(n - 1, block);
        ReadObjectHeaders(block, m_fullName, m_archive.getIndexedMetaData(), children, m_propertiesHash,
                          m_childrenHash, m_hasHashes);
    }
    std::vector<uint32_t> byName;
    SortByName(children.size(), [&](size_t i) -> const std::string & { return children[i]->getName(); }, byName,
               [&](const std::string &name) {
                   ABCA_THROW("Object " << m_fullName << " has two children named \"" << name << "\"");
               });
    m_children.swap(children);
    m_byName.swap(byName);
    m_childData.assign(m_children.size(), weak_ptr<OrData>());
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
    // The reference outlives the lock, which works because m_children is not changed once it has
    // been parsed.
    return m_children[i];
}

int64_t OrData::findChild(const std::string &name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    return FindByName(m_byName, m_children.size(), [&](size_t i) -> const std::string & { return m_children[i]->getName(); }, name);
}

Ogawa::IGroupPtr OrData::getChildGroup(size_t i)
{
    // Child i sits at index i + 1, after the top compound, so the group needs at least i + 2
    // children. For child 1 that is index 2 and three children; with only two, this throws. No
    // lock is taken, as the cache is not used.
    Ogawa::IGroupPtr g = m_group->getGroup(i + 1, m_group);
    if (!g || i + 2 > m_group->getNumChildren())
    {
        ABCA_THROW("Invalid object data group for child " << i << " of " << m_fullName);
    }
    return g;
}

shared_ptr<OrData> OrData::getChildData(size_t i)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    ABCA_ASSERT(i < m_children.size(), "Child index " << i << " out of range for " << m_fullName);
    if (shared_ptr<OrData> alive = m_childData[i].lock()) { return alive; }
    Ogawa::IGroupPtr g = getChildGroup(i);
    const AbcA::ObjectHeader &h = *m_children[i];
    if (!m_archive.claimGroup(g->getPos(), m_group->getPos(), i + 1))
    {
        ABCA_THROW("Damaged archive: the group of object " << h.getFullName() << " at " << g->getPos()
                   << " is reached from another place too");
    }
    auto data = std::make_shared<OrData>(g, m_children[i], m_archive);
    m_childData[i] = data;
    return data;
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
        if (!m_archive.claimGroup(g->getPos(), m_group->getPos(), 0))
        {
            ABCA_THROW("Damaged archive: the properties of " << m_fullName << " at " << g->getPos()
                       << " are reached from another place too");
        }
        m_topCompound = std::make_shared<CprData>(g, m_archive, m_fullName);
    }
    return m_topCompound;
}

bool OrData::getPropertiesHash(Digest &d)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    parseChildren();
    // Without stored hashes `d` is left as it was, and false tells the caller not to use it.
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
    // Each call takes the lock for itself, so it must not be held here. The results are dropped;
    // the calls serve to fill the cache and to throw early on damage.
    getNumChildren();
    getTopCompound();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
