#ifndef ALEMBIC_OGAWA_IGROUP_H
#define ALEMBIC_OGAWA_IGROUP_H

#include <Alembic/Ogawa/IData.h>

namespace Alembic {
namespace Ogawa {
inline namespace ALEMBIC_VERSION_NS {

class IGroup;
typedef shared_ptr<IGroup> IGroupPtr;

// A group of an Ogawa file: an ordered list of child groups and data. A
// group knows the groups it was reached through, so a reference back to one
// of them (a cycle) is not followed.
class IGroup
{
public:
    // An empty group.
    IGroup() : m_pos(0) {}
    // Throws when the group's child list does not lie inside the file.
    IGroup(const IStreamsPtr &streams, uint64_t pos, const shared_ptr<const IGroup> &parent);

    size_t getNumChildren() const { return m_children.size(); }
    uint64_t getPos() const { return m_pos; }

    bool isChildGroup(size_t i) const { return i < m_children.size() && !isDataRef(m_children[i]); }
    bool isChildData(size_t i) const { return i < m_children.size() && isDataRef(m_children[i]); }
    bool isEmptyChildGroup(size_t i) const { return i < m_children.size() && m_children[i] == EMPTY_GROUP; }
    bool isEmptyChildData(size_t i) const { return i < m_children.size() && m_children[i] == EMPTY_DATA; }
    uint64_t getChildRef(size_t i) const { return i < m_children.size() ? m_children[i] : EMPTY_GROUP; }

    // Null when child i is not a group, or refers back into the header or
    // to a group it was reached through. Throws for damaged groups.
    IGroupPtr getGroup(size_t i, const IGroupPtr &self) const;
    // Null when child i is not data. Throws for damaged data.
    IDataPtr getData(size_t i) const;
    // The same without an allocation: false when child i is not data.
    bool getData(size_t i, IData &out) const;

    const IStreamsPtr &getStreams() const { return m_streams; }

private:
    // Child references: a few held in place, more on the heap.
    class ChildRefs
    {
    public:
        size_t size() const { return m_size; }
        uint64_t operator[](size_t i) const { return data()[i]; }
        uint64_t *resize(size_t n)
        {
            m_size = n;
            if (n > kInline) { m_heap.reset(new uint64_t[n]); }
            return data();
        }

    private:
        static const size_t kInline = 8;
        uint64_t *data() { return m_heap ? m_heap.get() : m_inline; }
        const uint64_t *data() const { return m_heap ? m_heap.get() : m_inline; }

        uint64_t m_inline[kInline];
        std::unique_ptr<uint64_t[]> m_heap;
        size_t m_size = 0;
    };

    bool onPath(uint64_t pos) const;

    IStreamsPtr m_streams;
    uint64_t m_pos;
    ChildRefs m_children;
    shared_ptr<const IGroup> m_parent;
    size_t m_depth = 0;
};

} // namespace ALEMBIC_VERSION_NS
} // namespace Ogawa
} // namespace Alembic

#endif
