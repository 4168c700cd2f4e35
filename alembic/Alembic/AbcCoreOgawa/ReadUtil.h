#ifndef ALEMBIC_ABCCOREOGAWA_READUTIL_H
#define ALEMBIC_ABCCOREOGAWA_READUTIL_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// The whole payload of a blob (bounded by the file, which bounds the blob).
std::string ReadAll(const Ogawa::IData &data);

// The indexed metadata table (root child 5).
void ReadIndexedMetaData(const Ogawa::IDataPtr &data, std::vector<AbcA::MetaData> &out);

// The time samplings and their max sample counts (root child 4).
void ReadTimeSamplings(const Ogawa::IDataPtr &data, std::vector<AbcA::TimeSamplingPtr> &samplings,
                       std::vector<index_t> &maxSamples);

// A child-headers block: the headers of an object's children and the
// object's own property and children hashes.
void ReadObjectHeaders(const Ogawa::IData &data, const std::string &parentFullName,
                       const std::vector<AbcA::MetaData> &indexedMetaData,
                       std::vector<AbcA::ObjectHeaderPtr> &headers, Digest &propertiesHash,
                       Digest &childrenHash, bool &hasHashes);

// A property-headers block.
void ReadPropertyHeaders(const Ogawa::IData &data, const std::vector<AbcA::MetaData> &indexedMetaData,
                         const std::vector<AbcA::TimeSamplingPtr> &samplings, PropertyHeaderList &out);

// Reads one scalar sample's values into `into` (extent values of the POD).
void ReadScalarSample(const Ogawa::IData &data, const AbcA::DataType &dataType, void *into,
                      const std::string &propName);

// The dimensions of an array sample from its data and dimensions blobs.
void ReadArrayDimensions(const Ogawa::IData &data, const Ogawa::IData &dims, const AbcA::DataType &dataType,
                         Dimensions &out, const std::string &propName);

// Reads one array sample.
AbcA::ArraySamplePtr ReadArraySample(const Ogawa::IData &data, const Ogawa::IData &dims,
                                     const AbcA::DataType &dataType, const std::string &propName);

// Converts count numeric values between PODs, clamping to the target's range.
void ConvertPODs(PlainOldDataType fromPod, const void *from, PlainOldDataType toPod, void *to, size_t count);

// The stored key of a sample: byte count and digest.
bool ReadSampleKey(const Ogawa::IData &data, const AbcA::DataType &dataType, AbcA::ArraySampleKey &key);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
