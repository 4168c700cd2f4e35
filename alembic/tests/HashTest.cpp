// Sample keys, structural hashes and the byte layout of written archives.
#include "TestPaths.h"

#include <Alembic/Abc/All.h>
#include <Alembic/AbcCoreOgawa/All.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace Alembic::Abc;

namespace {

// Gives lowercase pairs parted by single spaces, high half first, so 0x3f becomes "3f". The space
// goes before every byte but the first, because results are compared as whole strings and a
// trailing space would make them differ. Zero bytes give an empty string.
std::string hex(const uint8_t *d, size_t n)
{
    static const char *digits = "0123456789abcdef";
    std::string s;
    for (size_t i = 0; i < n; ++i)
    {
        if (i) { s += ' '; }
        s += digits[d[i] >> 4];
        s += digits[d[i] & 15];
    }
    return s;
}

std::string hex(const Digest &d) { return hex(d.d, 16); }

// Hash128 takes its seeds from the two words it then overwrites with the result, so this relies on
// a default Digest being zero. The gathered hash below, started with Init(0, 0), has to agree with
// it.
Digest spooky(const std::string &m)
{
    Digest d;
    SpookyHash::Hash128(m.data(), m.size(), &d.words[0], &d.words[1]);
    return d;
}

// Binary mode keeps offsets in the string equal to offsets in the file. A file that cannot be
// opened gives an empty string, not an error.
std::string readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Copies the bytes instead of casting the pointer, because the layout has 64-bit values at offsets
// such as 28 that are not multiples of 8. Nothing is bounds-checked: the caller must know that pos
// + sizeof(T) lies within bytes.
template <class T>
T at(const std::string &bytes, size_t pos)
{
    T v;
    std::memcpy(&v, bytes.data() + pos, sizeof(T));
    return v;
}

} // namespace

TEST(Hashes, PrimitivesMatchTheirPublishedValues)
{
    // Seventeen bytes are one more than MurmurHash3's 16-byte block, so this message runs through
    // both the block loop and the tail. The other messages in the table are shorter than a block.
    std::string seventeen;
    for (int i = 0; i <= 16; ++i) { seventeen.push_back(char(i)); }
    const int32_t one = 1;
    const float v3[3] = {1, 2, 3};
    struct Case
    {
        const char *name;
        std::string message;
        const char *murmur;
    };
    // Explicit lengths keep zero bytes in the messages: "abc\0" is hashed as four bytes,
    // terminator included.
    const Case cases[] = {
        {"empty", "", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
        {"int32 1", std::string(reinterpret_cast<const char *>(&one), 4),
         "fe ca 28 af f5 a3 95 88 40 be e9 85 ee 7d e4 d3"},
        {"V3f 1,2,3", std::string(reinterpret_cast<const char *>(v3), 12),
         "57 30 49 c7 fe 2a 73 4f 94 fd 4c 58 3b 44 e7 d3"},
        {"string abc", std::string("abc\0", 4), "27 f8 df 84 38 e0 60 66 9b 96 d9 c6 49 94 5f d5"},
        {"17 bytes", seventeen, "0e c2 e7 9f 0f f4 76 5c 24 a8 da 9e 6b 02 5f c1"},
    };
    for (const Case &c : cases)
    {
        Digest d;
        MurmurHash3_x64_128(c.message.data(), c.message.size(), d);
        EXPECT_EQ(hex(d), c.murmur) << c.name;
    }
    EXPECT_EQ(hex(spooky("")), "19 09 f5 6b fc 06 27 23 c7 51 e8 b4 65 ee 72 8b");

    // The long-message path: the one-shot and the gathered forms agree and
    // differ from a neighbouring message.
    std::string longMessage(1000, 'x');
    SpookyHash h;
    h.Init(0, 0);
    // 300 bytes are three 96-byte blocks plus 12, so the second Update has to carry on from a
    // partly filled buffer.
    h.Update(longMessage.data(), 300);
    h.Update(longMessage.data() + 300, 700);
    Digest gathered;
    h.Final(gathered);
    EXPECT_EQ(hex(gathered), hex(spooky(longMessage)));
    EXPECT_NE(hex(spooky(longMessage)), hex(spooky(longMessage + "y")));

    // An array sample's digest covers its dimensions and its key.
    Digest key;
    MurmurHash3_x64_128(v3, 12, key);
    // A 1 followed by seven zeros is the little-endian 64-bit dimension of an array with one
    // element, the V3f whose 12 bytes gave key. The message is 8 + 16 = 24 bytes.
    std::string dimsAndKey(8, '\0');
    dimsAndKey[0] = 1;
    dimsAndKey.append(reinterpret_cast<const char *>(key.d), 16);
    EXPECT_EQ(hex(spooky(dimsAndKey)), "0f 1e 81 56 64 95 12 73 7c c4 01 0e b8 c9 d1 d3");
}

// An object "a" holding int32 "foo" set once (or twice): the hashes stored in
// the headers blocks are those the format prescribes.
TEST(Hashes, StoredObjectHashesFollowPropertyAndObjectHashes)
{
    struct Case
    {
        int samples;
        const char *propertyHash;
    };
    const Case cases[] = {
        {1, "6d 31 ee 5c ba 15 81 a3 7b ce 76 b1 af 90 30 03"},
        {2, "8d 67 14 9f 28 25 20 46 f4 ef 34 a5 35 16 5d 3b"},
    };
    for (const Case &c : cases)
    {
        const std::string path = TempPath("hash" + std::to_string(c.samples) + ".abc");
        {
            OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
            OObject a(archive.getTop(), "a");
            OInt32Property foo(a.getProperties(), "foo");
            // The second set repeats the first value, yet the two cases expect different property
            // hashes.
            for (int i = 0; i < c.samples; ++i) { foo.set(1); }
        }
        IArchive archive(Alembic::AbcCoreOgawa::ReadArchive(), path);
        IObject a(archive.getTop(), "a");
        Digest props, children;
        ASSERT_TRUE(a.getPropertiesHash(props));
        ASSERT_TRUE(a.getChildrenHash(children));
        const Digest expectedProperty = [&] {
            Digest d;
            std::istringstream in(c.propertyHash);
            for (int i = 0; i < 16; ++i)
            {
                // Extracting into a uint8_t would read a single character, so the number goes
                // through an unsigned.
                unsigned v;
                in >> std::hex >> v;
                d.d[i] = uint8_t(v);
            }
            return d;
        }();
        // With one property, the properties hash is SpookyHash over that property's 16 bytes
        // alone.
        EXPECT_EQ(hex(props), hex(spooky(std::string(reinterpret_cast<const char *>(expectedProperty.d), 16))))
            << c.samples << " samples";
        // Having no children leaves a zero digest, which is not the same as SpookyHash of an empty
        // message.
        EXPECT_EQ(hex(children), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");
        if (c.samples == 1)
        {
            EXPECT_EQ(hex(props), "53 d8 b1 ef e6 d2 bf 31 e8 48 92 85 bf 6a 49 a4");
            Digest top;
            ASSERT_TRUE(archive.getTop().getChildrenHash(top));
            // The same rule one level up: the top object has one child, so its children hash
            // covers that child's 16 bytes.
            const uint8_t objectHash[16] = {0x0c, 0x3b, 0x89, 0xa4, 0x86, 0x38, 0x80, 0xf6,
                                            0x76, 0xcd, 0x1e, 0xc8, 0x5c, 0x17, 0x52, 0xd3};
            EXPECT_EQ(hex(top), hex(spooky(std::string(reinterpret_cast<const char *>(objectHash), 16))));
        }
    }
}

// The smallest archive: no objects, no properties, only the archive metadata.
TEST(ArchiveLayout, EmptyArchiveHasTheMinimalLayout)
{
    const std::string path = TempPath("empty.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    }
    const std::string f = readFile(path);
    IArchive check(Alembic::AbcCoreOgawa::ReadArchive(), path);
    // The metadata's length is taken from the archive itself, and the offsets behind it are
    // expressed through L.
    const std::string md = check.getMetaData().serialize();
    const uint64_t L = md.size();
    // The top bit of a child reference marks a data block; without it the reference is to a group.
    const uint64_t D = 0x8000000000000000ULL;
    // Must stop the test on failure, since the reads below are unchecked. The 200 bytes are 144 up
    // to the root, its 8-byte child count and six 8-byte references.
    ASSERT_EQ(f.size(), 200 + L);
    EXPECT_EQ(f.substr(0, 8), std::string("Ogawa\xff\x00\x01", 8));
    EXPECT_EQ(at<uint64_t>(f, 8), 144 + L);
    // A data block is an 8-byte size and its payload, so this one ends at 16 + 8 + 4 = 28, where
    // the next begins.
    EXPECT_EQ(at<uint64_t>(f, 16), 4u);
    EXPECT_EQ(at<int32_t>(f, 24), 0);
    EXPECT_EQ(at<uint64_t>(f, 28), 4u);
    EXPECT_EQ(at<int32_t>(f, 36), 10806);
    EXPECT_EQ(at<uint64_t>(f, 40), 32u);
    EXPECT_EQ(hex(reinterpret_cast<const uint8_t *>(f.data()) + 48, 16),
              "19 09 f5 6b fc 06 27 23 c7 51 e8 b4 65 ee 72 8b");
    EXPECT_EQ(f.substr(64, 16), std::string(16, '\0'));
    // A group is a child count and its references: here an empty group, written as 0, and the data
    // block at 40. It ends at 80 + 8 + 16 = 104.
    EXPECT_EQ(at<uint64_t>(f, 80), 2u);
    EXPECT_EQ(at<uint64_t>(f, 88), 0u);
    EXPECT_EQ(at<uint64_t>(f, 96), 40 | D);
    EXPECT_EQ(at<uint64_t>(f, 104), L);
    EXPECT_EQ(f.substr(112, L), md);
    EXPECT_EQ(at<uint64_t>(f, 112 + L), 24u);
    EXPECT_EQ(hex(reinterpret_cast<const uint8_t *>(f.data()) + 120 + L, 24),
              "00 00 00 00 00 00 00 00 00 00 f0 3f 01 00 00 00 00 00 00 00 00 00 00 00");
    const uint64_t root = 144 + L;
    EXPECT_EQ(at<uint64_t>(f, root), 6u);
    // A lone top bit, as in the last entry, is an empty data block.
    const uint64_t refs[6] = {16 | D, 28 | D, 80, 104 | D, (112 + L) | D, D};
    for (int i = 0; i < 6; ++i) { EXPECT_EQ(at<uint64_t>(f, root + 8 + 8 * i), refs[i]) << "root child " << i; }
}

// Header records as the format's examples give them.
TEST(ArchiveLayout, PropertyHeadersCarryTheInfoWordAndHintedFields)
{
    const std::string path = TempPath("headers.abc");
    {
        OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
        const uint32_t ts = archive.addTimeSampling(TimeSampling(1.0 / 24.0, 0.0));
        OObject obj(archive.getTop(), "o");
        OCompoundProperty geom(obj.getProperties(), ".geom");
        OBox3dProperty bnds(geom, ".selfBnds");
        bnds.set(Box3d(V3d(0), V3d(1)));
        AbcA::MetaData pmd;
        pmd.set("geoScope", "vtx");
        OP3fArrayProperty p(geom, "P", pmd, ts);
        for (int i = 0; i < 10; ++i)
        {
            std::vector<V3f> pts(2, V3f(float(i)));
            p.set(P3fArraySample(pts));
        }
    }
    const std::string f = readFile(path);
    // ".selfBnds": scalar, float64 x 6, constant, homogeneous, table entry 1.
    const std::string bnds = std::string("\xB1\x6C\x10\x00\x01\x09.selfBnds", 15);
    EXPECT_NE(f.find(bnds), std::string::npos);
    // "P": array, float32 x 3, 10 samples, time sampling 1, table entry 2.
    const std::string pHeader = std::string("\xA2\x31\x20\x00\x0A\x01\x01P", 8);
    EXPECT_NE(f.find(pHeader), std::string::npos);
}
