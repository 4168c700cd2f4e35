#ifndef ALEMBIC_ABCCOREABSTRACT_ARRAYSAMPLEKEY_H
#define ALEMBIC_ABCCOREABSTRACT_ARRAYSAMPLEKEY_H

#include <Alembic/AbcCoreAbstract/Foundation.h>

namespace Alembic {
namespace AbcCoreAbstract {
inline namespace ALEMBIC_VERSION_NS {

// Identifies an array sample's content: its byte count, POD and digest.
struct ArraySampleKey
{
    uint64_t numBytes = 0;
    PlainOldDataType origPOD = kUnknownPOD;
    PlainOldDataType readPOD = kUnknownPOD;
    Digest digest;

    bool operator==(const ArraySampleKey &o) const
    {
        return numBytes == o.numBytes && origPOD == o.origPOD && readPOD == o.readPOD && digest == o.digest;
    }
    bool operator!=(const ArraySampleKey &o) const { return !(*this == o); }
    // Compares the same four fields as equality does, in a fixed order, which lets keys serve in
    // ordered containers. The byte count decides first: a key of 12 bytes sorts before one of 16
    // whatever their digests.
    bool operator<(const ArraySampleKey &o) const
    {
        if (numBytes != o.numBytes) { return numBytes < o.numBytes; }
        if (origPOD != o.origPOD) { return origPOD < o.origPOD; }
        if (readPOD != o.readPOD) { return readPOD < o.readPOD; }
        return digest < o.digest;
    }
};

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreAbstract
} // namespace Alembic

#endif
