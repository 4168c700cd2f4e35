#include "JsonUtils.h"
#include "OverrideDocuments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// Creating the folder on each call is harmless when it exists, so callers need no setup step. An
// empty name gives the path of the folder itself, which one test uses as a path that cannot be
// read as a document.
std::string TempPath(const std::string& name)
{
    std::filesystem::path dir = std::filesystem::path(PIPELINE_TEST_TMP) / "common-overrides";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// The stream is a temporary that dies at the end of its statement, so the text is flushed and the
// file closed before the path is handed out. Binary mode keeps line endings as given, and an
// existing file of that name is overwritten.
std::string WriteFile(const std::string& name, const std::string& text)
{
    std::string path = TempPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

// One override-stage case: what the node and the options declare, and what the
// stage must produce. Expected parts are JSON texts ("null" for an empty part).
struct Case
{
    std::string name;
    OverrideSources sources;
    // Unset means that no file is written and the path in sources keeps its default, which is how
    // the cases without a document arise.
    std::optional<std::string> document;  // text of "jsonFile"
    std::optional<std::string> secondary; // text of "secondaryJsonFile"
    // The defaults are checks as well: a case that says nothing about shaders demands that the
    // result's shaders are null, not an empty object.
    std::string shaders = "null";
    std::string displacement = "null";
    std::string attributes = "null";
    // Unset and empty are different expectations here. A document with an empty shadersAttribute
    // must yield an empty string, while one holding an array there must yield no value.
    std::optional<std::string> shadersNamespace;
    std::optional<std::string> shadersAttribute;

    // Starts a chain. The setters return a reference to this same object, and the finished case is
    // copied into the list before the temporary ends.
    explicit Case(std::string n) : name(std::move(n)) {}
    // The name must match exactly: "l" does not select the document's layer "L". With
    // "defaultRenderLayer" no layer is applied, even if the layer string has an entry of that
    // name.
    Case& Layer(const char* l) { sources.renderLayer = l; return *this; }
    // Text with trailing junk, or whose root is an array, makes the whole document count as
    // absent, so the node strings are used alone. A part of the wrong kind inside a valid object
    // drops just that part.
    Case& Doc(const char* t) { document = t; return *this; }
    // Goes over the first document with lists replaced whole: A with /a and /b becomes A with /z,
    // while B, which the second one lacks, stays. If this text does not parse, the first document
    // is used unchanged.
    Case& Second(const char* t) { secondary = t; return *this; }
    // The file is still written in this case; the flag alone has to keep its content out of the
    // result.
    Case& SkipJson() { sources.skipJsonFile = true; return *this; }
    // Drops the shaders of the document and of the node string, and the document's namespace with
    // them. The node's namespace still counts, so "doc" and "node" give "node:". Shaders that come
    // from a layer still get through.
    Case& SkipShaders() { sources.skipShaders = true; return *this; }
    Case& SkipAttributes() { sources.skipAttributes = true; return *this; }
    Case& SkipDisplacements() { sources.skipDisplacements = true; return *this; }
    // Hides the layers of the document. Without a document the layer string applies in spite of
    // this flag.
    Case& SkipLayers() { sources.skipLayers = true; return *this; }
    // The setters ending in String fill what the node declares. Text that does not parse, or whose
    // root is not an object, counts as absent for the assignation and attribute strings.
    Case& ShaderString(const char* t) { sources.shadersAssignation = t; return *this; }
    Case& DisplacementString(const char* t) { sources.displacementsAssignation = t; return *this; }
    Case& AttributeString(const char* t) { sources.attributes = t; return *this; }
    // Holds an object keyed by layer name. An entry for the current layer merges into the
    // document's layer of that name, so a key it lists moves between shaders inside the layer too;
    // an entry that is not an object is ignored.
    Case& LayerString(const char* t) { sources.layersOverride = t; return *this; }
    // The result carries a colon at the end, so "ns" becomes "ns:". An empty node value does not
    // override, so "doc" stays "doc:", whereas an empty namespace in the document does count and
    // gives ":".
    Case& NamespaceString(const char* t) { sources.shadersNamespace = t; return *this; }
    // Follows the namespace in that an empty node value leaves the document's in place, but no
    // colon is added.
    Case& AttributeNameString(const char* t) { sources.shadersAttribute = t; return *this; }
    // From here on the setters state expectations and leave sources untouched.
    Case& Shaders(const char* t) { shaders = t; return *this; }
    Case& Displacement(const char* t) { displacement = t; return *this; }
    Case& Attributes(const char* t) { attributes = t; return *this; }
    Case& Namespace(const char* t) { shadersNamespace = t; return *this; }
    Case& AttributeName(const char* t) { shadersAttribute = t; return *this; }
};

// The key /r/x sits under A in the base and under B in layer L, so its place shows whether the
// layer was applied: B holds it and A is null if so, otherwise A keeps it. The layer's
// "properties" end up in the attributes.
const char* const kLayeredDoc = R"({
    "shaders": {"A": ["/r/x"]},
    "attributes": {"/r/x": {"matte": true}},
    "layers": {"L": {"shaders": {"B": ["/r/x"]}, "properties": {"/r/y": {"opaque": false}}}}
})";

// The order of the list matters only for file names, which carry a case's position. Input goes
// from weakest to strongest: document, second document, node strings, then the layer. For example,
// base A with /r/x and /r/y and a node string giving /r/x to B leaves /r/y under A. Merging
// attributes works per parameter, so x stays 1 when the string sets just y.
std::vector<Case> Cases()
{
    // The later cases pin the layer flags. With a document, removeShaders makes the layer's
    // shaders replace the base, but does nothing if the layer has none. Without a document, the
    // same flag suppresses the node string even then. An entry for the layer in the layer string
    // sets the flags anew, falling back to the skip flags where it names none: {"L": {}} cancels
    // the document's removeShaders, so A and B are both kept. An explicit false likewise brings
    // back a node string that skipShaders would have dropped.
    return {
        Case("node string moves a key to its shader")
            .Doc(R"({"shaders": {"A": ["/r/x", "/r/y"]}})")
            .ShaderString(R"({"B": ["/r/x"]})")
            .Shaders(R"({"A": ["/r/y"], "B": ["/r/x"]})"),
        Case("node string keys go first on a shared shader")
            .Doc(R"({"shaders": {"A": ["/r/x"]}})")
            .ShaderString(R"({"A": ["/r/z"]})")
            .Shaders(R"({"A": ["/r/z", "/r/x"]})"),
        Case("empty or invalid node strings leave the document")
            .Doc(R"({"shaders": {"A": ["/a"]}, "displacement": {"D": ["/d"]}, "attributes": {"/a": {"x": 1}}})")
            .ShaderString("{}")
            .DisplacementString("{\"E\": ")
            .AttributeString("not json")
            .Shaders(R"({"A": ["/a"]})")
            .Displacement(R"({"D": ["/d"]})")
            .Attributes(R"({"/a": {"x": 1}})"),
        Case("attribute node string merges per parameter")
            .Doc(R"({"attributes": {"/a": {"x": 1, "y": 1}}})")
            .AttributeString(R"({"/a": {"y": 2}, "*": {"z": 3}})")
            .Attributes(R"({"*": {"z": 3}, "/a": {"x": 1, "y": 2}})"),
        Case("second document adds and replaces shaders")
            .Doc(R"({"shaders": {"A": ["/a", "/b"], "B": ["/c"]}})")
            .Second(R"({"shaders": {"A": ["/z"], "C": ["/d"]}})")
            .Shaders(R"({"A": ["/z"], "B": ["/c"], "C": ["/d"]})"),
        Case("invalid second document is ignored")
            .Doc(R"({"shaders": {"A": ["/a"]}})")
            .Second(R"({"shaders": )")
            .Shaders(R"({"A": ["/a"]})"),
        Case("comments in documents and node strings")
            .Doc("// look\n{\"shaders\": /* main */ {\"A\": [\"/a\"]}}\n")
            .ShaderString("{\"B\": [\"/b\"]} // extra")
            .Shaders(R"({"A": ["/a"], "B": ["/b"]})"),
        Case("skip flags drop document parts")
            .Doc(R"({"shaders": {"A": ["/a"]}, "displacement": {"D": ["/d"]}, "attributes": {"/a": {"x": 1}}, "namespace": "ns"})")
            .SkipShaders()
            .SkipDisplacements()
            .ShaderString(R"({"B": ["/b"]})")
            .Attributes(R"({"/a": {"x": 1}})"),
        Case("skipShaders still takes the node namespace")
            .Doc(R"({"namespace": "doc"})")
            .SkipShaders()
            .NamespaceString("node")
            .Namespace("node:"),
        Case("empty document namespace gives a lone colon").Doc(R"({"namespace": ""})").Namespace(":"),
        Case("namespace of another kind is ignored").Doc(R"({"namespace": 5, "shadersAttribute": []})"),
        Case("empty node namespace keeps the document's")
            .Doc(R"({"namespace": "doc", "shadersAttribute": ""})")
            .NamespaceString("")
            .AttributeNameString("")
            .Namespace("doc:")
            .AttributeName(""),
        Case("node shaders attribute replaces the document's")
            .Doc(R"({"shadersAttribute": "look"})")
            .AttributeNameString("surface")
            .AttributeName("surface"),
        Case("no document: node strings stand alone")
            .ShaderString(R"({"A": ["/a"]})")
            .DisplacementString(R"({"D": ["/d"]})")
            .AttributeString(R"({"/a": {"x": 1}})")
            .NamespaceString("ns")
            .Shaders(R"({"A": ["/a"]})")
            .Displacement(R"({"D": ["/d"]})")
            .Attributes(R"({"/a": {"x": 1}})")
            .Namespace("ns:"),
        Case("skipJsonFile takes the node road")
            .Doc(R"({"shaders": {"A": ["/a"]}})")
            .SkipJson()
            .ShaderString(R"({"B": ["/b"]})")
            .Shaders(R"({"B": ["/b"]})"),
        Case("invalid document takes the node road")
            .Doc(R"({"shaders": {"A": ["/a"]}} trailing)")
            .ShaderString(R"({"B": ["/b"]})")
            .Shaders(R"({"B": ["/b"]})"),
        Case("document that is no object takes the node road")
            .Doc(R"([{"shaders": {"A": ["/a"]}}])")
            .ShaderString(R"({"B": ["/b"]})")
            .Shaders(R"({"B": ["/b"]})"),
        Case("document parts of other kinds count as absent")
            .Doc(R"({"shaders": ["/a"], "attributes": "x", "displacement": 3})")
            .ShaderString(R"({"B": ["/b"]})")
            .AttributeString(R"({"/a": {"x": 1}})")
            .Shaders(R"({"B": ["/b"]})")
            .Attributes(R"({"/a": {"x": 1}})"),
        Case("node strings of other kinds count as absent")
            .ShaderString(R"(["/a"])")
            .AttributeString("42"),
        Case("no layer: document layers have no effect")
            .Doc(kLayeredDoc)
            .Shaders(R"({"A": ["/r/x"]})")
            .Attributes(R"({"/r/x": {"matte": true}})"),
        Case("default layer: document layers have no effect")
            .Doc(kLayeredDoc)
            .Layer("defaultRenderLayer")
            .LayerString(R"({"defaultRenderLayer": {"removeShaders": true, "shaders": {"C": ["/c"]}}})")
            .Shaders(R"({"A": ["/r/x"]})")
            .Attributes(R"({"/r/x": {"matte": true}})"),
        Case("document layer merges over the base")
            .Doc(kLayeredDoc)
            .Layer("L")
            .Shaders(R"({"A": null, "B": ["/r/x"]})")
            .Attributes(R"({"/r/x": {"matte": true}, "/r/y": {"opaque": false}})"),
        Case("other layer names have no effect")
            .Doc(kLayeredDoc)
            .Layer("l")
            .Shaders(R"({"A": ["/r/x"]})")
            .Attributes(R"({"/r/x": {"matte": true}})"),
        Case("skipLayers ignores document layers")
            .Doc(kLayeredDoc)
            .Layer("L")
            .SkipLayers()
            .Shaders(R"({"A": ["/r/x"]})")
            .Attributes(R"({"/r/x": {"matte": true}})"),
        Case("document layer remove flags replace the base")
            .Doc(R"({"shaders": {"A": ["/a"]}, "attributes": {"/a": {"x": 1}},
                     "layers": {"L": {"removeShaders": true, "removeProperties": 1,
                                      "shaders": {"B": ["/b"]}, "properties": {"/b": {"y": 2}}}}})")
            .Layer("L")
            .Shaders(R"({"B": ["/b"]})")
            .Attributes(R"({"/b": {"y": 2}})"),
        Case("remove flag without layer shaders keeps the base shaders")
            .Doc(R"({"shaders": {"A": ["/a"]}, "layers": {"L": {"removeShaders": true}}})")
            .Layer("L")
            .Shaders(R"({"A": ["/a"]})"),
        Case("layer string flags replace the document's")
            .Doc(R"({"shaders": {"A": ["/a"]}, "layers": {"L": {"removeShaders": true, "shaders": {"B": ["/b"]}}}})")
            .Layer("L")
            .LayerString(R"({"L": {}})")
            .Shaders(R"({"A": ["/a"], "B": ["/b"]})"),
        Case("layer string flags default to the skip flags")
            .Doc(R"({"shaders": {"A": ["/a"]}, "attributes": {"/a": {"x": 1}}, "layers": {"L": {"shaders": {"B": ["/b"]}}}})")
            .Layer("L")
            .SkipShaders()
            .LayerString(R"({"L": {"properties": {"/c": {"z": 3}}}})")
            .Shaders(R"({"B": ["/b"]})")
            .Attributes(R"({"/a": {"x": 1}, "/c": {"z": 3}})"),
        Case("layer string merges into the document layer")
            .Doc(R"({"layers": {"L": {"shaders": {"A": ["/a", "/b"]}}}})")
            .Layer("L")
            .LayerString(R"({"L": {"shaders": {"B": ["/b"]}, "displacements": {"D": ["/d"]}}})")
            .Shaders(R"({"A": ["/a"], "B": ["/b"]})")
            .Displacement(R"({"D": ["/d"]})"),
        Case("no document: layer string applies despite skipLayers")
            .Layer("L")
            .SkipLayers()
            .ShaderString(R"({"A": ["/a"]})")
            .LayerString(R"({"L": {"shaders": {"B": ["/a"]}}})")
            .Shaders(R"({"A": null, "B": ["/a"]})"),
        Case("no document: layer remove flag suppresses the node string")
            .Layer("L")
            .ShaderString(R"({"A": ["/a"]})")
            .AttributeString(R"({"/a": {"x": 1}})")
            .LayerString(R"({"L": {"removeShaders": true, "removeProperties": false}})")
            .Attributes(R"({"/a": {"x": 1}})"),
        Case("no document: layer can clear a skip flag")
            .Layer("L")
            .SkipShaders()
            .ShaderString(R"({"A": ["/a"]})")
            .LayerString(R"({"L": {"removeShaders": false}})")
            .Shaders(R"({"A": ["/a"]})"),
        Case("no document: skipShaders makes layer shaders replace")
            .Layer("L")
            .SkipShaders()
            .ShaderString(R"({"A": ["/a"]})")
            .LayerString(R"({"L": {"shaders": {"B": ["/b"]}}})")
            .Shaders(R"({"B": ["/b"]})"),
        Case("layer entry of another kind is ignored")
            .Layer("L")
            .ShaderString(R"({"A": ["/a"]})")
            .LayerString(R"({"L": ["removeShaders"]})")
            .Shaders(R"({"A": ["/a"]})"),
    };
}

// ASSERT_TRUE leaves just this helper when the expected text is bad; the calling test goes on to
// its next check.
void ExpectJson(const Json::Value& actual, const std::string& expected)
{
    Json::Value parsed;
    ASSERT_TRUE(ParseJson(expected, parsed)) << expected;
    EXPECT_EQ(JsonFastText(actual), JsonFastText(parsed));
}

TEST(BuildOverrides, MergesDocumentsNodeStringsAndLayers)
{
    int index = 0;
    // The case is copied because the file paths are filled into its sources below.
    for (Case c : Cases())
    {
        SCOPED_TRACE(c.name);
        // Counts cases without files too, so the number in a file name is the case's place in the
        // list: the third case writes doc3.json.
        ++index;
        if (c.document)
            c.sources.jsonFile = WriteFile("doc" + std::to_string(index) + ".json", *c.document);
        if (c.secondary)
            c.sources.secondaryJsonFile = WriteFile("second" + std::to_string(index) + ".json", *c.secondary);
        const OverrideResult result = BuildOverrides(c.sources);
        ExpectJson(result.shaders, c.shaders);
        ExpectJson(result.displacement, c.displacement);
        ExpectJson(result.attributes, c.attributes);
        // Comparing the optionals passes if both are unset or both hold the same text.
        EXPECT_EQ(result.shadersNamespace, c.shadersNamespace);
        EXPECT_EQ(result.shadersAttribute, c.shadersAttribute);
    }
}

// One sources object is carried through three steps, so what an earlier step sets is still there
// in the later ones.
TEST(BuildOverrides, UnreadableFilesTakeTheNodeRoad)
{
    OverrideSources sources;
    sources.jsonFile = TempPath("missing.json");
    sources.shadersAssignation = R"({"B": ["/b"]})";
    OverrideResult result = BuildOverrides(sources);
    EXPECT_FALSE(result.documentRead);
    ExpectJson(result.shaders, R"({"B": ["/b"]})");

    // A readable first file with an unreadable second one keeps the first.
    sources.jsonFile = WriteFile("first.json", R"({"shaders": {"A": ["/a"]}})");
    sources.secondaryJsonFile = TempPath("missing-too.json");
    result = BuildOverrides(sources);
    EXPECT_TRUE(result.documentRead);
    // Both inputs show up: A comes from the readable first file and B from the node string, which
    // was set at the start.
    ExpectJson(result.shaders, R"({"A": ["/a"], "B": ["/b"]})");

    // A folder is no document either.
    sources.jsonFile = TempPath("");
    // The missing second path is still set, so neither path yields a document.
    result = BuildOverrides(sources);
    EXPECT_FALSE(result.documentRead);
}

// Every way a document or node string fails to reach the render is told, once,
// in a sentence that names the document and, for JSON errors, the place.
TEST(BuildOverrides, TellsWhatItCannotUse)
{
    const std::string folder = TempPath("looks-folder.json");
    std::filesystem::create_directories(folder);
    struct WarningCase
    {
        std::string name;
        std::optional<std::string> document; // text of "jsonFile"
        OverrideSources sources;
        std::vector<std::string> warnings;   // each expected to occur in one warning, in order
    };
    std::vector<WarningCase> cases;
    {
        WarningCase c{"missing", std::nullopt, {}, {"cannot read the override document \"" +
                      TempPath("nowhere.json") + "\" (\"jsonFile\"): no such file; its overrides are not applied"}};
        c.sources.jsonFile = TempPath("nowhere.json");
        cases.push_back(c);
    }
    {
        WarningCase c{"folder", std::nullopt, {}, {"(\"jsonFile\"): is a folder; its overrides are not applied"}};
        c.sources.jsonFile = folder;
        cases.push_back(c);
    }
    cases.push_back({"syntax", std::string("{\"shaders\": {\"A\": [\"/a\",\n \"/b\"\n}}"), {},
                     {"is not valid JSON (line 3, column 1: Missing ',' or ']' in array declaration); its overrides "
                      "are not applied"}});
    cases.push_back({"root array", std::string("[1]"), {}, {"holds a JSON array at its root, not an object"}});
    cases.push_back({"unknown members", std::string(R"({"shader": {}, "colour": 1})"), {},
                     {"the member \"colour\" is not known and is ignored (known members: \"namespace\", "
                      "\"shadersAttribute\", \"shaders\", \"displacement\", \"attributes\", \"layers\")",
                      "the member \"shader\" is not known and is ignored (did you mean \"shaders\"?)"}});
    cases.push_back({"wrong kinds", std::string(R"({"namespace": 3, "shaders": {"A": "/a", "B": ["/b", 7]},
                       "displacement": [], "attributes": {"/a": true}})"),
                     {},
                     {"\"namespace\" is an integer, not a string; it is ignored",
                      ", \"shaders\": the keys of \"A\" are a string, not a list of keys; they are ignored",
                      ", \"shaders\": key 2 of \"B\" is an integer, not a string; it is ignored",
                      ", \"displacement\" is an array, not an object of shader names to lists of keys; it is ignored",
                      ", \"attributes\": the entry of \"/a\" is a boolean, not an object of parameter values; it is "
                      "ignored"}});
    cases.push_back({"layer entry", std::string(R"({"layers": {"L": {"displacement": {}, "properties": []}, "M": 1}})"),
                     {},
                     {", \"layers\", layer \"L\": the member \"displacement\" is not known and is ignored (did you "
                      "mean \"displacements\"?)",
                      ", \"layers\", layer \"L\", \"properties\" is an array, not an object of keys to parameter "
                      "values; it is ignored",
                      ", \"layers\", layer \"M\" is an integer, not an object; it is ignored"}});
    {
        WarningCase c{"node strings", std::nullopt, {},
                      {"the node string \"shadersAssignation\" is not valid JSON (line 1, column 7: ",
                       "the node string \"attributes\": the entry of \"x\" is a string, not an object of parameter "
                       "values; it is ignored"}};
        c.sources.shadersAssignation = "{\"A\": }";
        c.sources.attributes = R"({"x": "y"})";
        c.sources.displacementsAssignation = "  ";
        cases.push_back(c);
    }
    cases.push_back({"clean", std::string(R"({"shaders": {"A": ["/a"]}, "layers": {"L": {"removeShaders": 1}}})"), {},
                     {}});

    int index = 0;
    for (WarningCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.document)
            c.sources.jsonFile = WriteFile("warn" + std::to_string(++index) + ".json", *c.document);
        const OverrideResult result = BuildOverrides(c.sources);
        ASSERT_EQ(result.warnings.size(), c.warnings.size()) << ::testing::PrintToString(result.warnings);
        for (std::size_t i = 0; i < c.warnings.size(); ++i)
            EXPECT_NE(result.warnings[i].find(c.warnings[i]), std::string::npos) << result.warnings[i];
    }
}

} // namespace

namespace
{

TEST(BuildOverrides, SurvivesEveryTruncationOfADocument)
{
    // A document cut short anywhere (a damaged or half-written file) is either
    // still valid JSON or takes the node road; it never throws.
    const std::string full = R"({"namespace": "ns", "shaders": {"A": ["/a", "b*"]},
        "attributes": {"/a": {"visibility": 255, "matte": true, "x": 1.5e3}},
        "layers": {"L": {"removeShaders": true, "shaders": {"B": ["/a"]}}}})";
    // A layer and a node string are set so that the complete text also goes through the merging
    // steps, not just the parser.
    OverrideSources sources;
    sources.renderLayer = "L";
    sources.shadersAssignation = R"({"N": ["/n"]})";
    const std::string path = TempPath("truncated.json");
    // Runs from an empty file up to and including the full text. The root object closes with the
    // very last character, so no shorter piece is valid JSON and documentRead may be true in the
    // final round alone.
    for (std::size_t length = 0; length <= full.size(); ++length)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << full.substr(0, length);
        sources.jsonFile = path;
        // Declared outside the macro, which wraps its statement in a block of its own. If the call
        // threw, the check below would see the default value.
        OverrideResult result;
        EXPECT_NO_THROW(result = BuildOverrides(sources)) << length;
        EXPECT_EQ(result.documentRead, length == full.size()) << length;
    }
}

} // namespace
