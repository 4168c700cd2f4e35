#ifndef ALEMBIC_ABCCOREABSTRACT_COMPOUNDPROPERTYREADER_H
#define ALEMBIC_ABCCOREABSTRACT_COMPOUNDPROPERTYREADER_H

#include <Alembic/AbcCoreAbstract/BasePropertyReader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// A compound property being read: a list of named sub-properties.
class CompoundPropertyReader : public BasePropertyReader
{
public:
    ~CompoundPropertyReader() override {}

    virtual size_t getNumProperties() = 0;
    // Throws for an index out of range.
    virtual const PropertyHeader &getPropertyHeader(size_t i) = 0;
    // Null when there is no property of that name.
    virtual const PropertyHeader *getPropertyHeader(const std::string &name) = 0;

    // Null when there is no property of that name; throw when it is of another kind.
    virtual ScalarPropertyReaderPtr getScalarProperty(const std::string &name) = 0;
    virtual ArrayPropertyReaderPtr getArrayProperty(const std::string &name) = 0;
    virtual CompoundPropertyReaderPtr getCompoundProperty(const std::string &name) = 0;

    // By position; throws when out of range.
    virtual ScalarPropertyReaderPtr getScalarProperty(size_t i);
    virtual ArrayPropertyReaderPtr getArrayProperty(size_t i);
    virtual CompoundPropertyReaderPtr getCompoundProperty(size_t i);
    virtual BasePropertyReaderPtr getProperty(const std::string &name);
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
