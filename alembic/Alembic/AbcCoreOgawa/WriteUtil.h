#ifndef ALEMBIC_ABCCOREOGAWA_WRITEUTIL_H
#define ALEMBIC_ABCCOREOGAWA_WRITEUTIL_H

#include <Alembic/AbcCoreOgawa/Foundation.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

// The archive-wide table of short metadata strings (indices 1..254).
class MetaDataMap
{
public:
    // The index to store for this metadata: 0 empty, 1..254 a table entry,
    // 255 inline.
    uint8_t indexFor(const std::string &serialized);
    // The table as stored: a length byte and the text, per entry.
    std::string serialize() const;

private:
    std::vector<std::string> m_entries;
    std::map<std::string, uint8_t> m_index;
};

// What a closed scalar or array property tells its compound's headers block.
struct PropertyRecord
{
    AbcA::PropertyHeaderPtr header;
    uint32_t timeSamplingIndex = 0;
    uint32_t numSamples = 0;
    uint32_t firstChangedIndex = 0;
    uint32_t lastChangedIndex = 0;
    bool isScalarLike = true;
    bool isHomogenous = true;
    uint64_t groupRef = Ogawa::EMPTY_GROUP;
    Digest hash;
};
typedef shared_ptr<PropertyRecord> PropertyRecordPtr;

// Appends one property header record (the info word and its hinted fields).
void WritePropertyHeader(std::string &out, const PropertyRecord &rec, MetaDataMap &table);

// Appends one child object header (name, metadata index, inline metadata).
void WriteObjectHeader(std::string &out, const AbcA::ObjectHeader &header, MetaDataMap &table);

// Hashing helpers.
void SpookyOf(const std::string &message, Digest &out);
void HashCombine(Digest &running, const Digest &next);

// The header bytes that start a scalar or array property's hash.
std::string PropertyHashHeader(const PropertyRecord &rec);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
