#ifndef ALEMBIC_ABCCOREABSTRACT_COMPOUNDPROPERTYWRITER_H
#define ALEMBIC_ABCCOREABSTRACT_COMPOUNDPROPERTYWRITER_H

#include <Alembic/AbcCoreAbstract/BasePropertyWriter.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// A compound property being written.
class CompoundPropertyWriter : public BasePropertyWriter
{
public:
    ~CompoundPropertyWriter() override {}

    virtual size_t getNumProperties() = 0;
    virtual const PropertyHeader &getPropertyHeader(size_t i) = 0;
    virtual const PropertyHeader *getPropertyHeader(const std::string &name) = 0;
    // The sub-property still being written under that name, or null.
    virtual BasePropertyWriterPtr getProperty(const std::string &name) = 0;

    // Throw for invalid or duplicate names, extent 0, unknown PODs or time samplings.
    virtual ScalarPropertyWriterPtr createScalarProperty(const std::string &name, const MetaData &md,
                                                         const DataType &dtype, uint32_t timeSamplingIndex) = 0;
    virtual ArrayPropertyWriterPtr createArrayProperty(const std::string &name, const MetaData &md,
                                                       const DataType &dtype, uint32_t timeSamplingIndex) = 0;
    virtual CompoundPropertyWriterPtr createCompoundProperty(const std::string &name, const MetaData &md) = 0;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
