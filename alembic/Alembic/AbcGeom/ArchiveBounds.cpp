#include <Alembic/AbcGeom/ArchiveBounds.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

Abc::IBox3dProperty GetIArchiveBounds(const IArchive &iArchive, const Argument &iArg0)
{
    if (!iArchive.valid()) { return Abc::IBox3dProperty(); }
    ICompoundProperty props = iArchive.getTop().getProperties();
    // The header is checked before the property is built, so absent bounds never reach the
    // constructor.
    const AbcA::PropertyHeader *header = props.valid() ? props.getPropertyHeader(".childBnds") : nullptr;
    if (!header || !Abc::IBox3dProperty::matches(*header, kNoMatching)) { return Abc::IBox3dProperty(); }
    return Abc::IBox3dProperty(props, ".childBnds", iArg0);
}

Abc::OBox3dProperty CreateOArchiveBounds(const OArchive &iArchive, const Argument &iArg0)
{
    // Works on a local copy because the argument is const.
    OArchive archive = iArchive;
    return Abc::OBox3dProperty(archive.getTop().getProperties(), ".childBnds", iArg0);
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
