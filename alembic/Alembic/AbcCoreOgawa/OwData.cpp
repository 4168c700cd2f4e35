#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/OwData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

void ValidateName(const std::string &name, const char *what)
{
    ABCA_ASSERT(!name.empty(), what << " names may not be empty");
    ABCA_ASSERT(name.find('/') == std::string::npos, what << " names may not contain '/': \"" << name << "\"");
}

OwData::OwData(AbcA::ObjectHeaderPtr header) : m_header(header) {}

const AbcA::ObjectHeader &OwData::getChildHeader(size_t i) const
{
    ABCA_ASSERT(i < m_children.size(), "Child index " << i << " out of range for " << m_header->getFullName());
    return *m_children[i].header;
}

const AbcA::ObjectHeader *OwData::getChildHeader(const std::string &name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : m_children[it->second].header.get();
}

AbcA::ObjectWriterPtr OwData::getChildWriter(const std::string &name) const
{
    auto it = m_index.find(name);
    // Only a weak pointer is kept, so a child whose writer has already closed gives null, just
    // like an unknown name.
    return it == m_index.end() ? AbcA::ObjectWriterPtr() : m_children[it->second].writer.lock();
}

// Both checks run before anything changes, so a rejected name leaves the object as it was. The
// full name is set on the caller's shared header: under "/" a child "a" becomes "/a", and under
// "/a" a child "b" becomes "/a/b". The root is special-cased to avoid "//a".
size_t OwData::addChild(AbcA::ObjectHeaderPtr header)
{
    ValidateName(header->getName(), "Object");
    ABCA_ASSERT(m_index.find(header->getName()) == m_index.end(),
                "Object " << m_header->getFullName() << " already has a child named \"" << header->getName() << "\"");
    const std::string &pf = m_header->getFullName();
    header->setFullName((pf == "/" ? std::string() : pf) + "/" + header->getName());
    Child c;
    c.header = header;
    m_children.push_back(c);
    m_index[header->getName()] = m_children.size() - 1;
    return m_children.size() - 1;
}

void OwData::setChildWritten(size_t i, uint64_t groupRef, const Digest &hash)
{
    m_children[i].groupRef = groupRef;
    m_children[i].hash = hash;
}

// The block ends with two 16-byte digests, properties then children, which ReadObjectHeaders takes
// off the tail. Children go into the block and the group in the same order, so header i belongs to
// child group i.
uint64_t OwData::write(AwImpl &archive, Digest &objectHash)
{
    // The children's headers, then this object's properties and children hashes.
    std::string block;
    std::string childHashes;
    for (const Child &c : m_children)
    {
        WriteObjectHeader(block, *c.header, archive.metaDataMap());
        childHashes.append(reinterpret_cast<const char *>(c.hash.d), 16);
    }

    const std::string propHashes = m_topCompound.hashes();
    Digest propertiesHash;
    SpookyOf(propHashes, propertiesHash);
    Digest childrenHash;
    if (!m_children.empty()) { SpookyOf(childHashes, childrenHash); }
    block.append(reinterpret_cast<const char *>(propertiesHash.d), 16);
    block.append(reinterpret_cast<const char *>(childrenHash.d), 16);
    const uint64_t blockRef = archive.ogawa().addData(block.data(), block.size());
    const uint64_t compoundRef = m_topCompound.write(archive);

    std::vector<uint64_t> group;
    group.reserve(m_children.size() + 2);
    group.push_back(compoundRef);
    // The compound comes first and the header block last: two children give four entries,
    // compound, child 0, child 1, block. A child never marked as written contributes EMPTY_GROUP.
    for (const Child &c : m_children) { group.push_back(c.groupRef); }
    group.push_back(blockRef);
    const uint64_t ref = archive.ogawa().addGroup(group);

    // The object's hash covers its children's hashes, properties, metadata and name, so a change
    // deep in the tree alters the hash of every ancestor computed from it.
    std::string h = m_children.empty() ? std::string() : childHashes;
    h.append(reinterpret_cast<const char *>(propertiesHash.d), 16);
    h += m_header->getMetaData().serialize();
    h += m_header->getName();
    SpookyOf(h, objectHash);
    return ref;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
