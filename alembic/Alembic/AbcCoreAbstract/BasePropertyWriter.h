#ifndef ALEMBIC_ABCCOREABSTRACT_BASEPROPERTYWRITER_H
#define ALEMBIC_ABCCOREABSTRACT_BASEPROPERTYWRITER_H

#include <Alembic/AbcCoreAbstract/ForwardDeclarations.h>
#include <Alembic/AbcCoreAbstract/PropertyHeader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// What every property being written has in common. A property is completed
// when its last handle is released.
class BasePropertyWriter : private Util::noncopyable
{
public:
    virtual ~BasePropertyWriter() {}

    // Must refer to an object that outlives the call, since the name and metadata getters hand out
    // references into it.
    virtual const PropertyHeader &getHeader() const = 0;
    const std::string &getName() const { return getHeader().getName(); }
    PropertyType getPropertyType() const { return getHeader().getPropertyType(); }
    const MetaData &getMetaData() const { return getHeader().getMetaData(); }
    bool isScalar() const { return getHeader().isScalar(); }
    bool isArray() const { return getHeader().isArray(); }
    bool isCompound() const { return getHeader().isCompound(); }
    // True for scalar and array properties alike.
    bool isSimple() const { return getHeader().isSimple(); }

    virtual ObjectWriterPtr getObject() = 0;
    virtual CompoundPropertyWriterPtr getParent() = 0;

    virtual ScalarPropertyWriterPtr asScalarPtr();
    virtual ArrayPropertyWriterPtr asArrayPtr();
    virtual CompoundPropertyWriterPtr asCompoundPtr();
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
