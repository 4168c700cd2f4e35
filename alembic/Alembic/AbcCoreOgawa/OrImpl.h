#ifndef ALEMBIC_ABCCOREOGAWA_ORIMPL_H
#define ALEMBIC_ABCCOREOGAWA_ORIMPL_H

#include <Alembic/AbcCoreOgawa/OrData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class ArImpl;

// An object being read.
class OrImpl : public AbcA::ObjectReader, public enable_shared_from_this<OrImpl>
{
public:
    OrImpl(shared_ptr<ArImpl> archive, AbcA::ObjectReaderPtr parent, OrDataPtr data,
           AbcA::ObjectHeaderPtr header);

    const AbcA::ObjectHeader &getHeader() const override { return *m_header; }
    AbcA::ArchiveReaderPtr getArchive() override;
    AbcA::ObjectReaderPtr getParent() override { return m_parent; }
    AbcA::CompoundPropertyReaderPtr getProperties() override;
    size_t getNumChildren() override { return m_data->getNumChildren(); }
    const AbcA::ObjectHeader &getChildHeader(size_t i) override { return *m_data->getChildHeader(i); }
    const AbcA::ObjectHeader *getChildHeader(const std::string &name) override;
    AbcA::ObjectReaderPtr getChild(const std::string &name) override;
    AbcA::ObjectReaderPtr getChild(size_t i) override;
    AbcA::ObjectReaderPtr asObjectPtr() override { return shared_from_this(); }
    bool getPropertiesHash(Digest &d) override { return m_data->getPropertiesHash(d); }
    bool getChildrenHash(Digest &d) override { return m_data->getChildrenHash(d); }

private:
    shared_ptr<ArImpl> m_archive;
    AbcA::ObjectReaderPtr m_parent;
    OrDataPtr m_data;
    // Shared with the caller that built this reader; getHeader dereferences it, so it may not be
    // null.
    AbcA::ObjectHeaderPtr m_header;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
