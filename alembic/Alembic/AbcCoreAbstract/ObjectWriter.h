#ifndef ALEMBIC_ABCCOREABSTRACT_OBJECTWRITER_H
#define ALEMBIC_ABCCOREABSTRACT_OBJECTWRITER_H

#include <Alembic/AbcCoreAbstract/ForwardDeclarations.h>
#include <Alembic/AbcCoreAbstract/ObjectHeader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// An object being written.
class ObjectWriter : private Util::noncopyable
{
public:
    virtual ~ObjectWriter() {}

    virtual const ObjectHeader &getHeader() const = 0;
    const std::string &getName() const { return getHeader().getName(); }
    const std::string &getFullName() const { return getHeader().getFullName(); }
    const MetaData &getMetaData() const { return getHeader().getMetaData(); }

    virtual ArchiveWriterPtr getArchive() = 0;
    virtual ObjectWriterPtr getParent() = 0;
    virtual CompoundPropertyWriterPtr getProperties() = 0;

    virtual size_t getNumChildren() = 0;
    virtual const ObjectHeader &getChildHeader(size_t i) = 0;
    virtual const ObjectHeader *getChildHeader(const std::string &name) = 0;
    // The child still being written under that name, or null.
    virtual ObjectWriterPtr getChild(const std::string &name) = 0;
    // Throws for an invalid or duplicate name.
    virtual ObjectWriterPtr createChild(const ObjectHeader &header) = 0;

    virtual ObjectWriterPtr asObjectPtr() = 0;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
