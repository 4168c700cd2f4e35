// Resolving assigned shader names into nodes (scene look-ups, material
// archives, the holder's namespace), and choosing an object's shader.

#include "PelloranTestSupport.h"

#include "caches/NodeCollector.h"
#include "walk/OpenArchive.h"
#include "callbacks/ProcArgs.h"
#include "overrides/ShaderAssignment.h"

#include <JsonUtils.h>

#include <thread>

using namespace pelloran_test;

namespace
{

// Uses EXPECT rather than ASSERT, since a fatal assertion cannot return from a function with a
// result. On a parse error the test is marked as failed and goes on with whatever value is left.
Json::Value Parsed(const std::string& text)
{
    Json::Value value;
    EXPECT_TRUE(ParseJson(text, value)) << text;
    return value;
}

class ShaderAssignmentTest : public UniverseTest
{
protected:
    std::unique_ptr<ProcArgs> Args(const std::string& data = "")
    {
        std::unique_ptr<ProcArgs> args(new ProcArgs(data.c_str()));
        // Argument sets made here share the plug-in's one lock, which is what lets two of them
        // resolve shaders from different threads.
        args->lock = pluginData->lock;
        return args;
    }

    // Gives args the material library of the shared reference archive.
    void UseMaterials(ProcArgs* args)
    {
        Alembic::Abc::IArchive archive = OpenArchive(SharedData("abc/ref_materials.abc"));
        // A failed assertion leaves this helper but not the calling test. The flag below is set
        // last, so it is not raised for a materials object that is invalid.
        ASSERT_TRUE(archive.valid());
        args->materials = archive.getTop().getChild("materials");
        ASSERT_TRUE(args->materials.valid());
        args->hasMaterials = true;
    }

    // Walks the whole universe because a look-up by name returns a single node and could not
    // reveal a duplicate. The iterator has to be destroyed by the caller.
    size_t NodesNamed(const std::string& name)
    {
        size_t count = 0;
        AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_ALL);
        while (!AiNodeIteratorFinished(it))
            if (AtNode* node = AiNodeIteratorGetNext(it))
                count += AiNodeGetName(node) == name;
        AiNodeIteratorDestroy(it);
        return count;
    }
};

struct LookUpCase
{
    const char* what;
    std::vector<std::string> sceneShaders;
    const char* nameprefix;
    const char* found; // null: not found
};

// For the shader "steel" assigned with namespace "ns:", the names tried are "ns:steel", then
// "steel", then the holder's namespace. That last one is the part of the prefix up to its final
// colon: "a:b:holder" gives "a:b:steel", while "holder" has no colon and adds no candidate.
TEST_F(ShaderAssignmentTest, LooksShadersUpInTheirNamespaceThenWithoutThenInTheHolders)
{
    const LookUpCase cases[] = {
        {"namespaced node first", {"ns:steel", "steel"}, "holder", "ns:steel"},
        {"then the plain name", {"steel"}, "holder", "steel"},
        {"then the holder's namespace", {"a:b:steel"}, "a:b:holder", "a:b:steel"},
        {"a prefix without namespace", {"a:b:steel"}, "holder", nullptr},
        {"nowhere", {"other"}, "a:holder", nullptr},
    };
    for (const LookUpCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case gets an empty universe. Otherwise the shaders of earlier cases would still be
        // found, and the later cases could not fail to find theirs.
        AiEnd();
        AiBegin();
        for (const std::string& name : c.sceneShaders)
            MakeNode("standard", name);
        auto args = Args();
        AiStandinMessageCapture capture;
        // The last argument selects the map that is filled: true for shaders, false for
        // displacements.
        ResolveShaderAssignments(Parsed(R"({"steel": ["/root/a", "/root/b"]})"), "ns:", c.nameprefix, args.get(),
                                 true);
        if (c.found)
        {
            ASSERT_EQ(args->shaders.size(), 2u);
            EXPECT_STREQ(AiNodeGetName(args->shaders["/root/a"]), c.found);
            // Both paths in the list must receive the very same node.
            EXPECT_EQ(args->shaders["/root/b"], args->shaders["/root/a"]);
            EXPECT_TRUE(Lines(capture, AI_LOG_WARNINGS).empty());
        }
        else
        {
            // An unresolved shader leaves no entry at all rather than a null one, and gives one
            // warning even though two paths were assigned to it.
            EXPECT_TRUE(args->shaders.empty());
            EXPECT_EQ(Lines(capture, AI_LOG_WARNINGS), std::vector<std::string>{"[ABC] Can't find shader steel"});
        }
        EXPECT_TRUE(args->displacements.empty());
    }
}

// JsonCpp keeps object members sorted by name, so "alpha" is handled before "beta" although the
// text lists them the other way round. Both claim "/k", and the later one, "beta", keeps it. The 3
// and the null inside the list are skipped, and "gamma" adds nothing because its value is a
// string, not a list.
TEST_F(ShaderAssignmentTest, MapsKeysOfTheLastSortingShaderAndSkipsMalformedLists)
{
    MakeNode("standard", "alpha");
    MakeNode("standard", "beta");
    MakeNode("standard", "gamma");
    auto args = Args();
    ResolveShaderAssignments(Parsed(R"({"beta": ["/k", "/b", 3, null], "alpha": ["/k", "/a"], "gamma": "/g"})"),
                             "", "", args.get(), false);
    EXPECT_TRUE(args->shaders.empty());
    ASSERT_EQ(args->displacements.size(), 3u);
    EXPECT_STREQ(AiNodeGetName(args->displacements["/k"]), "beta");
    EXPECT_STREQ(AiNodeGetName(args->displacements["/a"]), "alpha");
    EXPECT_STREQ(AiNodeGetName(args->displacements["/b"]), "beta");

    // Documents of other kinds resolve nothing.
    auto other = Args();
    ResolveShaderAssignments(Parsed(R"(["alpha"])"), "", "", other.get(), true);
    ResolveShaderAssignments(Json::Value(), "", "", other.get(), true);
    EXPECT_TRUE(other->shaders.empty());
}

// The scene holds no shader of either name here, so both have to be built from the archive.
TEST_F(ShaderAssignmentTest, BuildsMissingShadersFromTheMaterialArchive)
{
    auto args = Args();
    UseMaterials(args.get());
    AtNode* procedural = MakeProcedural("holder", "");
    std::unique_ptr<NodeCollector> collector(new NodeCollector(args->lock, procedural));
    args->nodeCollector = collector.get();

    ResolveShaderAssignments(Parsed(R"({"metalShader": ["/root"], "metalShader.message": ["/other"]})"), "ns:",
                             "", args.get(), true);
    // Indexing a missing key inserts a null pointer, which the assertion below catches before the
    // node is used.
    AtNode* shader = args->shaders["/root"];
    ASSERT_NE(shader, nullptr);
    EXPECT_STREQ(AiNodeGetName(shader), "ns:metalShader");
    EXPECT_STREQ(AiNodeEntryGetName(AiNodeGetNodeEntry(shader)), "standard");
    EXPECT_FLOAT_EQ(AiNodeGetFlt(shader, "Kd"), 0.7f);

    // Nodes further up the network are named after the assigned shader, an underscore and their
    // own name in the archive, so "ns:metalShader" and "metalShader:tex1" combine to this name.
    AtNode* texture = AiNodeLookUpByName("ns:metalShader_metalShader:tex1");
    ASSERT_NE(texture, nullptr);
    EXPECT_STREQ(AiNodeGetStr(texture, "filename"), "/textures/metal.tx");

    // ".message" names the same material, built under the assigned name.
    AtNode* message = args->shaders["/other"];
    ASSERT_NE(message, nullptr);
    EXPECT_STREQ(AiNodeGetName(message), "ns:metalShader.message");

    // Every node built is handed to Arnold with the procedural's nodes.
    EXPECT_EQ(args->nodeCollector->GetNumNodes(), 4);
}

TEST_F(ShaderAssignmentTest, TwoThreadsResolvingOneMaterialBuildItOnce)
{
    AtNode* procedural = MakeProcedural("holder", "");
    std::unique_ptr<ProcArgs> args[2] = {Args(), Args()};
    std::unique_ptr<NodeCollector> collectors[2];
    for (int i = 0; i < 2; ++i)
    {
        collectors[i].reset(new NodeCollector(args[i]->lock, procedural));
        args[i]->nodeCollector = collectors[i].get();
        UseMaterials(args[i].get());
    }
    const Json::Value assignations = Parsed(R"({"metalShader": ["/root"]})");
    std::thread first([&] { ResolveShaderAssignments(assignations, "ns:", "", args[0].get(), true); });
    std::thread second([&] { ResolveShaderAssignments(assignations, "ns:", "", args[1].get(), true); });
    first.join();
    second.join();

    EXPECT_EQ(NodesNamed("ns:metalShader"), 1u);
    EXPECT_EQ(NodesNamed("ns:metalShader_metalShader:tex1"), 1u);
    ASSERT_NE(args[0]->shaders["/root"], nullptr);
    EXPECT_EQ(args[0]->shaders["/root"], args[1]->shaders["/root"]);
    EXPECT_EQ(args[0]->nodeCollector->GetNumNodes() + args[1]->nodeCollector->GetNumNodes(), 2);
}

// The archive has no material called "plain". Having a material library must not cut the search
// short, so the scene node with the plain name is still found.
TEST_F(ShaderAssignmentTest, AMaterialThatIsMissingLeavesTheOtherLookUps)
{
    MakeNode("standard", "plain");
    auto args = Args();
    UseMaterials(args.get());
    ResolveShaderAssignments(Parsed(R"({"plain": ["/root"]})"), "ns:", "", args.get(), true);
    EXPECT_STREQ(AiNodeGetName(args->shaders["/root"]), "plain");
}

struct FindCase
{
    const char* what;
    std::vector<std::pair<std::string, std::string>> keys; // key, shader
    const char* object;
    TagList tags;
    const char* expected; // null: no shader
};

// Three kinds of key are matched: path prefixes, patterns and tags. Among paths the longer one
// wins, whichever is met first, so "/a" does not replace "/a/b". In the case that lists the "hero"
// tag ahead of "/root", the path still decides. A malformed pattern such as "[z-a]" must simply
// not match, without an exception getting out.
TEST_F(ShaderAssignmentTest, FindsTheShaderOfAnObject)
{
    const FindCase cases[] = {
        {"the longer path", {{"/root", "A"}, {"/root/body", "B"}}, "/root/body/arm", {}, "B"},
        {"a path prefix", {{"/root", "A"}, {"/root/body", "B"}}, "/root/leg", {}, "A"},
        {"a pattern, then a longer path", {{"*", "A"}, {"/root/body", "B"}}, "/root/body", {}, "B"},
        {"a pattern after a path, whatever its length", {{"body*", "A"}, {"/root", "B"}}, "/root/body", {}, "A"},
        {"tags stop counting after a path hit", {{"hero", "A"}, {"/root", "B"}}, "/root/x", {"hero"}, "B"},
        {"a tag alone", {{"hero", "A"}}, "/root/x", {"villain", "hero"}, "A"},
        {"a tag before any hit", {{"/other", "B"}, {"hero", "A"}}, "/root/x", {"hero"}, "A"},
        {"a shorter path after a longer one", {{"/a/b", "B"}, {"/a", "A"}}, "/a/b/c", {}, "B"},
        {"nothing fits", {{"/other", "A"}, {"villain", "B"}}, "/root/x", {"hero"}, nullptr},
        {"an invalid pattern", {{"[z-a]", "A"}}, "/root/z", {}, nullptr},
    };
    for (const FindCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto args = Args();
        for (const auto& key : c.keys)
        {
            // The universe lasts for the whole test, so shaders "A" and "B" are created by the
            // first case that needs them and reused afterwards, which keeps their names unique.
            AtNode* shader = AiNodeLookUpByName(key.second.c_str());
            args->shaders[key.first] = shader ? shader : MakeNode("standard", key.second);
        }
        AtNode* found = FindShader(c.object, c.tags, *args);
        if (c.expected)
        {
            ASSERT_NE(found, nullptr);
            EXPECT_STREQ(AiNodeGetName(found), c.expected);
        }
        else
            EXPECT_EQ(found, nullptr);
    }
}

TEST_F(ShaderAssignmentTest, AssignsTheFoundShaderOrACopyOfTheProcedurals)
{
    AtNode* metal = MakeNode("standard", "metal");
    AtNode* fallback = MakeNode("standard", "fallback");
    AtNode* procedural = MakeProcedural("holder", "");
    auto args = Args();
    args->proceduralNode = procedural;
    args->shaders["/root/body"] = metal;

    AtNode* body = MakeNode("ginstance", "/root/body");
    EXPECT_TRUE(AssignShader("/root/body", body, {}, *args));
    AtArray* shaders = AiNodeGetArray(body, "shader");
    ASSERT_EQ(shaders->nelements, 1u);
    EXPECT_EQ(AiArrayGetPtr(shaders, 0), metal);

    // Without a match and without a procedural shader, nothing changes.
    AtNode* leg = MakeNode("ginstance", "/root/leg");
    // The return value tells whether a shader was found for the object, and here the node's shader
    // array must stay empty.
    EXPECT_FALSE(AssignShader("/root/leg", leg, {}, *args));
    EXPECT_EQ(AiNodeGetArray(leg, "shader")->nelements, 0u);

    AtArray* own = AiArrayAllocate(1, 1, AI_TYPE_NODE);
    AiArraySetPtr(own, 0, fallback);
    AiNodeSetArray(procedural, "shader", own);
    // Still false, although the node now does get a shader: the procedural's own shader is a
    // fallback and does not count as a match. Callers cannot read false as "nothing was set".
    EXPECT_FALSE(AssignShader("/root/leg", leg, {}, *args));
    AtArray* copied = AiNodeGetArray(leg, "shader");
    ASSERT_EQ(copied->nelements, 1u);
    // A node owns the array that is set on it, so the fallback must be handed over as a copy. The
    // shader inside the array is shared.
    EXPECT_NE(copied, own);
    EXPECT_EQ(AiArrayGetPtr(copied, 0), fallback);

    // A null shader is refused and reported by the return value.
    EXPECT_FALSE(SetShaderArray("/root/leg", leg, nullptr));
}

} // namespace
