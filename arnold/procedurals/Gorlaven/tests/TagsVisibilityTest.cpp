// Tags read from archives written with the project's own writer, and the
// visibility tests of the walk.

#include "PelloranTestSupport.h"

#include "walk/CollectTags.h"
#include "walk/ObjectVisibility.h"
#include "walk/OpenArchive.h"
#include "callbacks/ProcArgs.h"

#include <JsonUtils.h>

#include <Alembic/AbcCoreOgawa/All.h>
#include <Alembic/AbcGeom/All.h>

using namespace pelloran_test;
using namespace Alembic::AbcGeom;

namespace
{

// Writes a non-indexed parameter holding a single string. The sample refers to the local array
// without copying it, so the array has to stay alive until set() has run.
void SetString(OCompoundProperty arbGeomParams, const std::string& name, const std::string& text,
               GeometryScope scope = kConstantScope)
{
    OStringGeomParam param(arbGeomParams, name, false, scope, 1);
    const std::string values[1] = {text};
    param.set(OStringGeomParam::Sample(StringArraySample(values, 1), scope));
}

// A string array property without any scope entry in its metadata.
void SetUnscopedString(OCompoundProperty arbGeomParams, const std::string& name, const std::string& text)
{
    // OStringGeomParam would record a scope in the metadata. Writing the bare array property
    // leaves that entry out, which is the case the reader has to cope with.
    OStringArrayProperty property(arbGeomParams, name);
    const std::string values[1] = {text};
    property.set(StringArraySample(values, 1));
}

// Hands back the mesh's parameter compound so that the caller can add to it after the local mesh
// object has gone; the compound keeps its underlying writer alive.
void WriteMesh(OObject parent, const std::string& name, OCompoundProperty* arbGeomParams)
{
    OPolyMesh mesh(parent, name);
    const V3f points[3] = {V3f(0, 0, 0), V3f(1, 0, 0), V3f(0, 1, 0)};
    const int32_t indices[3] = {0, 1, 2};
    const int32_t counts[1] = {3};
    mesh.getSchema().set(OPolyMeshSchema::Sample(V3fArraySample(points, 3), Int32ArraySample(indices, 3),
                                                 Int32ArraySample(counts, 1)));
    *arbGeomParams = mesh.getSchema().getArbGeomParams();
}

OXform WriteXform(OObject parent, const std::string& name)
{
    OXform xform(parent, name);
    XformSample sample;
    xform.getSchema().set(sample);
    return xform;
}

// /root (tags "c")
//   /root/mesh (mtoa_constant_tags ["a", "b"], look "x", a uniform "tags", "other" unscoped)
//   /root/plain (mesh, unscoped "tags" "u", face-varying "mtoa_constant_tags")
//   /root/display (mtoa_constant_tags ["DISPLAY"])
//   /root/displayText (mtoa_constant_tags DISPLAY, not JSON)
//   /root/grp (hidden)
//     /root/grp/inner (hidden)
//   /root/cam (camera)
std::string WriteTaggedArchive()
{
    const std::string path = ScratchPath("tagged.abc");
    // The file is finished when the writers in this function are destroyed, so it can be opened
    // after the return but not before.
    OArchive archive(Alembic::AbcCoreOgawa::WriteArchive(), path);
    OXform root = WriteXform(archive.getTop(), "root");
    SetString(root.getSchema().getArbGeomParams(), "tags", "c");
    {
        OCompoundProperty arb;
        WriteMesh(root, "mesh", &arb);
        SetString(arb, "mtoa_constant_tags", R"(["a", "b"])");
        SetString(arb, "look", "x");
        // Has the right name but the wrong scope: "uniformTag" must not turn up among the
        // collected tags.
        SetString(arb, "tags", "uniformTag", kUniformScope);
    }
    {
        OCompoundProperty arb;
        WriteMesh(root, "plain", &arb);
        SetUnscopedString(arb, "tags", "u");
        SetString(arb, "mtoa_constant_tags", "fv", kFacevaryingScope);
    }
    OXform display = WriteXform(root, "display");
    // "DISPLAY" is the second entry, so a check of just the first tag would miss it.
    SetString(display.getSchema().getArbGeomParams(), "mtoa_constant_tags", R"(["x", "DISPLAY"])");
    OXform displayText = WriteXform(root, "displayText");
    // The same word as plain text instead of a JSON list. The visibility test below expects this
    // transform to be walked.
    SetString(displayText.getSchema().getArbGeomParams(), "mtoa_constant_tags", "DISPLAY");
    OXform grp = WriteXform(root, "grp");
    CreateVisibilityProperty(grp, 0).set(kVisibilityHidden);
    OXform inner = WriteXform(grp, "inner");
    // The inner transform is hidden on its own account as well, so bringing it back needs an
    // override that matches its own name.
    CreateVisibilityProperty(inner, 0).set(kVisibilityHidden);
    CameraSample camera;
    OCamera(root, "cam").getSchema().set(camera);
    return path;
}

class TagsVisibilityTest : public UniverseTest
{
protected:
    // The base class sets up first, because the archive and the arguments are made within its
    // environment. A failed assertion here keeps the test body from running.
    void SetUp() override
    {
        UniverseTest::SetUp();
        archive = OpenArchive(WriteTaggedArchive());
        ASSERT_TRUE(archive.valid());
        args.reset(new ProcArgs("-frame 1"));
    }

    // Descends one name at a time. Starting at 1 skips the leading slash: "/root/mesh" gives
    // "root" from position 1, then "mesh" from position 6. For the last name the length is
    // computed from npos and is far too large, which substr cuts to the end of the text.
    IObject Find(const std::string& path)
    {
        IObject object = archive.getTop();
        size_t start = 1;
        while (start <= path.size())
        {
            const size_t slash = path.find('/', start);
            object = object.getChild(path.substr(start, slash - start));
            if (slash == std::string::npos)
                break;
            start = slash + 1;
        }
        EXPECT_TRUE(object.valid()) << path;
        return object;
    }

    // Replaces the document, the flag and the key list together. The list is derived from the
    // document, so changing one without the other would leave keys that do not belong to it.
    void Attributes(const std::string& text)
    {
        Json::Value document;
        ASSERT_TRUE(ParseJson(text, document)) << text;
        args->attributes = document;
        args->hasAttributes = true;
        args->attributeKeys = JsonMemberNames(document);
    }

    bool XformVisible(const std::string& path)
    {
        IObject object = Find(path);
        // Wraps the object that was already found; without kWrapExisting the constructor would
        // take it as a parent and look for a child.
        IXform xform(object, kWrapExisting);
        return IsXformVisible(object, xform.getSchema(), *args);
    }

    IArchive archive;
    std::unique_ptr<ProcArgs> args;
};

TEST_F(TagsVisibilityTest, CollectsTheTagsOfAnObjectAndItsTransforms)
{
    TagList tags;
    CollectTags(Find("/root/mesh"), &tags, *args);
    // The object's own tags come first and those of its ancestors follow, so the "c" of /root is
    // last. The uniform "tags" is absent.
    EXPECT_EQ(tags, (TagList{"a", "b", "c"}));

    args->hasShadersAttribute = true;
    // Names one further parameter to read tags from. Its value "x" lands after the object's
    // regular tags but before those of the parent.
    args->shadersAttribute = "look";
    tags.clear();
    CollectTags(Find("/root/mesh"), &tags, *args);
    EXPECT_EQ(tags, (TagList{"a", "b", "x", "c"}));

    // A parameter without scope entry counts as constant; a face-varying one
    // does not.
    tags = {"kept"};
    CollectTags(Find("/root/plain"), &tags, *args);
    // Tags are appended, so what the list held beforehand stays in front.
    EXPECT_EQ(tags, (TagList{"kept", "u", "c"}));

    tags.clear();
    // This function looks at the object alone and does not climb: the camera lies under /root, yet
    // "c" is not collected. An invalid object is accepted and adds nothing.
    CollectObjectTags(Find("/root/cam"), &tags, *args);
    CollectObjectTags(IObject(), &tags, *args);
    EXPECT_TRUE(tags.empty());
}

// Text that is not one complete JSON document is kept whole as a single tag, even with commas in
// it or a JSON-like start such as "1st floor". Valid JSON of a kind other than an array gives no
// tags. Inside an array, strings, null (as an empty tag) and booleans count, while numbers and
// nested values are dropped.
TEST(TagTextTest, ReadsJsonArraysAndPlainTexts)
{
    struct Case
    {
        const char* text;
        TagList tags;
    };
    const Case cases[] = {
        {R"(["hero", "metal"])", {"hero", "metal"}},
        {"hero, metal", {"hero, metal"}},
        {"1st floor", {"1st floor"}},
        {"true story", {"true story"}},
        {"[\"a\"] trailing", {"[\"a\"] trailing"}},
        {"42", {}},
        {"true", {}},
        {"\"quoted\"", {}},
        {"null", {}},
        {"[]", {}},
        {"{\"k\": \"v\"}", {}},
        {"", {}},
        {R"(/* look */ ["a", null, true, false, 3, ["x"], {"k": 1}])", {"a", "", "true", "false"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        TagList tags;
        AppendTagsOfText(c.text, &tags);
        EXPECT_EQ(tags, c.tags);
    }
}

TEST_F(TagsVisibilityTest, WalksTransformsUnlessHiddenOrForDisplayOnly)
{
    EXPECT_TRUE(XformVisible("/root"));
    EXPECT_FALSE(XformVisible("/root/display"));
    EXPECT_TRUE(XformVisible("/root/displayText"));
    EXPECT_FALSE(XformVisible("/root/grp"));
}

// Keys are matched as substrings of the prefixed name: "s:/root/g" occurs in "ns:/root/grp/inner".
// The first matching key that carries forceVisible decides, so a false on "/root" beats a true on
// "/root/grp", while a key with just "matte" is passed over. The text "false" counts as true, but
// the number 0 does not.
TEST_F(TagsVisibilityTest, BringsBackHiddenTransformsThatAnOverrideForces)
{
    struct Case
    {
        const char* what;
        const char* attributes;
        const char* nameprefix;
        const char* path;
        bool visible;
    };
    const Case cases[] = {
        {"forced on", R"({"/root/grp": {"forceVisible": true}})", "ns:", "/root/grp", true},
        {"the first deciding key wins", R"({"/root": {"forceVisible": false}, "/root/grp": {"forceVisible": true}})",
         "", "/root/grp", false},
        {"a key without the flag passes on", R"({"/root": {"matte": true}, "/root/grp": {"forceVisible": 1}})", "",
         "/root/grp", true},
        {"a substring anywhere in the prefixed name", R"({"s:/root/g": {"forceVisible": true}})", "ns:",
         "/root/grp/inner", true},
        {"keys without a slash are ignored", R"({"grp": {"forceVisible": true}})", "", "/root/grp", false},
        {"the truth rule", R"({"/root/grp": {"forceVisible": "false"}})", "", "/root/grp", true},
        {"a false value", R"({"/root/grp": {"forceVisible": 0}})", "", "/root/grp", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Attributes(c.attributes);
        args->nameprefix = c.nameprefix;
        EXPECT_EQ(XformVisible(c.path), c.visible);
    }
}

TEST_F(TagsVisibilityTest, SkipsObjectsWhoseTransformAnOverrideHides)
{
    struct Case
    {
        const char* visibility;
        bool visible;
    };
    // The limit lies between 128, which hides, and 129, which does not. 65536, whose low byte is
    // 0, hides, and -1, whose low byte is 255, does not. Null and both booleans hide, whereas a
    // quoted number, a list and 1e12 leave the object visible.
    const Case values[] = {
        {"0", false},      {"128", false},   {"null", false},  {"false", false}, {"true", false},
        {"100.7", false},  {"65536", false}, {"129", true},    {"255", true},    {"-1", true},
        {"\"0\"", true},   {"[0]", true},    {"1e12", true},
    };
    for (const Case& c : values)
    {
        SCOPED_TRACE(c.visibility);
        // The value is pasted in unquoted, so each case reaches the code with its own JSON type;
        // the string case brings its own quotes.
        Attributes(std::string(R"({"/root": {"visibility": )") + c.visibility + "}}");
        // /root/grp is hidden in the archive, yet 255 makes this true: the check goes by the
        // overrides and not by the stored visibility.
        EXPECT_EQ(IsObjectVisible(Find("/root/grp"), *args), c.visible);
    }

    Attributes(R"({"/root": {"visibility": 255}, "/root/grp": {"visibility": 0}, "grp": {"visibility": 0}})");
    EXPECT_TRUE(IsObjectVisible(Find("/root"), *args));
    // Both "/root" with 255 and "/root/grp" with 0 match this object, and the 0 prevails. This
    // differs from forceVisible, where the first deciding key wins.
    EXPECT_FALSE(IsObjectVisible(Find("/root/grp/inner"), *args));
    EXPECT_TRUE(IsObjectVisible(Find("/root/display"), *args));

    // Capturing starts after the earlier checks, so the single expected line comes from the one
    // call below.
    AiStandinMessageCapture capture;
    EXPECT_FALSE(IsObjectVisible(Find("/root/grp"), *args));
    EXPECT_EQ(CountLines(capture, AI_LOG_DEBUG, "Object /root/grp is invisible"), 1u);
}

} // namespace
