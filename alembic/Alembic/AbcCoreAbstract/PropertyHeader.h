#ifndef ALEMBIC_ABCCOREABSTRACT_PROPERTYHEADER_H
#define ALEMBIC_ABCCOREABSTRACT_PROPERTYHEADER_H

#include <Alembic/AbcCoreAbstract/DataType.h>
#include <Alembic/AbcCoreAbstract/MetaData.h>
#include <Alembic/AbcCoreAbstract/TimeSampling.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

enum PropertyType
{
    kCompoundProperty = 0,
    kScalarProperty = 1,
    kArrayProperty = 2
};

// What a property is: name, kind, metadata, and for scalars and arrays the
// data type and time sampling.
class PropertyHeader
{
public:
    // Starts as a scalar of unknown POD, extent 1 and null time sampling, to be completed through
    // the setters.
    PropertyHeader() : m_propertyType(kScalarProperty) {}
    // Makes a compound, leaving the data type unknown and the time sampling null.
    PropertyHeader(const std::string &name, const MetaData &md)
        : m_name(name), m_propertyType(kCompoundProperty), m_metaData(md) {}
    PropertyHeader(const std::string &name, PropertyType ptype, const MetaData &md,
                   const DataType &dtype, const TimeSamplingPtr &tsamp)
        : m_name(name), m_propertyType(ptype), m_metaData(md), m_dataType(dtype), m_timeSampling(tsamp) {}

    const std::string &getName() const { return m_name; }
    void setName(std::string n) { m_name = std::move(n); }

    PropertyType getPropertyType() const { return m_propertyType; }
    // Changes the kind alone; a data type or time sampling set earlier stays in place.
    void setPropertyType(PropertyType t) { m_propertyType = t; }
    bool isScalar() const { return m_propertyType == kScalarProperty; }
    bool isArray() const { return m_propertyType == kArrayProperty; }
    bool isCompound() const { return m_propertyType == kCompoundProperty; }
    bool isSimple() const { return !isCompound(); }

    const MetaData &getMetaData() const { return m_metaData; }
    MetaData &getMetaData() { return m_metaData; }
    void setMetaData(MetaData md) { m_metaData = std::move(md); }

    const DataType &getDataType() const { return m_dataType; }
    void setDataType(const DataType &dt) { m_dataType = dt; }

    // Null for a compound built by the two-argument constructor, so check the kind before
    // dereferencing.
    const TimeSamplingPtr &getTimeSampling() const { return m_timeSampling; }
    void setTimeSampling(const TimeSamplingPtr &ts) { m_timeSampling = ts; }

private:
    std::string m_name;
    PropertyType m_propertyType;
    MetaData m_metaData;
    DataType m_dataType;
    // Copies of a header point to the same time sampling rather than duplicating it.
    TimeSamplingPtr m_timeSampling;
};

typedef Util::shared_ptr<PropertyHeader> PropertyHeaderPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
