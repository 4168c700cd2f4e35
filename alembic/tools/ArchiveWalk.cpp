#include "ArchiveWalk.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

namespace AlembicTools {

namespace AbcA = Alembic::AbcCoreAbstract;
using namespace Alembic::Util;

namespace {

class Walker
{
public:
    Walker(size_t maxDepth, size_t maxObjects, bool readKeys)
        : m_maxDepth(maxDepth), m_maxObjects(maxObjects), m_readKeys(readKeys) {}

    void object(const AbcA::ObjectReaderPtr &obj, size_t depth)
    {
        // A branch past either limit is dropped silently and is not counted as a failure. Depth
        // starts at 0, so a maximum of 256 admits 257 levels.
        if (depth > m_maxDepth || m_counts.objects >= m_maxObjects) { return; }
        ++m_counts.objects;
        try
        {
            // Properties and children are read under separate try blocks, so broken properties do
            // not hide the children. Compounds continue from the object's depth and share its
            // limit.
            compound(obj->getProperties(), depth);
        }
        catch (std::exception &)
        {
            ++m_counts.failures;
        }
        size_t n = 0;
        try
        {
            n = obj->getNumChildren();
        }
        catch (std::exception &)
        {
            ++m_counts.failures;
        }
        for (size_t i = 0; i < n; ++i)
        {
            try
            {
                object(obj->getChild(i), depth + 1);
            }
            catch (std::exception &)
            {
                ++m_counts.failures;
            }
        }
    }

    WalkCounts m_counts;

private:
    void compound(const AbcA::CompoundPropertyReaderPtr &cp, size_t depth)
    {
        if (depth > m_maxDepth) { return; }
        // Not guarded here: a throw reaches the caller's catch and costs one failure for the whole
        // compound.
        const size_t n = cp->getNumProperties();
        for (size_t i = 0; i < n; ++i)
        {
            ++m_counts.properties;
            try
            {
                const AbcA::PropertyHeader &h = cp->getPropertyHeader(i);
                if (h.isCompound()) { compound(cp->getCompoundProperty(i), depth + 1); }
                else if (h.isScalar()) { scalar(cp->getScalarProperty(i)); }
                else { array(cp->getArrayProperty(i)); }
            }
            catch (std::exception &)
            {
                ++m_counts.failures;
            }
        }
    }

    void scalar(const AbcA::ScalarPropertyReaderPtr &sp)
    {
        const AbcA::DataType &dt = sp->getDataType();
        std::vector<uint8_t> raw(size_t(dt.getExtent()) * 8);
        std::vector<std::string> strs(dt.getExtent());
        std::vector<std::wstring> wstrs(dt.getExtent());
        void *into = dt.getPod() == kStringPOD ? static_cast<void *>(strs.data())
                     : dt.getPod() == kWstringPOD ? static_cast<void *>(wstrs.data())
                                                  : static_cast<void *>(raw.data());
        const size_t n = sp->getNumSamples();
        for (size_t i = 0; i < n; ++i)
        {
            try
            {
                sp->getSample(AbcA::index_t(i), into);
                ++m_counts.samples;
                // The size comes from the data type, so a string adds the same amount whatever its
                // length.
                m_counts.bytes += dt.getNumBytes();
            }
            catch (std::exception &)
            {
                ++m_counts.failures;
            }
        }
    }

    void array(const AbcA::ArrayPropertyReaderPtr &ap)
    {
        const size_t n = ap->getNumSamples();
        for (size_t i = 0; i < n; ++i)
        {
            try
            {
                AbcA::ArraySamplePtr s;
                ap->getSample(AbcA::index_t(i), s);
                ++m_counts.samples;
                m_counts.bytes += s->size() * s->getDataType().getNumBytes();
                // Runs after the sample is counted, so a key that cannot be read adds a failure to
                // a sample already tallied.
                if (m_readKeys)
                {
                    AbcA::ArraySampleKey key;
                    ap->getKey(AbcA::index_t(i), key);
                }
            }
            catch (std::exception &)
            {
                ++m_counts.failures;
            }
        }
    }

    size_t m_maxDepth;
    size_t m_maxObjects;
    bool m_readKeys;
};

class HeaderWalker
{
public:
    explicit HeaderWalker(size_t maxDepth) : m_maxDepth(maxDepth) {}

    void object(const Alembic::Abc::IObject &obj, size_t depth)
    {
        if (depth > m_maxDepth) { return; }
        ++m_counts.objects;
        try
        {
            compound(obj.getProperties(), depth);
        }
        catch (std::exception &)
        {
            ++m_counts.failures;
        }
        size_t n = 0;
        try
        {
            n = obj.getNumChildren();
        }
        catch (std::exception &)
        {
            ++m_counts.failures;
        }
        for (size_t i = 0; i < n; ++i)
        {
            try
            {
                object(obj.getChild(i), depth + 1);
            }
            catch (std::exception &)
            {
                ++m_counts.failures;
            }
        }
    }

    HeaderCounts m_counts;

private:
    void compound(const Alembic::Abc::ICompoundProperty &cp, size_t depth)
    {
        if (depth > m_maxDepth) { return; }
        const size_t n = cp.getNumProperties();
        for (size_t i = 0; i < n; ++i)
        {
            ++m_counts.properties;
            try
            {
                const AbcA::PropertyHeader &h = cp.getPropertyHeader(i);
                if (h.isCompound()) { compound(Alembic::Abc::ICompoundProperty(cp, h.getName()), depth + 1); }
            }
            catch (std::exception &)
            {
                ++m_counts.failures;
            }
        }
    }

    size_t m_maxDepth;
};

} // namespace

HeaderCounts WalkHeaders(const AbcA::ArchiveReaderPtr &archive, size_t maxDepth)
{
    HeaderWalker w(maxDepth);
    try
    {
        Alembic::Abc::IArchive a(archive, Alembic::Abc::kWrapExisting, Alembic::Abc::ErrorHandler::kThrowPolicy);
        w.object(a.getTop(), 0);
    }
    catch (std::exception &)
    {
        ++w.m_counts.failures;
    }
    return w.m_counts;
}

WalkCounts ReadEverything(const AbcA::ArchiveReaderPtr &archive, size_t maxDepth, size_t maxObjects, bool readKeys)
{
    Walker w(maxDepth, maxObjects, readKeys);
    try
    {
        w.object(archive->getTop(), 0);
    }
    catch (std::exception &)
    {
        ++w.m_counts.failures;
    }
    return w.m_counts;
}

WalkCounts ReadEverything(const std::string &fileName, size_t numStreams, bool readKeys)
{
    AbcA::ArchiveReaderPtr archive;
    try
    {
        archive = Alembic::AbcCoreOgawa::ReadArchive(numStreams)(fileName);
    }
    catch (std::exception &)
    {
        // An archive that cannot be opened gives one failure and no walk.
        WalkCounts c;
        c.failures = 1;
        return c;
    }
    return ReadEverything(archive, 256, 100000, readKeys);
}

} // namespace AlembicTools
