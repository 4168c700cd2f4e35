#ifndef ALEMBIC_ABC_OBASEPROPERTY_H
#define ALEMBIC_ABC_OBASEPROPERTY_H

#include <Alembic/Abc/Argument.h>
#include <Alembic/Abc/Base.h>

namespace Alembic {
namespace Abc {
inline namespace ALEMBIC_VERSION_NS {

// Only declared here, since OObject.h itself includes the property headers. Code that calls
// getObject() has to include OObject.h to get its body.
class OObject;

// What every property wrapper being written has.
template <class PROP_PTR>
class OBasePropertyT : public Base
{
public:
    typedef PROP_PTR property_ptr_type;

    OBasePropertyT() {}

    const AbcA::PropertyHeader &getHeader() const
    {
        // Stands in for the header of an empty handle, so the accessors below need no null checks
        // of their own.
        static const AbcA::PropertyHeader empty;
        return m_property ? m_property->getHeader() : empty;
    }
    const std::string &getName() const { return getHeader().getName(); }
    AbcA::PropertyType getPropertyType() const { return getHeader().getPropertyType(); }
    bool isScalar() const { return getHeader().isScalar(); }
    bool isArray() const { return getHeader().isArray(); }
    bool isCompound() const { return getHeader().isCompound(); }
    bool isSimple() const { return getHeader().isSimple(); }
    const AbcA::MetaData &getMetaData() const { return getHeader().getMetaData(); }
    const AbcA::DataType &getDataType() const { return getHeader().getDataType(); }
    AbcA::TimeSamplingPtr getTimeSampling() const { return getHeader().getTimeSampling(); }

    // Defined in OObject.h.
    OObject getObject() const;

    PROP_PTR getPtr() const { return m_property; }

    void reset()
    {
        m_property.reset();
        Base::reset();
    }
    // Also depends on the error handler, so a handle can be invalid while getPtr() still returns a
    // writer.
    bool valid() const { return Base::getErrorHandler().valid() && m_property != nullptr; }
    explicit operator bool() const { return valid(); }

protected:
    OBasePropertyT(PROP_PTR ptr, ErrorHandler::Policy policy) : Base(policy), m_property(ptr) {}

    PROP_PTR m_property;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Abc
} // namespace Alembic

#endif
