#include <Alembic/AbcCoreAbstract/ArrayPropertyReader.h>
#include <Alembic/AbcCoreAbstract/CompoundPropertyReader.h>
#include <Alembic/AbcCoreAbstract/ScalarPropertyReader.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// The base answers null for every kind; a concrete reader overrides the one that fits it, as
// AprImpl does with asArrayPtr.
ScalarPropertyReaderPtr BasePropertyReader::asScalarPtr() { return ScalarPropertyReaderPtr(); }
ArrayPropertyReaderPtr BasePropertyReader::asArrayPtr() { return ArrayPropertyReaderPtr(); }
CompoundPropertyReaderPtr BasePropertyReader::asCompoundPtr() { return CompoundPropertyReaderPtr(); }

ScalarPropertyReaderPtr CompoundPropertyReader::getScalarProperty(size_t i)
{
    return getScalarProperty(getPropertyHeader(i).getName());
}

ArrayPropertyReaderPtr CompoundPropertyReader::getArrayProperty(size_t i)
{
    return getArrayProperty(getPropertyHeader(i).getName());
}

CompoundPropertyReaderPtr CompoundPropertyReader::getCompoundProperty(size_t i)
{
    return getCompoundProperty(getPropertyHeader(i).getName());
}

BasePropertyReaderPtr CompoundPropertyReader::getProperty(const std::string &name)
{
    const PropertyHeader *h = getPropertyHeader(name);
    if (!h) { return BasePropertyReaderPtr(); }
    // An unknown name has already returned null; whatever is neither scalar nor array is fetched
    // as a compound.
    switch (h->getPropertyType())
    {
    case kScalarProperty: return getScalarProperty(name);
    case kArrayProperty: return getArrayProperty(name);
    default: return getCompoundProperty(name);
    }
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
