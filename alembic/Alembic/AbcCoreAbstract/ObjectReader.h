#ifndef ALEMBIC_ABCCOREABSTRACT_OBJECTREADER_H
#define ALEMBIC_ABCCOREABSTRACT_OBJECTREADER_H

#include <Alembic/AbcCoreAbstract/ForwardDeclarations.h>
#include <Alembic/AbcCoreAbstract/ObjectHeader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// An object of an archive being read: its header, properties and children.
class ObjectReader : private Util::noncopyable
{
public:
    virtual ~ObjectReader() {}

    virtual const ObjectHeader &getHeader() const = 0;
    const std::string &getName() const { return getHeader().getName(); }
    const std::string &getFullName() const { return getHeader().getFullName(); }
    const MetaData &getMetaData() const { return getHeader().getMetaData(); }

    virtual ArchiveReaderPtr getArchive() = 0;
    virtual ObjectReaderPtr getParent() = 0;
    // Throws when the object's properties are damaged.
    virtual CompoundPropertyReaderPtr getProperties() = 0;

    virtual size_t getNumChildren() = 0;
    // Throws for an index out of range.
    virtual const ObjectHeader &getChildHeader(size_t i) = 0;
    // Null when there is no child of that name.
    virtual const ObjectHeader *getChildHeader(const std::string &name) = 0;
    virtual ObjectReaderPtr getChild(const std::string &name) = 0;
    virtual ObjectReaderPtr getChild(size_t i) = 0;

    virtual ObjectReaderPtr asObjectPtr() = 0;

    // The stored hashes of the object's properties and children; false if none.
    virtual bool getPropertiesHash(Util::Digest &digest) { (void)digest; return false; }
    virtual bool getChildrenHash(Util::Digest &digest) { (void)digest; return false; }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
