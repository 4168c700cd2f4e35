// A scene's shader network exported by Brevask and rebuilt by the procedural
// from the material archive comes back with the same types, values and links.

#include "PelloranTestSupport.h"

#include "caches/NodeCollector.h"
#include "walk/OpenArchive.h"
#include "callbacks/ProcArgs.h"
#include "overrides/parseAttributes.h"

#include <cstdlib>
#include <memory>

using namespace pelloran_test;

namespace
{

const char* const kScene = R"(options
{
}

image
{
 name tex
 filename "/maps/wood.tx"
}

standard
{
 name wood
 Kd 0.3
 Ks 0.45
 Kd_color tex
 Ks_color 0.1 0.2 0.3
 Ks_color.g tex.r
}
)";

class MaterialRoundTrip : public UniverseTest
{
protected:
    // Exports kScene with Brevask into a library of its own.
    std::string Export()
    {
        const std::string scene = ScratchPath("roundtrip.ass");
        const std::string library = ScratchPath("roundtrip.abc");
        WriteTextFile(scene, kScene);
        // The exporter's leaks at exit are none of this test's business.
        const std::string command = std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" \"") +
                                    PIPELINE_BIN_DIR + "/Brevask\" \"" + scene + "\" \"" + library + "\" > \"" +
                                    library + ".log\" 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return library;
    }
};

TEST_F(MaterialRoundTrip, BrevaskNetworkRebuiltWithItsValuesLinksAndRemappedPaths)
{
    const std::string library = Export();
    AtNode* procedural = MakeProcedural("holder", "");
    ProcArgs args("");
    NodeCollector collector(pluginData->lock, procedural);
    args.nodeCollector = &collector;
    args.pathRemapping["/maps"] = "/mnt/maps";

    Alembic::Abc::IArchive archive = OpenArchive(library);
    ASSERT_TRUE(archive.valid());
    Alembic::Abc::IObject materials = archive.getTop().getChild("materials");
    ASSERT_TRUE(materials.valid());
    AtNode* shader = parseAttributes(materials.getChild("wood"), "ns:wood", &args);
    ASSERT_NE(shader, nullptr);

    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(shader)), "standard");
    EXPECT_STREQ(AiNodeGetName(shader), "ns:wood");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(shader, "Kd"), 0.3f);
    EXPECT_FLOAT_EQ(AiNodeGetFlt(shader, "Ks"), 0.45f);

    AtNode* tex = AiNodeLookUpByName("ns:wood_wood:tex");
    ASSERT_NE(tex, nullptr);
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(tex)), "image");
    EXPECT_STREQ(AiNodeGetStr(tex, "filename"), "/mnt/maps/wood.tx");

    EXPECT_EQ(AiNodeGetLink(shader, "Kd_color"), tex);
    int component = -2;
    EXPECT_EQ(AiNodeGetLink(shader, "Ks_color.g", &component), tex);
    EXPECT_EQ(component, 0);
    // The components that were not linked keep the scene's values.
    const AtRGB ks = AiNodeGetRGB(shader, "Ks_color");
    EXPECT_FLOAT_EQ(ks.r, 0.1f);
    EXPECT_FLOAT_EQ(ks.b, 0.3f);

    ASSERT_EQ(collector.GetNumNodes(), 2);
}

} // namespace
