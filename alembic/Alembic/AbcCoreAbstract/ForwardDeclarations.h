#ifndef ALEMBIC_ABCCOREABSTRACT_FORWARDDECLARATIONS_H
#define ALEMBIC_ABCCOREABSTRACT_FORWARDDECLARATIONS_H

#include <Alembic/AbcCoreAbstract/Foundation.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

class ArchiveReader;
class ObjectReader;
class BasePropertyReader;
class CompoundPropertyReader;
class ScalarPropertyReader;
class ArrayPropertyReader;

class ArchiveWriter;
class ObjectWriter;
class BasePropertyWriter;
class CompoundPropertyWriter;
class ScalarPropertyWriter;
class ArrayPropertyWriter;

// These pointer types may be declared and returned while the class is still incomplete. Code that
// calls through one needs the header defining that class.
typedef Util::shared_ptr<ArchiveReader> ArchiveReaderPtr;
typedef Util::shared_ptr<ObjectReader> ObjectReaderPtr;
typedef Util::shared_ptr<BasePropertyReader> BasePropertyReaderPtr;
typedef Util::shared_ptr<CompoundPropertyReader> CompoundPropertyReaderPtr;
typedef Util::shared_ptr<ScalarPropertyReader> ScalarPropertyReaderPtr;
typedef Util::shared_ptr<ArrayPropertyReader> ArrayPropertyReaderPtr;

typedef Util::shared_ptr<ArchiveWriter> ArchiveWriterPtr;
typedef Util::shared_ptr<ObjectWriter> ObjectWriterPtr;
typedef Util::shared_ptr<BasePropertyWriter> BasePropertyWriterPtr;
typedef Util::shared_ptr<CompoundPropertyWriter> CompoundPropertyWriterPtr;
typedef Util::shared_ptr<ScalarPropertyWriter> ScalarPropertyWriterPtr;
typedef Util::shared_ptr<ArrayPropertyWriter> ArrayPropertyWriterPtr;

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
