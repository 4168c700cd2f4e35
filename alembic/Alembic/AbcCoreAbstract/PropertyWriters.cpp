#include <Alembic/AbcCoreAbstract/ArrayPropertyWriter.h>
#include <Alembic/AbcCoreAbstract/CompoundPropertyWriter.h>
#include <Alembic/AbcCoreAbstract/ScalarPropertyWriter.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

ScalarPropertyWriterPtr BasePropertyWriter::asScalarPtr() { return ScalarPropertyWriterPtr(); }
ArrayPropertyWriterPtr BasePropertyWriter::asArrayPtr() { return ArrayPropertyWriterPtr(); }
CompoundPropertyWriterPtr BasePropertyWriter::asCompoundPtr() { return CompoundPropertyWriterPtr(); }

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic
