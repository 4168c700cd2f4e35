#ifndef ALEMBIC_ABCCOREOGAWA_OWIMPL_H
#define ALEMBIC_ABCCOREOGAWA_OWIMPL_H

#include <Alembic/AbcCoreOgawa/OwData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class AwImpl;

// An object being written. When its last handle goes (after those of its
// children and properties, which keep it alive) it writes itself and hands
// its group to its parent.
class OwImpl : public AbcA::ObjectWriter, public enable_shared_from_this<OwImpl>
{
public:
    OwImpl(shared_ptr<AwImpl> archive, shared_ptr<OwImpl> parent, OwDataPtr data, size_t indexInParent);
    ~OwImpl() override;

    const AbcA::ObjectHeader &getHeader() const override { return m_data->getHeader(); }
    AbcA::ArchiveWriterPtr getArchive() override;
    AbcA::ObjectWriterPtr getParent() override { return m_parent; }
    AbcA::CompoundPropertyWriterPtr getProperties() override;
    size_t getNumChildren() override { return m_data->getNumChildren(); }
    const AbcA::ObjectHeader &getChildHeader(size_t i) override { return m_data->getChildHeader(i); }
    const AbcA::ObjectHeader *getChildHeader(const std::string &name) override { return m_data->getChildHeader(name); }
    AbcA::ObjectWriterPtr getChild(const std::string &name) override { return m_data->getChildWriter(name); }
    AbcA::ObjectWriterPtr createChild(const AbcA::ObjectHeader &header) override;
    AbcA::ObjectWriterPtr asObjectPtr() override { return shared_from_this(); }

    AwImpl &archive() { return *m_archive; }
    OwData &data() { return *m_data; }

private:
    shared_ptr<AwImpl> m_archive;
    shared_ptr<OwImpl> m_parent;
    OwDataPtr m_data;
    size_t m_index;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
