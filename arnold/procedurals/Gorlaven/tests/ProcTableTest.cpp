// The table that the library's ProcLoader writes, read as raw bytes the way
// the renderer lays it out.

#include <ai.h>

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <dlfcn.h>

namespace
{

// The tests below read the table by raw offset, so the declared struct has to match those numbers.
// A header with another layout stops the build here.
static_assert(sizeof(AtProcVtable) == 88, "the renderer's table is 88 bytes");
static_assert(offsetof(AtProcVtable, version) == 32, "the version text sits at offset 32");
static_assert(offsetof(AtProcVtable, InitPlugin) == 64, "plug-in data init at 64");
static_assert(offsetof(AtProcVtable, InitBounds) == 80, "bounds at 80");

class ProcTableTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // RTLD_NOW resolves the library's functions at load, so a missing symbol fails here with
        // dlerror's text and not in the middle of a later call.
        library = dlopen(PIPELINE_PLUGIN_DIR "/Pelloran.so", RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(library, nullptr) << dlerror();
        loader = reinterpret_cast<AtProcLoader>(dlsym(library, "ProcLoader"));
        ASSERT_NE(loader, nullptr) << "ProcLoader is not exported";
    }
    void TearDown() override
    {
        // Teardown also runs after a failed load, when library is still null.
        if (library)
            dlclose(library);
    }

    void* library = nullptr;
    AtProcLoader loader = nullptr;
};

TEST_F(ProcTableTest, WritesTheEightFieldsAndNothingElse)
{
    unsigned char table[88];
    // The filler marks each byte that the loader leaves alone.
    std::memset(table, 0xA5, sizeof(table));
    EXPECT_EQ(loader(reinterpret_cast<AtProcVtable*>(table)), 1);

    // These seven slots hold function pointers; with the version text at 32 they make the eight
    // fields. A slot that still holds the filler was never written.
    for (size_t offset : {0, 8, 16, 24, 64, 72, 80})
    {
        SCOPED_TRACE(offset);
        void* slot = nullptr;
        std::memcpy(&slot, table + offset, sizeof(slot));
        EXPECT_NE(slot, nullptr);
        EXPECT_NE(reinterpret_cast<uintptr_t>(slot), 0xA5A5A5A5A5A5A5A5u);
    }
    // Nine bytes cover the eight characters and the ending zero, offsets 32 to 40. The bytes from
    // 41 to 63 must therefore still hold the filler.
    EXPECT_EQ(std::memcmp(table + 32, "4.2.13.6", 9), 0);
    for (size_t offset = 41; offset < 64; ++offset)
        EXPECT_EQ(table[offset], 0xA5) << "byte " << offset << " after the version text";
}

TEST_F(ProcTableTest, PluginDataInitAndCleanupSucceed)
{
    AtProcVtable table;
    std::memset(&table, 0, sizeof(table));
    ASSERT_EQ(loader(&table), 1);
    void* data = nullptr;
    ASSERT_TRUE(table.InitPlugin(&data));
    EXPECT_NE(data, nullptr);
    EXPECT_TRUE(table.CleanupPlugin(data));

    // The node callbacks survive a record-less call.
    EXPECT_EQ(table.Cleanup(nullptr), 1);
    EXPECT_EQ(table.NumNodes(nullptr), 0);
    EXPECT_EQ(table.GetNode(nullptr, 0), nullptr);
}

} // namespace
