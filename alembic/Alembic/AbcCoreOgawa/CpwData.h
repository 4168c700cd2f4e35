#ifndef ALEMBIC_ABCCOREOGAWA_CPWDATA_H
#define ALEMBIC_ABCCOREOGAWA_CPWDATA_H

#include <Alembic/AbcCoreOgawa/WriteUtil.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class AwImpl;

// What a compound property being written collects until it closes.
class CpwData : private noncopyable
{
public:
    CpwData() {}

    size_t getNumProperties() const { return m_records.size(); }
    const AbcA::PropertyHeader &getPropertyHeader(size_t i) const;
    const AbcA::PropertyHeader *getPropertyHeader(const std::string &name) const;
    AbcA::BasePropertyWriterPtr getWriter(const std::string &name) const;

    // Reserves a property; throws for invalid or duplicate names.
    PropertyRecordPtr add(AbcA::PropertyHeaderPtr header);
    void setWriter(const std::string &name, const AbcA::BasePropertyWriterPtr &w);

    // The hashes of the sub-properties, in order.
    std::string hashes() const;
    // Writes the headers block and the group; returns the group reference.
    uint64_t write(AwImpl &archive);

private:
    std::vector<PropertyRecordPtr> m_records;
    std::map<std::string, size_t> m_index;
    std::map<std::string, weak_ptr<AbcA::BasePropertyWriter>> m_writers;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
