#ifndef ALEMBIC_ABCCOREABSTRACT_BASEPROPERTYREADER_H
#define ALEMBIC_ABCCOREABSTRACT_BASEPROPERTYREADER_H

#include <Alembic/AbcCoreAbstract/ForwardDeclarations.h>
#include <Alembic/AbcCoreAbstract/PropertyHeader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// What every property being read has in common.
class BasePropertyReader : private Util::noncopyable
{
public:
    virtual ~BasePropertyReader() {}

    // The name and metadata getters below pass on references into this header, so it must be an
    // object that outlives the call, not a temporary.
    virtual const PropertyHeader &getHeader() const = 0;
    const std::string &getName() const { return getHeader().getName(); }
    PropertyType getPropertyType() const { return getHeader().getPropertyType(); }
    const MetaData &getMetaData() const { return getHeader().getMetaData(); }
    bool isScalar() const { return getHeader().isScalar(); }
    bool isArray() const { return getHeader().isArray(); }
    bool isCompound() const { return getHeader().isCompound(); }
    bool isSimple() const { return getHeader().isSimple(); }

    virtual ObjectReaderPtr getObject() = 0;
    // Null for an object's top compound.
    virtual CompoundPropertyReaderPtr getParent() = 0;

    virtual ScalarPropertyReaderPtr asScalarPtr();
    virtual ArrayPropertyReaderPtr asArrayPtr();
    virtual CompoundPropertyReaderPtr asCompoundPtr();
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
