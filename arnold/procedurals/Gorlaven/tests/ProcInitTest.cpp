// What Init gathers into a node's ProcArgs (render layer, skip flags, the
// material and UV archives, assignments, attributes), and the node callbacks
// on records that Init left incomplete.

#include "PelloranTestSupport.h"

#include "caches/FileCache.h"
#include "caches/MakeCacheKey.h"
#include "caches/NodeCollector.h"
#include "overrides/PrepareProcArgs.h"
#include "callbacks/ProcArgs.h"
#include "callbacks/ProcCallbacks.h"
#include "overrides/ReadOverrides.h"

#include <map>
#include <memory>

using namespace pelloran_test;

namespace
{

class ProcInitTest : public UniverseTest
{
protected:
    // Builds the record from the node's data string and fills it through PrepareProcArgs, without
    // going through ProcInit, so that tests can look at the fields directly. The unique_ptr frees
    // the record but not its collector; wrap the result in PreparedArgs, or hand the record to
    // ProcCleanup.
    std::unique_ptr<ProcArgs> Prepare(AtNode* node)
    {
        std::unique_ptr<ProcArgs> args(new ProcArgs(AiNodeGetStr(node, "data")));
        PrepareProcArgs(node, pluginData, args.get());
        return args;
    }
};

// A ProcArgs as Prepare leaves it (its collector is freed with it).
struct PreparedArgs
{
    explicit PreparedArgs(std::unique_ptr<ProcArgs> a) : args(std::move(a)) {}
    ProcArgs* operator->() { return args.get(); }
    std::unique_ptr<ProcArgs> args;
};

TEST_F(ProcInitTest, ReadsTheRenderLayerOnlyWhenTheOptionsDeclareIt)
{
    AtNode* node = MakeProcedural("holder", "");
    // This must come before the declaration below: a user parameter stays on the options node for
    // the rest of the test. An undeclared layer is an empty optional, which differs from a layer
    // with an empty name.
    EXPECT_FALSE(ReadOverrideSources(node).renderLayer.has_value());

    AtNode* options = AiUniverseGetOptions();
    DeclareString(options, "render_layer", "beauty");
    const OverrideSources sources = ReadOverrideSources(node);
    ASSERT_TRUE(sources.renderLayer.has_value());
    EXPECT_EQ(*sources.renderLayer, "beauty");
}

TEST_F(ProcInitTest, ReadsSkipFlagsOnlyWhenDeclaredTrue)
{
    AtNode* node = MakeProcedural("holder", "");
    DeclareBool(node, "skipShaders", true);
    DeclareBool(node, "skipAttributes", false);
    // The type decides what counts as a flag. An INT of 1 sets it as a true BOOL does, while the
    // STRING "true" declared next does not.
    ASSERT_TRUE(AiNodeDeclare(node, "skipLayers", "constant INT"));
    AiNodeSetInt(node, "skipLayers", 1);
    ASSERT_TRUE(AiNodeDeclare(node, "skipJsonFile", "constant STRING"));
    AiNodeSetStr(node, "skipJsonFile", "true");

    const OverrideSources sources = ReadOverrideSources(node);
    EXPECT_TRUE(sources.skipShaders);
    EXPECT_FALSE(sources.skipAttributes);
    EXPECT_FALSE(sources.skipDisplacements); // not declared
    EXPECT_TRUE(sources.skipLayers);
    EXPECT_FALSE(sources.skipJsonFile); // a string is no flag
}

// Layer overrides apply when the layer differs from "defaultRenderLayer",
// compared with letter case.
TEST_F(ProcInitTest, AppliesLayerOverridesOnlyOutsideTheDefaultLayer)
{
    MakeNode("standard", "metal");
    MakeNode("standard", "wood");
    AtNode* node = MakeProcedural("holder", "");
    DeclareString(node, "shadersAssignation", R"({"metal": ["/root"]})");
    // Both spellings carry an override to "wood", so the result shows which one was applied. On
    // "defaultRenderLayer" the matching entry is ignored and "metal" stays. "DefaultRenderLayer"
    // differs in its first letter, counts as another layer and gets "wood". "beauty" is outside
    // the default layer too but has no entry, so it keeps "metal".
    DeclareString(node, "layersOverride",
                  R"({"DefaultRenderLayer": {"shaders": {"wood": ["/root"]}},
                      "defaultRenderLayer": {"shaders": {"wood": ["/root"]}}})");
    struct Case
    {
        const char* layer; // null: the options do not declare "render_layer"
        const char* shader;
    };
    // The undeclared case has to stay first, because once a later case declares "render_layer" on
    // the options, it remains declared for the rest of the loop.
    const Case cases[] = {
        {nullptr, "metal"},
        {"defaultRenderLayer", "metal"},
        {"DefaultRenderLayer", "wood"},
        {"beauty", "metal"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.layer ? c.layer : "(none)");
        AtNode* options = AiUniverseGetOptions();
        // Only the first named layer declares the parameter; the cases after it just set a new
        // value.
        if (c.layer && !AiNodeLookUpUserParameter(options, "render_layer"))
            DeclareString(options, "render_layer", c.layer);
        if (c.layer)
            AiNodeSetStr(options, "render_layer", c.layer);
        PreparedArgs args(Prepare(node));
        // A missing path ends the test here, before its entry is passed to AiNodeGetName.
        ASSERT_EQ(args->shaders.count("/root"), 1u);
        EXPECT_STREQ(AiNodeGetName(args->shaders["/root"]), c.shader);
    }
}

TEST_F(ProcInitTest, SortsTheAttributeKeys)
{
    AtNode* node = MakeProcedural("holder", "");
    // The keys are given in the order "b", "/a", "*" and expected in byte order: '*' is 0x2A, '/'
    // is 0x2F and 'b' is 0x62.
    DeclareString(node, "attributes", R"({"b": {"matte": true}, "/a": {"opaque": false}, "*": {"x": 1}})");
    PreparedArgs args(Prepare(node));
    EXPECT_TRUE(args->hasAttributes);
    EXPECT_EQ(args->attributeKeys, (std::vector<std::string>{"*", "/a", "b"}));
    EXPECT_TRUE(args->attributes["/a"]["opaque"].isBool());

    AtNode* plain = MakeProcedural("plain", "");
    // This is valid JSON but an array, not an object, so it counts as having no attributes.
    DeclareString(plain, "attributes", "[1, 2]");
    PreparedArgs none(Prepare(plain));
    EXPECT_FALSE(none->hasAttributes);
    EXPECT_TRUE(none->attributeKeys.empty());
}

TEST_F(ProcInitTest, SharesThePluginLockAndCaches)
{
    AtNode* node = MakeProcedural("holder", "-filename a.abc");
    PreparedArgs args(Prepare(node));
    EXPECT_EQ(args->proceduralNode, node);
    EXPECT_EQ(args->nodeCache, pluginData->nodeCache.get());
    EXPECT_EQ(args->lock, pluginData->lock);
    ASSERT_NE(args->nodeCollector, nullptr);
    EXPECT_EQ(args->nodeCollector->GetNumNodes(), 0);
    EXPECT_EQ(args->nodeCollector->GetProceduralNode(), node);
}

struct ArchiveCase
{
    const char* what;
    std::vector<std::string> children; // empty: no archive is written
    const char* contents;              // written instead when not null
    bool usable;
    const char* why; // the end of the warning that names the holder
};

TEST_F(ProcInitTest, GoesOnWithoutAMaterialArchiveItCannotUse)
{
    const ArchiveCase cases[] = {
        {"missing file", {}, nullptr, false, "cannot be read: no such file; the holder goes on without its materials"},
        {"not an archive", {}, "not an archive at all", false,
         "cannot be read: is not an Alembic archive; the holder goes on without its materials"},
        {"no materials object", {"shaders", "looks"}, nullptr, false,
         "reads but holds no \"materials\" object; the holder goes on without its materials"},
        {"material library", {"materials"}, nullptr, true, nullptr},
    };
    int index = 0;
    for (const ArchiveCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = ScratchPath("materials" + std::to_string(index++) + ".abc");
        if (c.contents)
            WriteTextFile(path, c.contents);
        else if (!c.children.empty())
            WritePlainArchive(path, c.children);

        AtNode* node = MakeProcedural("holder" + std::to_string(index), "");
        DeclareString(node, "Tindrals", path);
        AiStandinMessageCapture capture;
        PreparedArgs args(Prepare(node));
        EXPECT_EQ(args->hasMaterials, c.usable);
        EXPECT_EQ(args->materials.valid(), c.usable);
        // A file that reads but holds no library is not reported as unreadable.
        std::vector<std::string> expected;
        if (!c.usable && c.children.empty())
            expected.push_back("Cannot read file " + path);
        if (c.why)
            expected.push_back("[ABC] holder" + std::to_string(index) + ": the material archive \"" + path +
                               "\" (\"Tindrals\") " + c.why);
        EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS), expected);
        EXPECT_TRUE(Lines(capture, AI_LOG_ERRORS).empty());
    }
}

TEST_F(ProcInitTest, OpensTheUvArchiveWhenReadable)
{
    const std::string good = ScratchPath("uvs.abc");
    WritePlainArchive(good, {"root"});
    const std::string bad = ScratchPath("no-uvs.abc");

    AtNode* node = MakeProcedural("holder", "");
    DeclareString(node, "uvsArchive", good);
    {
        AiStandinMessageCapture capture;
        PreparedArgs args(Prepare(node));
        EXPECT_TRUE(args->hasUvArchive);
        EXPECT_TRUE(args->uvArchiveTop.valid());
        EXPECT_EQ(args->uvArchiveName, good);
        EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "Using UV archive " + good), 1u);
    }
    AiNodeSetStr(node, "uvsArchive", bad.c_str());
    AiStandinMessageCapture capture;
    PreparedArgs args(Prepare(node));
    EXPECT_FALSE(args->hasUvArchive);
    EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS),
              (std::vector<std::string>{"Cannot read file " + bad,
                                        "[ABC] holder: the UV archive \"" + bad +
                                            "\" (\"uvsArchive\") cannot be read: no such file; the holder goes on "
                                            "with the archive's own UVs"}));
}

TEST_F(ProcInitTest, InitWithoutPluginDataFailsAndCleanupFreesTheRecord)
{
    AtNode* node = MakeProcedural("holder", "-filename a.abc");
    void* user = nullptr;
    AiStandinMessageCapture capture;
    // Only the node is passed; the fixture's pluginData is not handed over. Init returns 0 for
    // failure yet still leaves a record in user, so Cleanup has to run after a failed Init too.
    // Until then the other callbacks must accept that record, reporting no nodes and returning
    // null.
    EXPECT_EQ(ProcInit(node, &user), 0);
    ASSERT_NE(user, nullptr);
    EXPECT_EQ(Lines(capture, AI_LOG_ERRORS).size(), 1u);
    EXPECT_EQ(ProcNumNodes(user), 0);
    EXPECT_EQ(ProcGetNode(user, 0), nullptr);
    EXPECT_EQ(ProcCleanup(user), 1);
}

TEST_F(ProcInitTest, CallbacksCopeWithMissingRecords)
{
    {
        AiStandinMessageCapture capture;
        // Cleanup reports success and logs both its lines even when there is no record to free.
        EXPECT_EQ(ProcCleanup(nullptr), 1);
        EXPECT_EQ(Lines(capture, AI_LOG_DEBUG),
                  (std::vector<std::string>{"ProcCleanup", "ProcCleanup done"}));
    }
    // This capture spans the calls on the null record and on the record without a collector, which
    // is why the counts below are two.
    AiStandinMessageCapture capture;
    EXPECT_EQ(ProcNumNodes(nullptr), 0);
    EXPECT_EQ(ProcGetNode(nullptr, 0), nullptr);

    // A record whose collector was never made.
    ProcArgs* args = new ProcArgs("-filename a.abc");
    EXPECT_EQ(ProcNumNodes(args), 0);
    EXPECT_EQ(ProcGetNode(args, 0), nullptr);
    // Cleanup frees the record made with new above. A PreparedArgs around it would free it a
    // second time.
    EXPECT_EQ(ProcCleanup(args), 1);

    EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "got 0 nodes"), 2u);
    EXPECT_EQ(CountLines(capture, AI_LOG_ERRORS, "Returning null node!"), 2u);
    // The null result is logged as an error, so no debug line may claim that a node was returned.
    for (const std::string& line : Lines(capture, AI_LOG_DEBUG))
        EXPECT_EQ(line.find("Returning node"), std::string::npos) << line;
}

TEST_F(ProcInitTest, GetNodeNamesOnlyTheNodesItReturns)
{
    AtNode* node = MakeProcedural("holder", "");
    PreparedArgs args(Prepare(node));
    AtNode* instance = MakeNode("ginstance", "/root/body");
    // Adding the node by hand stands in for an archive walk, so the test needs no archive file.
    // With one node collected, index 0 is valid and index 1 is the first past the end.
    args->nodeCollector->AddNode(instance);

    AiStandinMessageCapture capture;
    EXPECT_EQ(ProcNumNodes(args.args.get()), 1);
    EXPECT_EQ(ProcGetNode(args.args.get(), 0), instance);
    EXPECT_EQ(ProcGetNode(args.args.get(), 1), nullptr);
    // The order is part of the check. Request 0 logs "Should return node 0" and then the node's
    // name; request 1 logs only its first line here, and its failure appears among the errors.
    EXPECT_EQ(Lines(capture, AI_LOG_DEBUG),
              (std::vector<std::string>{"got 1 nodes", "Should return node 0", "Returning node /root/body",
                                        "Should return node 1"}));
    EXPECT_EQ(Lines(capture, AI_LOG_ERRORS), std::vector<std::string>{"Returning null node!"});
}

// Cleanup stores what a completed walk emitted, once per key; nodes that took
// another road (an instancer's child procedurals, a failed walk) store nothing.
TEST_F(ProcInitTest, CleanupStoresOnlyWhatACompletedWalkEmitted)
{
    struct Case
    {
        const char* what;
        bool walked;
        bool emits;
        bool stored;
    };
    const Case cases[] = {
        {"a completed walk", true, true, true},
        {"a walk that emitted nothing", true, false, false},
        {"another road", false, true, false},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case has its own node name and file name, so a list stored by the first case should
        // not turn up under the key of a later one.
        const std::string name = "holder" + std::to_string(index++);
        AtNode* node = MakeProcedural(name, "-filename " + name + ".abc");
        ProcArgs* args = new ProcArgs(AiNodeGetStr(node, "data"));
        PrepareProcArgs(node, pluginData, args);
        // Set by hand, since no archive is read here. Cleanup relies on this flag to tell a
        // completed walk from the other ways in which nodes reach the collector.
        args->walkedArchive = c.walked;
        AtNode* instance = MakeNode("ginstance", name + "/root/body");
        if (c.emits)
        {
            args->nodeCollector->AddNode(instance);
            // The child procedural shares the collector with the instance but must not be stored:
            // two nodes go in, and the cached list below is expected to hold only the "ginstance".
            args->nodeCollector->AddNode(MakeProcedural(name + "_child", ""));
        }
        // The key is built from the record, so it has to be taken before Cleanup frees that
        // record.
        const std::string key = MakeCacheKey(*args);
        EXPECT_EQ(ProcCleanup(args), 1);

        const CachedNodeList cached = pluginData->fileCache->GetNodes(key);
        if (c.stored)
        {
            ASSERT_EQ(cached.size(), 1u);
            EXPECT_EQ(cached[0].first, instance);
        }
        else
            EXPECT_TRUE(cached.empty());
    }
}

// One mix of documents, node strings and skip flags, with the assignments expected from it. The
// expected maps hold node names in place of pointers.
struct OverrideCase
{
    const char* what;
    const char* document;  // null: no "jsonFile"
    const char* secondary; // null: no "secondaryJsonFile"
    std::vector<std::pair<const char*, const char*>> strings; // node strings
    std::vector<const char*> flags;                            // skip flags set
    std::map<std::string, std::string> shaders;                // key to node name
    std::map<std::string, std::string> displacements;
    std::vector<std::string> attributeKeys;
    const char* shadersNamespace;
};

// The documents and node strings of a node reach its ProcArgs: the files are
// read, merged with the node strings under the skip flags, and resolved.
TEST_F(ProcInitTest, BuildsAssignmentsFromDocumentsAndNodeStrings)
{
    // Plain and prefixed nodes exist side by side, so a lost namespace shows up as "A" where
    // "ns:A" was expected. There is deliberately no ":A" and no "missing".
    for (const char* name : {"A", "B", "ns:A", "ns:B", "look:A", "D"})
        MakeNode("standard", name);
    // In the first case the document puts A on /r/x and /r/y, and the node string puts B on /r/x.
    // B wins there, A keeps /r/y, and both names are looked up with the prefix "ns:"; the
    // attribute keys of the two sources are joined. In the second case A's list is replaced as a
    // whole, so /r/x and /r/y vanish and only /r/z is left. In the last case "missing" matches no
    // node, so /m gets no entry.
    const OverrideCase cases[] = {
        {"a document and a node string over it",
         R"({"namespace": "ns", "shaders": {"A": ["/r/x", "/r/y"]}, "attributes": {"/r": {"matte": true}}})",
         nullptr,
         {{"shadersAssignation", R"({"B": ["/r/x"]})"}, {"attributes", R"({"b": {"opaque": false}})"}},
         {},
         {{"/r/x", "ns:B"}, {"/r/y", "ns:A"}},
         {},
         {"/r", "b"},
         "ns:"},
        {"a second document replaces a shader's list", R"({"shaders": {"A": ["/r/x", "/r/y"]}})",
         R"({"shaders": {"A": ["/r/z"]}, "displacement": {"D": ["/r"]}})", {}, {}, {{"/r/z", "A"}}, {{"/r", "D"}},
         {}, ""},
        {"a document that is not JSON leaves the node strings", "{not json", nullptr,
         {{"shadersAssignation", R"({"B": ["/r"]})"}}, {}, {{"/r", "B"}}, {}, {}, ""},
        {"skipping the document", R"({"shaders": {"A": ["/r"]}})", nullptr,
         {{"displacementsAssignation", R"({"D": ["/d"]})"}}, {"skipJsonFile"}, {}, {{"/d", "D"}}, {}, ""},
        {"skipping shaders keeps the node's namespace", R"({"namespace": "ns", "shaders": {"A": ["/r"]}})", nullptr,
         {{"shadersNamespace", "look"}}, {"skipShaders"}, {}, {}, {}, "look:"},
        // ":A" is not in the scene, so the plain name is used.
        {"an empty document namespace", R"({"namespace": "", "shaders": {"A": ["/r"]}})", nullptr, {}, {},
         {{"/r", "A"}}, {}, {}, ":"},
        {"no document at all", nullptr, nullptr, {{"shadersAssignation", R"({"A": ["/r"], "missing": ["/m"]})"}},
         {}, {{"/r", "A"}}, {}, {}, ""},
    };
    int index = 0;
    for (const OverrideCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // The number keeps node names and file names apart, as all cases run in one universe and
        // one scratch folder.
        const std::string id = std::to_string(index++);
        AtNode* node = MakeProcedural("holder" + id, "");
        if (c.document)
        {
            const std::string path = ScratchPath("look" + id + ".json");
            WriteTextFile(path, c.document);
            DeclareString(node, "jsonFile", path);
        }
        if (c.secondary)
        {
            const std::string path = ScratchPath("second" + id + ".json");
            WriteTextFile(path, c.secondary);
            DeclareString(node, "secondaryJsonFile", path);
        }
        for (const auto& text : c.strings)
            DeclareString(node, text.first, text.second);
        for (const char* flag : c.flags)
            DeclareBool(node, flag, true);

        // Everything has to be declared before this point, because preparing reads the documents,
        // strings and flags.
        PreparedArgs args(Prepare(node));
        // Names are compared in place of node pointers, so a failure prints which shader landed on
        // which path.
        std::map<std::string, std::string> shaders, displacements;
        for (const auto& entry : args->shaders)
            shaders[entry.first] = AiNodeGetName(entry.second);
        for (const auto& entry : args->displacements)
            displacements[entry.first] = AiNodeGetName(entry.second);
        EXPECT_EQ(shaders, c.shaders);
        EXPECT_EQ(displacements, c.displacements);
        // The flag must follow the resolved result: it is set exactly when at least one
        // displacement was assigned.
        EXPECT_EQ(args->hasDisplacements, !c.displacements.empty());
        EXPECT_EQ(args->attributeKeys, c.attributeKeys);
        EXPECT_EQ(args->shadersNamespace, c.shadersNamespace);
    }
}

TEST_F(ProcInitTest, ReadsTheShadersAttributeAndThePathRemapping)
{
    AtNode* node = MakeProcedural("holder", "");
    DeclareString(node, "shadersAttribute", "look");
    // Of the three entries only "/old" survives: the empty key and the value that is a number are
    // both dropped.
    setenv("PATH_REMAPPING", R"({"/old": "/new", "": "/skipped", "/n": 3})", 1);
    PreparedArgs args(Prepare(node));
    // The variable belongs to the whole process, so it is removed before any check. The record
    // must hold its own result by now, since the checks come after the removal.
    unsetenv("PATH_REMAPPING");
    EXPECT_TRUE(args->hasShadersAttribute);
    EXPECT_EQ(args->shadersAttribute, "look");
    EXPECT_EQ(args->pathRemapping, (std::map<std::string, std::string>{{"/old", "/new"}}));

    AtNode* plain = MakeProcedural("plain", "");
    // Text that is not JSON must leave the remapping empty without stopping the preparation.
    setenv("PATH_REMAPPING", "{not json", 1);
    PreparedArgs without(Prepare(plain));
    unsetenv("PATH_REMAPPING");
    EXPECT_FALSE(without->hasShadersAttribute);
    EXPECT_TRUE(without->pathRemapping.empty());
}

} // namespace
