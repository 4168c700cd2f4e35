#ifndef ALEMBIC_ABCCOREOGAWA_OWDATA_H
#define ALEMBIC_ABCCOREOGAWA_OWDATA_H

#include <Alembic/AbcCoreOgawa/CpwData.h>

namespace Alembic {
namespace AbcCoreOgawa {
inline namespace ALEMBIC_VERSION_NS {

class AwImpl;

// What an object being written collects until it closes: its children's
// headers, groups and hashes, and its top compound.
class OwData : private noncopyable
{
public:
    explicit OwData(AbcA::ObjectHeaderPtr header);

    const AbcA::ObjectHeader &getHeader() const { return *m_header; }
    CpwData &getTopCompound() { return m_topCompound; }

    size_t getNumChildren() const { return m_children.size(); }
    const AbcA::ObjectHeader &getChildHeader(size_t i) const;
    const AbcA::ObjectHeader *getChildHeader(const std::string &name) const;
    AbcA::ObjectWriterPtr getChildWriter(const std::string &name) const;

    // Reserves a child; throws for invalid or duplicate names.
    size_t addChild(AbcA::ObjectHeaderPtr header);
    void setChildWriter(size_t i, const AbcA::ObjectWriterPtr &w) { m_children[i].writer = w; }
    void setChildWritten(size_t i, uint64_t groupRef, const Digest &hash);

    weak_ptr<AbcA::CompoundPropertyWriter> &topCompoundWriter() { return m_topWriter; }

    // Writes the child-headers block, the top compound and the object's
    // group; returns the group reference and the object's hash.
    uint64_t write(AwImpl &archive, Digest &objectHash);

private:
    struct Child
    {
        AbcA::ObjectHeaderPtr header;
        uint64_t groupRef = Ogawa::EMPTY_GROUP;
        Digest hash;
        weak_ptr<AbcA::ObjectWriter> writer;
    };

    AbcA::ObjectHeaderPtr m_header;
    CpwData m_topCompound;
    std::vector<Child> m_children;
    std::map<std::string, size_t> m_index;
    weak_ptr<AbcA::CompoundPropertyWriter> m_topWriter;
};

typedef shared_ptr<OwData> OwDataPtr;

// Object and property names: non-empty, no '/'.
void ValidateName(const std::string &name, const char *what);

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcCoreOgawa
} // namespace Alembic

#endif
