// Damaged, truncated and hostile archives: the reader reports errors and
// never reads outside the file, loops or crashes.
#include "TestPaths.h"

#include "ArchiveWalk.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreFactory/All.h>
#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/Ogawa/All.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <sstream>

using namespace Alembic::Abc;
namespace Ogawa = Alembic::Ogawa;
namespace fs = std::filesystem;
using AlembicTools::ReadEverything;
using AlembicTools::WalkCounts;

namespace {

// Binary mode keeps bytes and offsets exact. A file that cannot be opened gives an empty string.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Replaces whatever an earlier variant left at the path. The stream closes on return, so the bytes
// are in the file before a reader opens it.
void writeFile(const std::string &path, const std::string &bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

// Overwrites sizeof(T) bytes in place, so the length and all other offsets stay as they were. A
// failed ASSERT leaves only this function; the test is marked failed but its caller goes on.
template <class T>
void poke(std::string &bytes, uint64_t pos, T v)
{
    ASSERT_LE(pos + sizeof(T), bytes.size());
    std::memcpy(&bytes[size_t(pos)], &v, sizeof(T));
}

// A small archive with an object tree, a scalar string, a rank-2 array and
// an array of points.
std::string writeFixture(const std::string &name)
{
    // The archive and its objects are destroyed on return, which completes the file before the
    // caller uses the path.
    const std::string path = TempPath(name);
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OObject a(archive.getTop(), "a");
    OObject b(a, "b");
    OObject c(archive.getTop(), "c");
    OStringProperty s(b.getProperties(), "label");
    // A later case finds this value by searching the raw file for its bytes, so the text must not
    // occur elsewhere in the fixture.
    s.set("MARKab");
    OFloatArrayProperty grid(b.getProperties(), "grid");
    const std::vector<float> values = {1, 2, 3, 4, 5, 6};
    Dimensions dims;
    // The rank comes first because operator[] does not add axes. The extents 2 and 3 match the six
    // values above.
    dims.setRank(2);
    dims[0] = 2;
    dims[1] = 3;
    grid.set(FloatArraySample(values.data(), dims));
    OP3fArrayProperty p(b.getProperties(), "P");
    // Four points of 12 bytes make 48 bytes of data, a size the ragged-blob case relies on.
    std::vector<V3f> pts(4, V3f(1, 2, 3));
    p.set(P3fArraySample(pts));
    return path;
}

// Byte positions inside the fixture file. locate() fills them from the undamaged file, and the
// patches overwrite what is stored there.
struct FixtureLayout
{
    uint64_t topGroup = 0;     // the top object's group
    uint64_t aGroup = 0;       // /a's group
    uint64_t aChildSlot = 0;   // where /a's group refers to /a/b
    uint64_t cSlot = 0;        // where the top object's group refers to /c
    uint64_t bCompoundSlot = 0; // where /a/b's group refers to its properties
    uint64_t pSlot = 0;        // where /a/b's compound refers to the group of "P"
    uint64_t pDataRef = 0;     // the data blob of P's sample
};

// Walks the undamaged file group by group with the low-level reader and notes where the references
// are stored. The child indices follow the order in which writeFixture() creates things, so a
// change there has to be matched here.
FixtureLayout locate(const std::string &path)
{
    FixtureLayout l;
    Ogawa::IArchive ar(path);
    Ogawa::IGroupPtr root = ar.getGroup();
    Ogawa::IGroupPtr top = root->getGroup(2, root);
    l.topGroup = top->getPos();
    Ogawa::IGroupPtr a = top->getGroup(1, top);
    l.aGroup = a->getPos();
    // A group starts with an 8-byte count followed by 8-byte child references, so child i is
    // stored at the group's position + 8 + 8 * i. For /c, i is 2: a group at 1000 would give 1024.
    // Child 0 holds the object's properties and child 1 is /a.
    l.cSlot = top->getPos() + 8 + 8 * 2;
    l.aChildSlot = a->getPos() + 8 + 8 * 1;
    Ogawa::IGroupPtr b = a->getGroup(1, a);
    l.bCompoundSlot = b->getPos() + 8;
    Ogawa::IGroupPtr props = b->getGroup(0, b);
    // "label" and "grid" were created before "P", which makes it the third child.
    l.pSlot = props->getPos() + 8 + 8 * 2;
    Ogawa::IGroupPtr p = props->getGroup(2, props);
    l.pDataRef = Ogawa::refPosition(p->getChildRef(0));
    return l;
}

// Reaches /a/b from the top, so a damaged reference on the way makes this call throw, which
// several cases below rely on.
AbcA::ObjectReaderPtr objectB(const AbcA::ArchiveReaderPtr &ar)
{
    return ar->getTop()->getChild("a")->getChild("b");
}

} // namespace

// Every shared archive, truncated at a spread of lengths and with bytes
// flipped at fixed pseudo-random places, is read through completely.
TEST(DamagedArchives, TruncatedAndBitFlippedSharedArchivesReadWithoutHarm)
{
    std::vector<std::string> files;
    for (const auto &e : fs::directory_iterator(SharedAbc("")))
    {
        if (e.path().extension() == ".abc") { files.push_back(e.path().string()); }
    }
    // Directory order is unspecified. Sorting gives each file the same share of the random
    // sequence on every run, so a failure can be repeated.
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    const std::string variant = TempPath("damaged_variant.abc");
    // The seed is fixed and not zero: the xorshift steps below would turn a zero state into zero
    // forever.
    uint64_t rng = 0x9E3779B97F4A7C15ULL;
    auto next = [&rng]() {
        rng ^= rng << 13;
        rng ^= rng >> 7;
        rng ^= rng << 17;
        return rng;
    };
    for (const std::string &file : files)
    {
        const std::string original = readFile(file);
        // A .listing file beside the archive marks it as one that must read without failures.
        // Archives without one are damaged and read too, but with no expected failure count.
        const bool readable = fs::exists(file + ".listing");
        if (readable) { EXPECT_EQ(ReadEverything(file).failures, 0u) << file; }
        // With n = 0 the span below would be 0 and the modulo would divide by zero.
        if (original.empty()) { continue; }

        const size_t n = original.size();
        const size_t cuts[] = {0, 5, 15, 16, 17, 64, n / 5, n / 3, n / 2, (2 * n) / 3, n - 100, n - 9, n - 1};
        for (size_t cut : cuts)
        {
            // Also drops cuts that wrapped around: for a 50-byte file, n - 100 becomes a huge
            // unsigned number.
            if (cut >= n) { continue; }
            writeFile(variant, original.substr(0, cut));
            const WalkCounts c = ReadEverything(variant);
            // The root group sits at the end: a cut file cannot open.
            if (readable) { EXPECT_GT(c.failures, 0u) << file << " cut at " << cut; }
        }
        for (int v = 0; v < 24; ++v)
        {
            std::string damaged = original;
            // Half the variants hit the end, where groups and headers live.
            const size_t span = (v % 2) ? std::min<size_t>(n, 2048) : n;
            // Flips one bit in each of three places. With n = 10000 and a span of 2048, the
            // positions run from 7952 to 9999.
            for (int k = 0; k < 3; ++k)
            {
                const size_t pos = n - span + size_t(next() % span);
                damaged[pos] = char(uint8_t(damaged[pos]) ^ uint8_t(1u << (next() % 8)));
            }
            writeFile(variant, damaged);
            // The result is not checked, because flips may hit plain sample values or cancel each
            // other out. The test is that the read ends without a crash.
            ReadEverything(variant, 2);
        }
    }
}

TEST(DamagedArchives, OpenTimeDamageMakesTheFactoryReturnAnInvalidArchive)
{
    const std::string good = readFile(writeFixture("damage_fixture_open.abc"));
    struct Case
    {
        const char *name;
        size_t pos;
        uint8_t value;
        const char *message;
    };
    // Each case replaces one byte near the start of the file. Byte 15 is the high end of the root
    // group's position, so 0x7f there moves the root far past the end of the file.
    const Case cases[] = {
        {"not frozen", 5, 0x00, "not cleanly closed"},
        {"version 2", 7, 0x02, "Unsupported Ogawa version"},
        {"bad magic", 0, 'X', "Not an Ogawa file"},
        {"root past the end", 15, 0x7f, "outside"},
        {"archive version 1", 24, 0x01, "Unsupported file version"},
    };
    const std::string path = TempPath("damaged_open.abc");
    for (const Case &c : cases)
    {
        // A fresh copy for each case, so that damage does not add up.
        std::string bytes = good;
        bytes[c.pos] = char(c.value);
        writeFile(path, bytes);
        Alembic::AbcCoreFactory::IFactory factory;
        Alembic::AbcCoreFactory::IFactory::CoreType type;
        // The factory does not throw on these files: it returns an invalid archive, sets the type
        // to unknown and keeps the reason for getLastError().
        IArchive archive = factory.getArchive(path, type);
        EXPECT_FALSE(archive.valid()) << c.name;
        EXPECT_EQ(type, Alembic::AbcCoreFactory::IFactory::kUnknown) << c.name;
        EXPECT_NE(factory.getLastError().find(c.message), std::string::npos)
            << c.name << ": " << factory.getLastError();
    }

    // An HDF5 signature followed by zeros. The type is still reported as kHDF5 although no valid
    // archive comes back, so callers can tell this case from unknown data.
    writeFile(path, std::string("\x89HDF\r\n\x1a\n", 8) + std::string(100, '\0'));
    Alembic::AbcCoreFactory::IFactory factory;
    Alembic::AbcCoreFactory::IFactory::CoreType type;
    EXPECT_FALSE(factory.getArchive(path, type).valid());
    EXPECT_EQ(type, Alembic::AbcCoreFactory::IFactory::kHDF5);
}

// Each fixture breaks one structure; reading it throws the library's
// exception (and leaves the rest of the archive readable).
TEST(DamagedArchives, StructuralDamageIsReportedWhereItIsMet)
{
    const std::string fixture = writeFixture("damage_fixture_structure.abc");
    const std::string good = readFile(fixture);
    // Measured once on the undamaged file. The positions hold for every copy because the patches
    // overwrite bytes without inserting or removing them.
    const FixtureLayout l = locate(fixture);
    const std::string path = TempPath("damaged_structure.abc");
    typedef std::function<void(std::string &)> Patch;
    typedef std::function<void(const AbcA::ArchiveReaderPtr &)> Read;
    struct Case
    {
        const char *name;
        Patch patch;
        Read read;
    };
    // Each patch breaks one reference, size or value, and the read beside it is a short path that
    // must run into the damage. Opening the archive comes before that read and has to succeed.
    const Case cases[] = {
        {"child object refers to an ancestor", [&](std::string &f) { poke<uint64_t>(f, l.aChildSlot, l.topGroup); },
         [](const AbcA::ArchiveReaderPtr &ar) { objectB(ar); }},
        {"child object refers to its parent", [&](std::string &f) { poke<uint64_t>(f, l.aChildSlot, l.aGroup); },
         [](const AbcA::ArchiveReaderPtr &ar) { objectB(ar); }},
        {"two objects share one group", [&](std::string &f) { poke<uint64_t>(f, l.cSlot, l.aGroup); },
         [](const AbcA::ArchiveReaderPtr &ar) {
             // The shared group can only be noticed once both objects are opened, so the read asks
             // for /a and then for /c, whose reference now leads to /a's group.
             ar->getTop()->getChild("a");
             ar->getTop()->getChild("c");
         }},
        {"properties refer into the header", [&](std::string &f) { poke<uint64_t>(f, l.bCompoundSlot, 4); },
         [](const AbcA::ArchiveReaderPtr &ar) { objectB(ar)->getProperties(); }},
        {"array group missing its samples", [&](std::string &f) { poke<uint64_t>(f, l.pSlot, 0); },
         [](const AbcA::ArchiveReaderPtr &ar) {
             // The reference to P's group was set to 0, so the property is still listed but has no
             // stored samples behind it.
             AbcA::ArraySamplePtr s;
             objectB(ar)->getProperties()->getArrayProperty("P")->getSample(0, s);
         }},
        {"sample blob larger than the file", [&](std::string &f) { poke<uint64_t>(f, l.pDataRef, 1ULL << 40); },
         [](const AbcA::ArchiveReaderPtr &ar) {
             // The blob now claims 2^40 bytes, far more than the fixture holds.
             AbcA::ArraySamplePtr s;
             objectB(ar)->getProperties()->getArrayProperty("P")->getSample(0, s);
         }},
        {"sample blob of a ragged size", [&](std::string &f) { poke<uint64_t>(f, l.pDataRef, 16 + 12 * 4 - 1); },
         [](const AbcA::ArchiveReaderPtr &ar) {
             // The size was set to 63. After the first 16 bytes that leaves 47, which is not a
             // whole number of 12-byte points.
             AbcA::ArraySamplePtr s;
             objectB(ar)->getProperties()->getArrayProperty("P")->getSample(0, s);
         }},
        {"more strings than values",
         [&](std::string &f) {
             const size_t at = f.find("MARKab");
             ASSERT_NE(at, std::string::npos);
             // Turns "MARKab" into "MARK", a zero byte and "b". The zero ends a string, so the
             // data now holds two strings for a property with one value.
             f[at + 4] = '\0';
         },
         [](const AbcA::ArchiveReaderPtr &ar) {
             std::string v;
             objectB(ar)->getProperties()->getScalarProperty("label")->getSample(0, &v);
         }},
        {"dimensions smaller than the data",
         [&](std::string &f) {
             // The extents are found by their raw bytes, two 64-bit numbers in a row. The patch
             // changes 2 x 3 into 2 x 2, which describes four values while six are stored.
             const uint64_t dims[2] = {2, 3};
             const size_t at = f.find(std::string(reinterpret_cast<const char *>(dims), 16));
             ASSERT_NE(at, std::string::npos);
             poke<uint64_t>(f, at + 8, 2);
         },
         [](const AbcA::ArchiveReaderPtr &ar) {
             AbcA::ArraySamplePtr s;
             objectB(ar)->getProperties()->getArrayProperty("grid")->getSample(0, s);
         }},
        {"dimensions whose product overflows",
         [&](std::string &f) {
             const uint64_t dims[2] = {2, 3};
             const size_t at = f.find(std::string(reinterpret_cast<const char *>(dims), 16));
             ASSERT_NE(at, std::string::npos);
             // 2^62 * 8 is 2^65, which wraps to 0 in 64 bits, so a plain product would make this
             // huge shape look empty.
             poke<uint64_t>(f, at, 1ULL << 62);
             poke<uint64_t>(f, at + 8, 8);
         },
         [](const AbcA::ArchiveReaderPtr &ar) {
             AbcA::ArraySamplePtr s;
             objectB(ar)->getProperties()->getArrayProperty("grid")->getSample(0, s);
         }},
    };
    for (const Case &c : cases)
    {
        std::string bytes = good;
        c.patch(bytes);
        writeFile(path, bytes);
        // Outside EXPECT_THROW, so an exception on opening would fail the test: these kinds of
        // damage must show only when the broken part is read.
        AbcA::ArchiveReaderPtr ar = Alembic::AbcCoreOgawa::ReadArchive()(path);
        EXPECT_THROW(c.read(ar), Alembic::Util::Exception) << c.name;
        // The walk reads everything else and counts the damage.
        const WalkCounts w = ReadEverything(ar);
        // The walk uses the same reader that has just thrown, so it also shows that an error
        // leaves the reader usable. At least two objects must still be reached.
        EXPECT_GT(w.failures, 0u) << c.name;
        EXPECT_GE(w.objects, 2u) << c.name;
    }
}

// Instances whose sources are missing or point at each other stay plain
// objects instead of looping.
TEST(DamagedArchives, CyclicAndDanglingInstancesDoNotLoop)
{
    const std::string path = TempPath("instance_cycle.abc");
    {
        // The inner scope closes the archive before it is opened for reading below.
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        AbcA::MetaData md;
        // The metadata entry marks an object as an instance, and its .instanceSource property
        // names the object it stands for.
        md.set("isInstance", "1");
        OObject x(archive.getTop(), "x", md);
        OObject y(archive.getTop(), "y", md);
        OObject z(archive.getTop(), "z", md);
        // x and y name each other, and z names a path that does not exist, so none of the three
        // leads to a real object.
        OStringProperty(x.getProperties(), ".instanceSource").set("/y");
        OStringProperty(y.getProperties(), ".instanceSource").set("/x");
        OStringProperty(z.getProperties(), ".instanceSource").set("/nowhere/at/all");
        // An instance of its own ancestor, and two that contain each other.
        OObject p(archive.getTop(), "p");
        OObject self(p, "self", md);
        // The source is the instance's own parent, so expanding it would put /p inside itself
        // without end.
        OStringProperty(self.getProperties(), ".instanceSource").set("/p");
        OObject m(archive.getTop(), "m");
        OObject n(archive.getTop(), "n");
        OObject toN(m, "toN", md);
        OObject toM(n, "toM", md);
        // Each of the two is harmless alone. Together, m shows n's children and n shows m's, so
        // full expansion would give /m/toN/toM/toN and so on.
        OStringProperty(toN.getProperties(), ".instanceSource").set("/n");
        OStringProperty(toM.getProperties(), ".instanceSource").set("/m");
    }
    IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), path);
    for (const char *name : {"x", "y", "z"})
    {
        IObject o(archive.getTop(), name);
        ASSERT_TRUE(o.valid()) << name;
        // An unresolved instance is presented as an ordinary object: it keeps its own path, and
        // its source property stays visible.
        EXPECT_FALSE(o.isInstanceRoot()) << name;
        EXPECT_EQ(o.getFullName(), std::string("/") + name);
        EXPECT_TRUE(o.getProperties().getPropertyHeader(".instanceSource") != nullptr) << name;
    }
    EXPECT_FALSE(IObject(IObject(archive.getTop(), "p"), "self").isInstanceRoot());

    // Walking the presented hierarchy ends.
    std::function<size_t(const IObject &, int)> count = [&](const IObject &o, int depth) -> size_t {
        // Ends a runaway descent with a total large enough to fail the check below, instead of
        // exhausting the stack.
        if (depth > 50) { return 1000000; }
        size_t total = 1;
        for (size_t i = 0; i < o.getNumChildren(); ++i) { total += count(o.getChild(i), depth + 1); }
        return total;
    };
    // Ten objects were written, counting the top. The limit leaves room for children shown again
    // below a resolved instance, but not for a loop.
    EXPECT_LT(count(archive.getTop(), 0), 30u);
    IObject toN(IObject(archive.getTop(), "m"), "toN");
    // The first step from m into n resolves. toM is then listed under the path it was reached by,
    // /m/toN/toM, and not under its written path /n/toM.
    EXPECT_TRUE(toN.isInstanceRoot());
    EXPECT_EQ(toN.getChild("toM").getFullName(), "/m/toN/toM");
}

// A group belongs to the one place it is first reached from. Reaching it
// again from there finds the headers parsed the first time (or parses them
// again once nothing holds them), however often; reaching it from a second
// place is damage, whichever place comes first.
TEST(DamagedArchives, GroupsReachedFromTwoPlacesAreRefusedAndRevisitsAreNot)
{
    const std::string path = TempPath("shared_compounds.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        OObject o(archive.getTop(), "o");
        OCompoundProperty c1(o.getProperties(), "c1");
        OCompoundProperty c2(o.getProperties(), "c2");
        OInt32Property(c1, "v1").set(1);
        OInt32Property(c2, "v2").set(2);
    }
    {
        AbcA::ArchiveReaderPtr ar = Alembic::AbcCoreOgawa::ReadArchive()(path);
        AbcA::ObjectReaderPtr byName = ar->getTop()->getChild("o");
        const AbcA::PropertyHeader *first = &byName->getProperties()->getCompoundProperty("c1")->getPropertyHeader(0);
        for (int i = 0; i < 1000; ++i)
        {
            AbcA::ObjectReaderPtr byIndex = ar->getTop()->getChild(0);
            ASSERT_EQ(&byIndex->getProperties()->getCompoundProperty(0)->getPropertyHeader(0), first);
        }
        byName.reset();
        for (int i = 0; i < 3; ++i)
        {
            EXPECT_EQ(ar->getTop()->getChild("o")->getProperties()->getCompoundProperty("c1")->getPropertyHeader(0)
                          .getName(),
                      "v1");
        }
    }

    std::string bytes = readFile(path);
    uint64_t c1Group = 0, c2Slot = 0;
    {
        Ogawa::IArchive ogawa(path);
        Ogawa::IGroupPtr root = ogawa.getGroup();
        Ogawa::IGroupPtr top = root->getGroup(2, root);
        Ogawa::IGroupPtr o = top->getGroup(1, top);
        Ogawa::IGroupPtr props = o->getGroup(0, o);
        c1Group = props->getGroup(0, props)->getPos();
        c2Slot = props->getPos() + 8 + 8 * 1;
    }
    poke<uint64_t>(bytes, c2Slot, c1Group);
    const std::string damaged = TempPath("shared_compounds_damaged.abc");
    writeFile(damaged, bytes);
    for (const char *firstName : {"c1", "c2"})
    {
        const std::string secondName = std::string(firstName) == "c1" ? "c2" : "c1";
        AbcA::ArchiveReaderPtr ar = Alembic::AbcCoreOgawa::ReadArchive()(damaged);
        AbcA::CompoundPropertyReaderPtr props = ar->getTop()->getChild("o")->getProperties();
        EXPECT_NO_THROW(props->getCompoundProperty(firstName)) << firstName;
        EXPECT_NO_THROW(props->getCompoundProperty(firstName)) << firstName << ", again";
        try
        {
            props->getCompoundProperty(secondName);
            ADD_FAILURE() << secondName << " after " << firstName << " was read";
        }
        catch (Alembic::Util::Exception &e)
        {
            EXPECT_NE(std::string(e.what()).find("compound property " + secondName + " of /o"), std::string::npos)
                << e.what();
        }
    }
}

// Children and properties are found by name among a few and among many;
// a name stored twice in one object or compound is refused.
TEST(DamagedArchives, NamesAreFoundAmongFewAndManyAndRefusedTwice)
{
    for (int n : {3, 40})
    {
        SCOPED_TRACE(n);
        const std::string path = TempPath("names_" + std::to_string(n) + ".abc");
        {
            OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
            OObject parent(archive.getTop(), "parent");
            for (int i = n - 1; i >= 0; --i)
            {
                char name[16];
                std::snprintf(name, sizeof name, "obj%02d", i);
                OObject(parent, name);
                std::snprintf(name, sizeof name, "prop%02d", i);
                OInt32Property(parent.getProperties(), name).set(i);
            }
        }
        {
            AbcA::ArchiveReaderPtr ar = Alembic::AbcCoreOgawa::ReadArchive()(path);
            AbcA::ObjectReaderPtr parent = ar->getTop()->getChild("parent");
            AbcA::CompoundPropertyReaderPtr props = parent->getProperties();
            ASSERT_EQ(parent->getNumChildren(), size_t(n));
            for (int i = 0; i < n; ++i)
            {
                char name[16];
                std::snprintf(name, sizeof name, "obj%02d", i);
                const AbcA::ObjectHeader *h = parent->getChildHeader(name);
                ASSERT_TRUE(h != nullptr) << name;
                EXPECT_EQ(h->getName(), name);
                EXPECT_EQ(&parent->getChildHeader(size_t(n - 1 - i)), h) << name;
                std::snprintf(name, sizeof name, "prop%02d", i);
                ASSERT_TRUE(props->getPropertyHeader(name) != nullptr) << name;
                EXPECT_EQ(props->getPropertyHeader(name), &props->getPropertyHeader(size_t(n - 1 - i))) << name;
            }
            EXPECT_TRUE(parent->getChildHeader("obj") == nullptr);
            EXPECT_TRUE(parent->getChildHeader("zzz") == nullptr);
            EXPECT_TRUE(props->getPropertyHeader("prop") == nullptr);
            EXPECT_TRUE(props->getPropertyHeader("") == nullptr);
        }
        for (const char *rename : {"obj01", "prop01"})
        {
            std::string bytes = readFile(path);
            const size_t at = bytes.find(rename);
            ASSERT_NE(at, std::string::npos);
            bytes[at + std::strlen(rename) - 1] = '0';
            const std::string damaged = TempPath("names_twice.abc");
            writeFile(damaged, bytes);
            AbcA::ArchiveReaderPtr ar = Alembic::AbcCoreOgawa::ReadArchive()(damaged);
            AbcA::ObjectReaderPtr parent = ar->getTop()->getChild("parent");
            if (rename[0] == 'o') { EXPECT_THROW(parent->getNumChildren(), Alembic::Util::Exception) << rename; }
            else { EXPECT_THROW(parent->getProperties(), Alembic::Util::Exception) << rename; }
        }
    }
}
