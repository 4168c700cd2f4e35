#include <Alembic/AbcCoreOgawa/AwImpl.h>
#include <Alembic/AbcCoreOgawa/CpwData.h>
#include <Alembic/AbcCoreOgawa/OwData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

const AbcA::PropertyHeader &CpwData::getPropertyHeader(size_t i) const
{
    ABCA_ASSERT(i < m_records.size(), "Property index " << i << " out of range");
    return *m_records[i]->header;
}

const AbcA::PropertyHeader *CpwData::getPropertyHeader(const std::string &name) const
{
    auto it = m_index.find(name);
    return it == m_index.end() ? nullptr : m_records[it->second]->header.get();
}

AbcA::BasePropertyWriterPtr CpwData::getWriter(const std::string &name) const
{
    auto it = m_writers.find(name);
    // The result is also null when the writer existed but has been released, so null does not mean
    // the name is free.
    return it == m_writers.end() ? AbcA::BasePropertyWriterPtr() : it->second.lock();
}

PropertyRecordPtr CpwData::add(AbcA::PropertyHeaderPtr header)
{
    // Both checks run before anything is stored, so a rejected name leaves the compound unchanged.
    ValidateName(header->getName(), "Property");
    ABCA_ASSERT(m_index.find(header->getName()) == m_index.end(),
                "A property named \"" << header->getName() << "\" already exists");
    auto rec = std::make_shared<PropertyRecord>();
    rec->header = header;
    m_records.push_back(rec);
    m_index[header->getName()] = m_records.size() - 1;
    // The record is shared: the writer goes on filling it, and write() later reads the same one.
    return rec;
}

void CpwData::setWriter(const std::string &name, const AbcA::BasePropertyWriterPtr &w)
{
    // Kept as a weak pointer, so this map does not hold a property open.
    m_writers[name] = w;
}

std::string CpwData::hashes() const
{
    std::string out;
    // Each record adds 16 raw bytes, so three properties give 48. Creation order matters, since
    // the result is hashed further.
    for (const PropertyRecordPtr &r : m_records) { out.append(reinterpret_cast<const char *>(r->hash.d), 16); }
    return out;
}

uint64_t CpwData::write(AwImpl &archive)
{
    // A compound without properties gets the reserved empty reference and no headers block.
    if (m_records.empty()) { return Ogawa::EMPTY_GROUP; }
    std::string block;
    std::vector<uint64_t> group;
    group.reserve(m_records.size() + 1);
    for (const PropertyRecordPtr &r : m_records)
    {
        // Headers and references are added in the same loop, so header i always describes child i.
        WritePropertyHeader(block, *r, archive.metaDataMap());
        group.push_back(r->groupRef);
    }
    // The headers block goes last, where CprData looks for it: three properties give four
    // children, with the headers at index 3.
    group.push_back(archive.ogawa().addData(block.data(), block.size()));
    return archive.ogawa().addGroup(group);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic
