// The Brevask program as users run it: exit status, standard output, the
// archive it writes for the shared scene files and for small scenes.

#include "ExportTestSupport.h"
#include "MaterialReadBack.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = boost::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;
using ::testing::UnorderedElementsAreArray;

namespace
{

// What one run left behind. status stays -1 when the shell ended without an exit status, which no
// test takes for the expected 0 or 1.
struct RunResult
{
    int status = -1;
    std::string out;
    std::string err;
};

// Wraps text in single quotes, inside which the shell treats nothing but the quote itself as
// special. A quote is written by closing the string, adding an escaped quote and opening it again,
// so it's becomes 'it'\''s'.
std::string Quote(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// A file that cannot be opened gives an empty text, so a log that was never written shows up as a
// failed substring match.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The stream is closed on return, so a program started afterwards sees the complete text.
void WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs Brevask from `folder` with the arguments; captures both streams in
// files of `captureFolder` (by default `folder`).
RunResult RunBrevask(const std::string& folder, const std::vector<std::string>& args,
                     const std::string& captureFolder = std::string())
{
    // The change of folder comes first, so relative names in args resolve against folder. With
    // "&&" the program does not start at all when the folder cannot be entered.
    std::string command = "cd " + Quote(folder) + " && " + Quote(std::string(PIPELINE_BIN_DIR) + "/Brevask");
    for (const std::string& a : args)
        command += " " + Quote(a);
    // The captures go elsewhere when folder is not the test's own, as when the program runs inside
    // the plug-in folder.
    const std::string capture = captureFolder.empty() ? folder : captureFolder;
    const std::string outPath = capture + "/stdout.txt";
    const std::string errPath = capture + "/stderr.txt";
    // Input comes from /dev/null so that a run can never wait for the terminal.
    command += " >" + Quote(outPath) + " 2>" + Quote(errPath) + " </dev/null";
    RunResult result;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code; WEXITSTATUS has a meaning only when
    // WIFEXITED holds.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

// Made absolute because RunBrevask changes the folder before the program starts, which would break
// a relative path.
std::string SharedScene(const char* name)
{
    return fs::absolute(fs::path(PIPELINE_SHARED_DATA) / "ass" / name).string();
}

std::vector<std::string> NodeNames(const MaterialContent& m)
{
    std::vector<std::string> names;
    for (const auto& n : m.nodes)
        names.push_back(n.first);
    return names;
}

// ---------------------------------------------------------------------------
// The shared scene files.

struct ExpectedConnection
{
    // Network names, made of the root's name, a colon and the node's name.
    const char* node;
    const char* input;
    const char* source;
    // Empty when the link takes the whole output of the source, otherwise one component such as
    // "r".
    const char* output;
};

// One parameter as the read-back helpers render it: kind is the stored type with its
// interpretation, such as float32_t[3]:rgb, and text holds the values separated by spaces.
struct ExpectedValue
{
    const char* node;
    const char* param;
    const char* kind;
    const char* text;
};

// One scene file with exactly one root. The first entry of nodes must be that root, because the
// test derives the expected terminal from it. nodes and connections must be complete, since the
// test rejects extra ones, while values and absentParams are only samples.
struct SharedSceneCase
{
    const char* file;
    const char* material;
    std::vector<std::pair<std::string, std::string>> nodes; // name, type
    std::vector<ExpectedConnection> connections;
    std::vector<ExpectedValue> values;
    std::vector<std::pair<std::string, std::string>> absentParams; // node, param
};

// GoogleTest finds this function by argument-dependent lookup and prints the file name in its
// messages instead of the bytes of the struct.
void PrintTo(const SharedSceneCase& c, std::ostream* os)
{
    *os << c.file;
}

// Holds no state; it only gives TEST_P its parameter type.
class BrevaskSharedScenesTest : public ::testing::TestWithParam<SharedSceneCase>
{
};

// Exports one shared scene and compares the archive read back with its table row: material, nodes,
// terminal, connections and then values. The ASSERT checks guard the lookups with at() that follow
// them, so a missing entry ends the test with a readable message, not an exception.
TEST_P(BrevaskSharedScenesTest, OneMaterialPerRootWithTheSceneNetwork)
{
    const SharedSceneCase& c = GetParam();
    const std::string folder = TestFolder();
    const std::string archive = folder + "/out.abc";
    const RunResult run = RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, SharedScene(c.file), archive});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_EQ(run.out.find("does not exists"), std::string::npos);

    // Exactly one material is allowed, so a shader wrongly taken for a root fails here.
    ASSERT_THAT(MaterialNames(archive), ElementsAre(c.material));
    const MaterialContent m = ReadMaterial(archive, c.material);

    std::vector<std::string> expectedNames;
    for (const auto& n : c.nodes)
        expectedNames.push_back(n.first);
    ASSERT_THAT(NodeNames(m), UnorderedElementsAreArray(expectedNames));
    for (const auto& n : c.nodes)
    {
        EXPECT_EQ(m.nodes.at(n.first).type, n.second) << n.first;
        EXPECT_EQ(m.nodes.at(n.first).target, "arnold") << n.first;
    }
    // The exporter binds the root's output "out" to the target "arnold" and the shader type
    // "surface"; read back, the two form one key.
    EXPECT_EQ(m.terminals.at("arnold/surface"), NodeAndPort(c.nodes.front().first, "out"));

    // The loop further down finds only missing connections; comparing the totals also catches
    // extra ones. The jade scene, for example, must have eight.
    size_t connectionCount = 0;
    for (const auto& n : m.nodes)
        connectionCount += n.second.connections.size();
    EXPECT_EQ(connectionCount, c.connections.size());
    for (const ExpectedConnection& e : c.connections)
    {
        const auto& connections = m.nodes.at(e.node).connections;
        ASSERT_EQ(connections.count(e.input), 1u) << e.node << "." << e.input;
        EXPECT_EQ(connections.at(e.input), NodeAndPort(e.source, e.output)) << e.node << "." << e.input;
        // A linked parameter has no value of its own.
        EXPECT_EQ(m.nodes.at(e.node).params.count(e.input), 0u) << e.node << "." << e.input;
    }
    for (const ExpectedValue& v : c.values)
    {
        const auto& params = m.nodes.at(v.node).params;
        // Checked with ASSERT because at() in the next lines would throw for a parameter that is
        // not there.
        ASSERT_EQ(params.count(v.param), 1u) << v.node << "." << v.param;
        EXPECT_EQ(params.at(v.param).kind, v.kind) << v.node << "." << v.param;
        EXPECT_EQ(params.at(v.param).text, v.text) << v.node << "." << v.param;
    }
    for (const auto& a : c.absentParams)
        EXPECT_EQ(m.nodes.at(a.first).params.count(a.second), 0u) << a.first << "." << a.second;
    for (const auto& n : m.nodes)
    {
        // Cuts at the first colon only, since Arnold names may hold colons themselves:
        // TARGET_SHADER:jade:alFractal1 gives jade:alFractal1. This works as long as the scenes in
        // the table use no node names with dots, which network names replace by underscores.
        const std::string arnoldName = n.first.substr(n.first.find(':') + 1);
        ASSERT_EQ(n.second.params.count("name"), 1u) << n.first;
        EXPECT_EQ(n.second.params.at("name").text, arnoldName);
    }
}

// Floats are expected with up to nine significant digits, enough to tell any two 32-bit values
// apart, which is why 0.8 appears as 0.800000012. A new row must list all nodes, root first, and
// all connections.
const SharedSceneCase kSharedScenes[] = {
    {"lighting-attributes__single_area_box2.ass",
     "initialShadingGroup",
     {{"initialShadingGroup:initialShadingGroup", "MayaShadingEngine"}, {"initialShadingGroup:lambert1", "lambert"}},
     {{"initialShadingGroup:initialShadingGroup", "beauty", "initialShadingGroup:lambert1", ""}},
     {{"initialShadingGroup:lambert1", "Kd", "float32_t", "0.800000012"},
      {"initialShadingGroup:lambert1", "Kd_color", "float32_t[3]:rgb", "0.5 0.5 0.5"},
      {"initialShadingGroup:lambert1", "opacity", "float32_t[3]:rgb", "1 1 1"},
      {"initialShadingGroup:initialShadingGroup", "enable_matte", "bool_t", "0"}},
     {}},
    {"alshaders__test_als_jade.ass",
     "TARGET_SHADER",
     {{"TARGET_SHADER:TARGET_SHADER", "MayaShadingEngine"},
      {"TARGET_SHADER:TARGET_SURFACE", "alSurface"},
      {"TARGET_SHADER:jade:alCombineColor2", "alCombineColor"},
      {"TARGET_SHADER:jade:alRemapColor1", "alRemapColor"},
      {"TARGET_SHADER:jade:alPattern1", "alPattern"},
      {"TARGET_SHADER:jade:alCombineFloat1", "alCombineFloat"},
      {"TARGET_SHADER:jade:alFractal1", "alFractal"}},
     {{"TARGET_SHADER:TARGET_SHADER", "beauty", "TARGET_SHADER:TARGET_SURFACE", ""},
      {"TARGET_SHADER:TARGET_SURFACE", "diffuseColor", "TARGET_SHADER:jade:alCombineColor2", ""},
      {"TARGET_SHADER:TARGET_SURFACE", "sssRadiusColor", "TARGET_SHADER:jade:alCombineColor2", ""},
      {"TARGET_SHADER:TARGET_SURFACE", "ssTargetColor", "TARGET_SHADER:jade:alCombineColor2", ""},
      {"TARGET_SHADER:jade:alCombineColor2", "input3", "TARGET_SHADER:jade:alRemapColor1", "r"},
      {"TARGET_SHADER:jade:alRemapColor1", "input", "TARGET_SHADER:jade:alPattern1", ""},
      {"TARGET_SHADER:jade:alPattern1", "offset", "TARGET_SHADER:jade:alCombineFloat1", ""},
      {"TARGET_SHADER:jade:alCombineFloat1", "input1", "TARGET_SHADER:jade:alFractal1", "r"}},
     {{"TARGET_SHADER:TARGET_SURFACE", "ssBalance", "float32_t", "0.783505142"},
      {"TARGET_SHADER:TARGET_SURFACE", "transmissionLinkToSpecular1", "bool_t", "1"},
      {"TARGET_SHADER:TARGET_SURFACE", "specular1Normal", "float32_t[3]:vector", "0 0 0"},
      {"TARGET_SHADER:jade:alCombineColor2", "combineOp", "int32_t", "4"},
      {"TARGET_SHADER:jade:alCombineColor2", "input2", "float32_t[3]:rgb", "0.28607434 0.528999984 0.281957"},
      {"TARGET_SHADER:jade:alPattern1", "shape", "int32_t", "2"},
      {"TARGET_SHADER:jade:alPattern1", "axis", "int32_t", "1"},
      {"TARGET_SHADER:jade:alFractal1", "octaves", "int32_t", "8"},
      {"TARGET_SHADER:jade:alFractal1", "scale", "float32_t[3]:vector", "0.5 0.5 0.5"},
      {"TARGET_SHADER:jade:alFractal1", "P", "float32_t[3]:point", "0 0 0"}},
     {}},
    {"SeExprArnold__test_01.ass",
     "shader1",
     {{"shader1:shader1", "standard"}, {"shader1:expr1", "seexpr"}},
     {{"shader1:shader1", "Kd_color", "shader1:expr1", ""}},
     {{"shader1:expr1", "expression", "string",
       "$user_f::noise_scale * $amp * voronoi($freq * ($offset + $user_v::noise_offset + $sg::P), 2)"},
      {"shader1:expr1", "fparam_name", "string", "freq amp"},
      {"shader1:expr1", "fparam_value", "float32_t", "10 0.5"},
      {"shader1:expr1", "vparam_name", "string", "offset"},
      {"shader1:expr1", "vparam_value", "float32_t[3]:vector", "-3 -5 1"}},
     {}},
    {"ArnoldShadock__plane.ass",
     "uvproj1",
     {{"uvproj1:uvproj1", "gas_uv_project"},
      {"uvproj1:cat1", "gas_adapt_chromaticity"},
      {"uvproj1:gamma1", "gas_gamma"},
      {"uvproj1:img1", "image"},
      {"uvproj1:camtr1", "gas_camera_transform"}},
     {{"uvproj1:uvproj1", "input", "uvproj1:cat1", ""},
      {"uvproj1:uvproj1", "offset_matrix", "uvproj1:camtr1", ""},
      {"uvproj1:cat1", "input", "uvproj1:gamma1", ""},
      {"uvproj1:gamma1", "input", "uvproj1:img1", ""}},
     {{"uvproj1:uvproj1", "mode", "int32_t", "0"},
      {"uvproj1:uvproj1", "lookup_vector", "int32_t", "0"},
      {"uvproj1:uvproj1", "recompute_surface_uv_derivs", "bool_t", "1"},
      {"uvproj1:cat1", "source", "float32_t[3]:rgb", "0.75999999 0.600000024 0.300000012"},
      {"uvproj1:gamma1", "mode", "int32_t", "0"},
      {"uvproj1:img1", "filename", "string", "dog.tiff"},
      {"uvproj1:camtr1", "mode", "int32_t", "1"}},
     // A camera referenced by a node parameter is no link: neither a
     // property nor a network node.
     {{"uvproj1:camtr1", "camera"}}},
};

// The last argument builds the test names, which must be unique and may hold only letters, digits
// and underscores. The file name is cut at its first dot and the other characters are replaced, so
// lighting-attributes__single_area_box2.ass becomes lighting_attributes__single_area_box2.
INSTANTIATE_TEST_SUITE_P(Data, BrevaskSharedScenesTest, ::testing::ValuesIn(kSharedScenes),
                         [](const ::testing::TestParamInfo<SharedSceneCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             // The cast below is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

// ---------------------------------------------------------------------------
// The command line as a program.

class BrevaskCommandLineTest : public ::testing::Test
{
protected:
    // Gives each test a valid scene with one shader, so a full run yields one material named
    // "surface". The shader's type comes from the test plug-in, so tests that expect the material
    // must pass its folder with "-l".
    void SetUp() override
    {
        folder = TestFolder();
        scene = folder + "/scene.ass";
        WriteFile(scene, "brevask_rgb_source\n{\n name surface\n color 1 0 0\n}\n");
    }

    std::string folder;
    std::string scene;
};

TEST_F(BrevaskCommandLineTest, HelpPrintsTheOptionsAndEndsWithZero)
{
    const std::vector<std::vector<std::string>> cases = {{}, {"-h"}, {"--help"}, {"--help", "scene.ass"}};
    for (const auto& args : cases)
    {
        const RunResult run = RunBrevask(folder, args);
        EXPECT_EQ(run.status, 0) << ::testing::PrintToString(args);
        EXPECT_EQ(run.out.rfind("Allowed options:\n", 0), 0u) << ::testing::PrintToString(args) << run.out;
        EXPECT_EQ(run.err, "") << ::testing::PrintToString(args);
    }
}

TEST_F(BrevaskCommandLineTest, CommandLineErrorsPrintTheOptionsAndTheErrorAndEndWithTwo)
{
    const struct
    {
        std::vector<std::string> args;
        const char* error;
    } cases[] = {
        {{"a.ass", "b.abc", "c.abc"}, "option '--output' cannot be specified more than once"},
        {{"--bogus", "scene.ass"}, "unrecognised option '--bogus'"},
        {{"--l=x", "scene.ass"}, "ambiguous"},
        {{"scene.ass", "-o"}, "the required argument for option '--output' is missing"},
        {{"--log", "x"}, "the option '--ass' is required but missing"},
    };
    for (const auto& c : cases)
    {
        const RunResult run = RunBrevask(folder, c.args);
        EXPECT_EQ(run.status, 2) << ::testing::PrintToString(c.args);
        EXPECT_EQ(run.out.rfind("Allowed options:\n", 0), 0u) << ::testing::PrintToString(c.args) << run.out;
        EXPECT_THAT(run.err, HasSubstr(c.error)) << ::testing::PrintToString(c.args);
    }
    EXPECT_FALSE(fs::exists(folder + "/b.abc"));
    EXPECT_FALSE(fs::exists(folder + "/scene.abc"));
}

// Compares the whole output, so any extra line fails too. The archive's folder must not appear
// either, because the run ends before anything is opened for writing.
TEST_F(BrevaskCommandLineTest, MissingInputIsOneLineAndStatusOne)
{
    const RunResult run = RunBrevask(folder, {"nowhere/missing.ass"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "nowhere/missing.ass does not exists !\n");
    EXPECT_FALSE(fs::exists(folder + "/nowhere"));
}

TEST_F(BrevaskCommandLineTest, InputWhoseStatusCannotBeTakenCountsAsMissing)
{
    // Status errors other than "not found": a name too long for the file
    // system, a loop of symbolic links, and (for ordinary users) a folder
    // without access rights.
    const std::string longName = std::string(300, 'x') + ".ass";
    fs::create_symlink("loopB.ass", folder + "/loopA.ass");
    fs::create_symlink("loopA.ass", folder + "/loopB.ass");
    std::vector<std::string> inputs = {longName, "loopA.ass"};
    fs::create_directories(folder + "/locked");
    WriteFile(folder + "/locked/scene.ass", "");
    // Has to follow the writing of the file inside, which would fail without access to the folder.
    fs::permissions(folder + "/locked", fs::no_perms);
    // The superuser passes permission checks, so for that user the file would be found and the
    // expected message would not come.
    if (geteuid() != 0)
        inputs.push_back("locked/scene.ass");
    for (const std::string& input : inputs)
    {
        const RunResult run = RunBrevask(folder, {input});
        EXPECT_EQ(run.status, 1) << input;
        EXPECT_EQ(run.out, input + " does not exists !\n");
    }
    // Gives access back so that the folder can be cleaned up. The checks in the loop are EXPECT,
    // not ASSERT, so this line is reached even after one of them fails.
    fs::permissions(folder + "/locked", fs::owner_all);
}

// Runs the same scene with different spellings of input and output and checks where the archive
// lands. In the row with dropped.abc, the bare name falls into the input's positional slot, which
// "--ass" has already filled for good, so it is ignored and the output name is derived from the
// input.
TEST_F(BrevaskCommandLineTest, OutputNameAndPlacement)
{
    const struct
    {
        std::vector<std::string> args;
        const char* archive;
    } cases[] = {
        {{"scene.ass"}, "scene.abc"},
        {{"-i", "scene.ass"}, "scene.abc"},
        {{"--ass", "scene.ass"}, "scene.abc"},
        {{"--ass", "scene.ass", "dropped.abc"}, "scene.abc"},
        {{"scene.ass", "named.abc"}, "named.abc"},
        {{"-o", "option.abc", "scene.ass"}, "option.abc"},
    };
    for (const auto& c : cases)
    {
        std::vector<std::string> args = c.args;
        // Without the plug-in folder the shader type would be unknown and the library empty, so
        // each row gets it in front of its own arguments.
        args.insert(args.begin(), {"-l", BREVASK_TEST_PLUGIN_DIR});
        const RunResult run = RunBrevask(folder, args);
        const std::string archive = folder + "/" + c.archive;
        EXPECT_EQ(run.status, 0) << ::testing::PrintToString(args) << run.out;
        ASSERT_TRUE(fs::exists(archive)) << ::testing::PrintToString(args);
        EXPECT_THAT(MaterialNames(archive), ElementsAre("surface"));
        // Four of the rows expect scene.abc; removing it keeps a row from passing on the file of
        // the one before.
        fs::remove(archive);
    }
    EXPECT_FALSE(fs::exists(folder + "/dropped.abc"));
}

TEST_F(BrevaskCommandLineTest, DerivedNameChangesTheFileNameOnly)
{
    // A ".ass" in a folder name is never replaced: proj.abc/SHOT.ASS is
    // another file, which must stay as it is.
    fs::create_directories(folder + "/proj.ass");
    fs::create_directories(folder + "/proj.abc");
    fs::copy_file(scene, folder + "/proj.ass/SHOT.ASS");
    fs::copy_file(scene, folder + "/proj.ass/scene.ass");
    WriteFile(folder + "/proj.abc/SHOT.ASS", "unrelated");

    const RunResult upper = RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, "proj.ass/SHOT.ASS"});
    EXPECT_EQ(upper.status, 1) << upper.out;
    EXPECT_THAT(upper.out, HasSubstr("proj.ass/SHOT.ASS is the input file"));
    EXPECT_EQ(ReadFile(folder + "/proj.abc/SHOT.ASS"), "unrelated");

    const RunResult lower = RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, "proj.ass/scene.ass"});
    EXPECT_EQ(lower.status, 0) << lower.out;
    EXPECT_THAT(MaterialNames(folder + "/proj.ass/scene.abc"), ElementsAre("surface"));
    EXPECT_FALSE(fs::exists(folder + "/proj.abc/scene.ass"));
    EXPECT_FALSE(fs::exists(folder + "/proj.abc/scene.abc"));
}

TEST_F(BrevaskCommandLineTest, LogFileThatCannotBeWrittenIsAnErrorBeforeAnythingIsWritten)
{
    fs::create_directories(folder + "/logs.d");
    std::vector<std::string> logs = {"no/such/folder/run.log", "logs.d"};
    fs::create_directories(folder + "/locked");
    fs::permissions(folder + "/locked", fs::owner_read | fs::owner_exe);
    if (geteuid() != 0)
        logs.push_back("locked/run.log");
    for (const std::string& log : logs)
    {
        const RunResult run = RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, "--log", log, "scene.ass"});
        EXPECT_EQ(run.status, 1) << log;
        EXPECT_THAT(run.out, HasSubstr(log + " cannot be written as the log file: ")) << log;
        EXPECT_FALSE(fs::exists(folder + "/scene.abc")) << log;
    }
    fs::permissions(folder + "/locked", fs::owner_all);
}

// No plug-in folder is passed, because RunExporter compares the paths before it starts Arnold, so
// the scene is never loaded in these runs.
TEST_F(BrevaskCommandLineTest, NeverOverwritesTheInput)
{
    // DeriveOutputPath replaces only a lower-case ".ass". It returns SCENE.ASS unchanged, so the
    // derived output is the input itself and must be refused.
    const std::string upper = folder + "/SCENE.ASS";
    fs::copy_file(scene, upper);
    // The folder must exist for sub/../scene.ass to lead to the scene.
    fs::create_directories(folder + "/sub");
    const std::string original = ReadFile(scene);
    // The rows reach different branches of IsSameFile: equal text, two names of one existing file,
    // and, in the last row, two names of a file that does not exist yet. There the archive is
    // derived as scene.abc and the log is given as ./scene.abc, so only the resolved names can
    // show that they match.
    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{"SCENE.ASS"}, "SCENE.ASS is the input file"}, // no ".ass" to replace
        {{"scene.ass", "scene.ass"}, "scene.ass is the input file"},
        {{"scene.ass", "./scene.ass"}, "./scene.ass is the input file"}, // another name of the same file
        {{"scene.ass", "sub/../scene.ass"}, "sub/../scene.ass is the input file"},
        {{"--log", "scene.ass", "scene.ass"}, "scene.ass is the input file"}, // the log file
        {{"--log", "./scene.abc", "scene.ass"}, "./scene.abc is the output archive"},
    };
    for (const auto& c : cases)
    {
        const RunResult run = RunBrevask(folder, c.args);
        EXPECT_EQ(run.status, 1) << ::testing::PrintToString(c.args);
        EXPECT_THAT(run.out, HasSubstr(c.message)) << ::testing::PrintToString(c.args);
        EXPECT_FALSE(fs::exists(folder + "/scene.abc")) << ::testing::PrintToString(c.args);
    }
    // The message alone would not reveal a file already emptied by being opened for writing, so
    // both scenes are compared with the original text after all the runs.
    EXPECT_EQ(ReadFile(scene), original);
    EXPECT_EQ(ReadFile(upper), original);
}

// Covers two failures behind the input check: a folder, which InputExists lets through and
// InputIsFolder stops, and a scene cut off before its closing brace, which AiASSLoad rejects.
// Neither may leave an archive, as the archive is created only after a successful load.
TEST_F(BrevaskCommandLineTest, SceneThatDoesNotLoadIsAnError)
{
    fs::create_directories(folder + "/folder.ass");
    WriteFile(folder + "/broken.ass", "brevask_rgb_source\n{\n name surface\n color 1 0\n");
    const struct
    {
        const char* input;
        const char* archive;
    } cases[] = {
        {"folder.ass", "folder.abc"},
        {"broken.ass", "broken.abc"},
    };
    for (const auto& c : cases)
    {
        // An absolute path of its own for each case, so a message from the first run cannot
        // satisfy the check of the second.
        const std::string log = folder + "/" + c.input + ".log";
        const RunResult run = RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, "--log", log, c.input});
        EXPECT_NE(run.status, 0) << c.input;
        EXPECT_FALSE(fs::exists(folder + "/" + c.archive)) << c.input;
        EXPECT_THAT(ReadFile(log), HasSubstr("Cannot load the scene " + std::string(c.input))) << c.input;
    }
}

// One output name belongs to an existing folder, the other lies in a folder that does not exist.
// Opening the archive throws in both cases; RunExporter catches that, logs the message and returns
// 1. No log file is given, so the message is looked for in the console output.
TEST_F(BrevaskCommandLineTest, ArchiveThatCannotBeCreatedIsAnError)
{
    fs::create_directories(folder + "/taken.abc");
    const std::vector<std::string> outputs = {"taken.abc", "no/such/folder/out.abc"};
    for (const std::string& output : outputs)
    {
        const RunResult run = RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, "scene.ass", output});
        EXPECT_EQ(run.status, 1) << output;
        EXPECT_THAT(run.out, HasSubstr("Cannot write the material library " + output)) << output;
    }
}

TEST_F(BrevaskCommandLineTest, PluginsComeOnlyFromTheGivenFolders)
{
    // The test plug-in lies in the current folder; without "libraries" it
    // is not loaded, so its shader type stays unknown.
    const RunResult without = RunBrevask(BREVASK_TEST_PLUGIN_DIR, {scene, folder + "/without.abc"}, folder);
    // An unknown shader type does not make the load fail: the run succeeds and the library is
    // simply empty, so the material names, not the status, show whether the plug-in was loaded.
    EXPECT_EQ(without.status, 0) << without.out;
    EXPECT_TRUE(MaterialNames(folder + "/without.abc").empty());

    // Only "-l ." and the output name differ from the run above, so the material can appear only
    // because the plug-in was loaded.
    const RunResult with = RunBrevask(BREVASK_TEST_PLUGIN_DIR, {"-l", ".", scene, folder + "/with.abc"}, folder);
    EXPECT_EQ(with.status, 0) << with.out;
    EXPECT_THAT(MaterialNames(folder + "/with.abc"), ElementsAre("surface"));
}

// ---------------------------------------------------------------------------
// Small scenes.

class BrevaskSceneTest : public ::testing::Test
{
protected:
    // Exports `text` with the test plug-in; returns the run and the archive.
    RunResult Export(const std::string& text, std::string& archive)
    {
        const std::string folder = TestFolder();
        WriteFile(folder + "/scene.ass", text);
        // No output argument is passed below, so this must be the name the exporter derives from
        // scene.ass.
        archive = folder + "/scene.abc";
        // Kept in the fixture so that a test can read the log once the run is over.
        logPath = folder + "/run.log";
        return RunBrevask(folder, {"-l", BREVASK_TEST_PLUGIN_DIR, "--log", logPath, "scene.ass"});
    }

    std::string logPath;
};

// Two materials share the texture tex, which is written into each of them and is no root itself.
// lightColour feeds only a light, which is not a shader, so it counts as a root, while the light
// and the filter give no material.
TEST_F(BrevaskSceneTest, SharedTextureNodeAndLightRoots)
{
    std::string archive;
    const RunResult run = Export("brevask_rgb_source\n{\n name tex\n color 0.5 0.5 0.5\n}\n"
                                 "brevask_rgb_source\n{\n name mat.a\n color tex\n}\n"
                                 "brevask_rgb_source\n{\n name matB\n color tex\n}\n"
                                 "brevask_rgb_source\n{\n name lightColour\n}\n"
                                 "point_light\n{\n name light1\n color lightColour\n}\n"
                                 "gaussian_filter\n{\n name filter1\n}\n",
                                 archive);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(MaterialNames(archive), UnorderedElementsAre("mat.a", "matB", "lightColour"));
    const MaterialContent a = ReadMaterial(archive, "mat.a");
    const MaterialContent b = ReadMaterial(archive, "matB");
    // Network names replace the dot of mat.a by an underscore, although the material keeps the
    // name mat.a.
    EXPECT_THAT(NodeNames(a), UnorderedElementsAre("mat_a:mat_a", "mat_a:tex"));
    EXPECT_THAT(NodeNames(b), UnorderedElementsAre("matB:matB", "matB:tex"));
    EXPECT_EQ(a.nodes.at("mat_a:mat_a").connections.at("color"), NodeAndPort("mat_a:tex", ""));
    // The interface key holds the node's name without the root's prefix, while the target it maps
    // to uses the full network name.
    EXPECT_EQ(b.interface.at("tex:color"), NodeAndPort("matB:tex", "color"));
    EXPECT_THAT(NodeNames(ReadMaterial(archive, "lightColour")), ElementsAre("lightColour:lightColour"));

    const std::string log = ReadFile(logPath);
    EXPECT_THAT(log, HasSubstr("[EXPORT] Creating container : mat.a"));
    EXPECT_THAT(log, HasSubstr("[EXPORTING mat.a] Added node : mat_a:tex"));
    EXPECT_THAT(log, HasSubstr("[EXPORTING mat.a] Root node is : mat_a:mat_a"));
    EXPECT_EQ(log.find("Checking link"), std::string::npos);
}

// Without shaders there are no roots, so the loop over them does nothing; the archive is still
// created and the run counts as a success.
TEST_F(BrevaskSceneTest, SceneWithoutShadersGivesAnEmptyLibrary)
{
    std::string archive;
    const RunResult run = Export("point_light\n{\n name light1\n}\n", archive);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_TRUE(MaterialNames(archive).empty());
}

TEST_F(BrevaskSceneTest, EndsWithOneSummaryLineNamingUnknownTypes)
{
    std::string archive;
    RunResult run = Export("brevask_rgb_source\n{\n name surface\n}\n", archive);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(ReadFile(logPath), HasSubstr("[EXPORT] 1 material written to scene.abc\n"));

    run = Export("mystery_shader\n{\n name m1\n}\n"
                 "# a comment { with a brace\n"
                 "brevask_rgb_source\n{\n name surface\n label \"not { a type\"\n}\n"
                 "other_thing\n{\n name o\n}\n"
                 "mystery_shader\n{\n name m2\n}\n",
                 archive);
    EXPECT_EQ(run.status, 0) << "unknown types alone leave the status as it is";
    EXPECT_THAT(MaterialNames(archive), ElementsAre("surface"));
    const std::string log = ReadFile(logPath);
    EXPECT_THAT(log, HasSubstr("[EXPORT] 1 material written to scene.abc; nodes of unknown types skipped: "
                               "mystery_shader, other_thing (pass the folders of their plug-ins with "
                               "\"libraries\", -l)"))
        << log;
}

TEST_F(BrevaskSceneTest, InputThatIsNoRegularFileIsRefusedWithoutWaiting)
{
    const std::string folder = TestFolder();
    ASSERT_EQ(mkfifo((folder + "/pipe.ass").c_str(), 0600), 0);
    const std::string log = folder + "/run.log";
    const RunResult run = RunBrevask(folder, {"--log", log, "pipe.ass"});
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(ReadFile(log), HasSubstr("Cannot load the scene pipe.ass (is not a regular file"));
    EXPECT_FALSE(fs::exists(folder + "/pipe.abc"));
}

// The network of clash holds n_x and, through it, n.x, which would share the network name
// clash:n_x; that of slash holds a node with "/" in its name. These inner nodes feed another
// shader and so are no roots. The status reports the failures although good is written.
TEST_F(BrevaskSceneTest, RootsThatCannotBeWrittenAreReportedAndTheOthersWritten)
{
    std::string archive;
    const RunResult run = Export("brevask_rgb_source\n{\n name good\n}\n"
                                 "brevask_rgb_source\n{\n name n.x\n}\n"
                                 "brevask_rgb_source\n{\n name n_x\n color n.x\n}\n"
                                 "brevask_rgb_source\n{\n name clash\n color n_x\n}\n"
                                 "brevask_rgb_source\n{\n name \"a/b\"\n}\n"
                                 "brevask_rgb_source\n{\n name slash\n color \"a/b\"\n}\n",
                                 archive);
    EXPECT_NE(run.status, 0);
    // The refused roots leave not even an empty material, because their names are checked before
    // the material is created.
    EXPECT_THAT(MaterialNames(archive), ElementsAre("good"));
    const std::string log = ReadFile(logPath);
    EXPECT_THAT(log, HasSubstr("Cannot export the shader network of clash"));
    EXPECT_THAT(log, HasSubstr("Cannot export the shader network of slash"));
}

// One node takes links of several kinds: into a single colour component, from one component of a
// vector, into one array element, and through the entries of a node array, of which the middle one
// is empty.
TEST_F(BrevaskSceneTest, ComponentElementAndNodeArrayLinksOfASceneFile)
{
    std::string archive;
    const RunResult run = Export("brevask_float_source\n{\n name f\n}\n"
                                 "brevask_vector_source\n{\n name v\n}\n"
                                 "brevask_every_type\n{\n name root\n"
                                 " rgba_p 0.5 0.25 0.125 1\n rgba_p.a f\n vector_p v.z\n"
                                 " float_a 2 1 FLOAT 1 2\n float_a[1] f\n"
                                 " node_a 3 1 NODE \"f\" \"\" \"v\"\n"
                                 " byte_a 2 1 BYTE 3 250\n enum_p \"one\"\n}\n",
                                 archive);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    ASSERT_THAT(MaterialNames(archive), ElementsAre("root"));
    const MaterialContent m = ReadMaterial(archive, "root");
    const NetworkNodeContent& root = m.nodes.at("root:root");
    typedef std::map<std::string, NodeAndPort> Connections;
    // A component stays on the side it belongs to: rgba_p.a names the input, while v.z becomes
    // source v with output z. The empty entry of node_a gives no connection, and the last one
    // keeps its index 2 instead of moving up to 1.
    EXPECT_EQ(root.connections, (Connections{{"rgba_p.a", {"root:f", ""}},
                                             {"vector_p", {"root:v", "z"}},
                                             {"float_a[1]", {"root:f", ""}},
                                             {"node_a[0]", {"root:f", ""}},
                                             {"node_a[2]", {"root:v", ""}}}));
    // Only component a is linked, so the stored value still supplies the other three. vector_p is
    // linked as a whole and therefore has no value of its own.
    EXPECT_EQ(root.params.at("rgba_p").text, "0.5 0.25 0.125 1");
    EXPECT_EQ(root.params.count("vector_p"), 0u);
    // The same holds for arrays: linking element 1 leaves all the values of float_a in place.
    EXPECT_EQ(root.params.at("float_a").text, "1 2");
    EXPECT_EQ(root.params.at("byte_a").text, "3 250");
    // The metadata lets a reader tell a BYTE array from a UINT one, since both are read from
    // unsigned 32-bit values.
    EXPECT_EQ(root.params.at("byte_a").metadata.at("type"), "byte");
    EXPECT_EQ(root.params.count("node_a"), 0u);
    // An enumeration at its default is mapped all the same; a parameter
    // linked in one component is not.
    EXPECT_EQ(root.params.at("enum_p").text, "1");
    EXPECT_EQ(m.interface.at("root:enum_p"), NodeAndPort("root:root", "enum_p"));
    EXPECT_EQ(m.interface.count("root:rgba_p"), 0u);
    // int_p is not set in the scene, and an integer left at its default gets no interface entry.
    EXPECT_EQ(m.interface.count("root:int_p"), 0u);
}

// loopA and loopB feed only each other, so each is upstream of a shader and neither is a root.
// ringA and ringB form the same kind of cycle, but root uses ringA, which brings both into its
// network.
TEST_F(BrevaskSceneTest, CyclesEndAndPureCyclesAreLogged)
{
    std::string archive;
    const RunResult run = Export("brevask_every_type\n{\n name loopA\n rgb_p loopB\n}\n"
                                 "brevask_rgb_source\n{\n name loopB\n color loopA\n}\n"
                                 "brevask_every_type\n{\n name root\n rgb_p ringA\n}\n"
                                 "brevask_every_type\n{\n name ringA\n rgb_p ringB\n}\n"
                                 "brevask_rgb_source\n{\n name ringB\n color ringA\n}\n",
                                 archive);
    // A cycle left out of the export is a warning, so the status stays 0.
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(MaterialNames(archive), ElementsAre("root"));
    const MaterialContent m = ReadMaterial(archive, "root");
    // Each node of the cycle appears once, which also shows that the upstream walk ends when it
    // meets a node again.
    EXPECT_THAT(NodeNames(m), UnorderedElementsAre("root:root", "root:ringA", "root:ringB"));
    // The link that closes the ring is stored like any other, so the cycle survives in the
    // archive.
    EXPECT_EQ(m.nodes.at("root:ringB").connections.at("color"), NodeAndPort("root:ringA", ""));
    const std::string log = ReadFile(logPath);
    EXPECT_THAT(log, HasSubstr("loopA belongs to a shader cycle"));
    EXPECT_THAT(log, HasSubstr("loopB belongs to a shader cycle"));
}

} // namespace
