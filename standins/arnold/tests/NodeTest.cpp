// Nodes, node types, values and user parameters.
#include "TestSupport.h"

#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace
{

// Exercises node types, typed values, user parameters, iterators and the life of nodes. Tests on
// the fixture work in a session opened for them: they create nodes, set values and read them back,
// and a capture counts the warnings that refused calls must give. Installed types come from tables
// of function pointers further down and last until uninstalled or until AiEnd. The last two tests
// use no fixture, since one must watch AiEnd at work and the other needs no session to be active.
class NodeTest : public SessionTest
{
};

// A built-in type with its kind and output type; in the table only shaders have an output, the
// rest give AI_TYPE_NONE.
struct TypeCase
{
   const char* name;
   int type;
   int output;
};

TEST_F(NodeTest, BuiltInTypesExistWithTheirKinds)
{
   const TypeCase cases[] = {
      { "options", AI_NODE_OPTIONS, AI_TYPE_NONE },          { "persp_camera", AI_NODE_CAMERA, AI_TYPE_NONE },
      { "ortho_camera", AI_NODE_CAMERA, AI_TYPE_NONE },      { "polymesh", AI_NODE_SHAPE, AI_TYPE_NONE },
      { "ginstance", AI_NODE_SHAPE, AI_TYPE_NONE },          { "curves", AI_NODE_SHAPE, AI_TYPE_NONE },
      { "points", AI_NODE_SHAPE, AI_TYPE_NONE },             { "procedural", AI_NODE_SHAPE, AI_TYPE_NONE },
      { "point_light", AI_NODE_LIGHT, AI_TYPE_NONE },        { "distant_light", AI_NODE_LIGHT, AI_TYPE_NONE },
      { "spot_light", AI_NODE_LIGHT, AI_TYPE_NONE },         { "quad_light", AI_NODE_LIGHT, AI_TYPE_NONE },
      { "disk_light", AI_NODE_LIGHT, AI_TYPE_NONE },         { "cylinder_light", AI_NODE_LIGHT, AI_TYPE_NONE },
      { "skydome_light", AI_NODE_LIGHT, AI_TYPE_NONE },      { "photometric_light", AI_NODE_LIGHT, AI_TYPE_NONE },
      { "mesh_light", AI_NODE_LIGHT, AI_TYPE_NONE },         { "standard", AI_NODE_SHADER, AI_TYPE_RGB },
      { "utility", AI_NODE_SHADER, AI_TYPE_RGB },            { "image", AI_NODE_SHADER, AI_TYPE_RGBA },
      { "lambert", AI_NODE_SHADER, AI_TYPE_RGB },            { "flat", AI_NODE_SHADER, AI_TYPE_RGB },
      { "driver_exr", AI_NODE_DRIVER, AI_TYPE_NONE },        { "gaussian_filter", AI_NODE_FILTER, AI_TYPE_NONE },
   };
   for (const TypeCase& c : cases)
   {
      const AtNodeEntry* e = AiNodeEntryLookUp(c.name);
      ASSERT_NE(e, nullptr) << c.name;
      EXPECT_EQ(AiNodeEntryGetType(e), c.type) << c.name;
      EXPECT_EQ(AiNodeEntryGetOutputType(e), c.output) << c.name;
      // Whatever the kind, the name parameter comes first in the type's list.
      EXPECT_STREQ(AiParamGetName(AiNodeEntryGetParameter(e, 0)), "name") << c.name;
   }
   EXPECT_STREQ(AiNodeEntryGetTypeName(AiNodeEntryLookUp("point_light")), "light");
   EXPECT_STREQ(AiNodeEntryGetTypeName(AiNodeEntryLookUp("polymesh")), "shape");
}

TEST_F(NodeTest, ParametersIterateInDeclarationOrderWithNameFirst)
{
   AtParamIterator* it = AiNodeEntryGetParamIterator(AiNodeEntryLookUp("polymesh"));
   std::vector<std::string> names;
   while (!AiParamIteratorFinished(it))
      names.push_back(AiParamGetName(AiParamIteratorGetNext(it)));
   AiParamIteratorDestroy(it);
   // Checked before the indexing below, which would read past the end of a shorter list.
   ASSERT_GE(names.size(), 5u);
   EXPECT_EQ(names[0], "name");
   EXPECT_EQ(names[1], "nsides");
   EXPECT_EQ(names[2], "vidxs");
   EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "no name twice";
   EXPECT_NE(std::find(names.begin(), names.end(), "matrix"), names.end());
   EXPECT_EQ(int(names.size()), AiNodeEntryGetNumParams(AiNodeEntryLookUp("polymesh")));
}

TEST_F(NodeTest, NewNodesHoldTheDefaults)
{
   AtNode* mesh = AiNode("polymesh");
   EXPECT_EQ(AiNodeGetByte(mesh, "visibility"), 255);
   EXPECT_TRUE(AiNodeGetBool(mesh, "opaque"));
   EXPECT_EQ(AiNodeGetByte(mesh, "subdiv_iterations"), 1);
   EXPECT_STREQ(AiNodeGetStr(mesh, "subdiv_type"), "none");
   // matrix is an array parameter whose default has one identity element; AiNodeGetMatrix reads
   // through the array.
   AtArray* matrix = AiNodeGetArray(mesh, "matrix");
   ASSERT_NE(matrix, nullptr);
   EXPECT_EQ(matrix->type, AI_TYPE_MATRIX);
   EXPECT_EQ(matrix->nelements, 1u);
   AtMatrix m;
   AiNodeGetMatrix(mesh, "matrix", m);
   EXPECT_TRUE(AiM4IsIdentity(m));
   // The default is asked from the type, not from the node, and tells the element type of an array
   // parameter.
   const AtParamValue* def = AiParamGetDefault(AiNodeEntryLookUpParameter(AiNodeGetNodeEntry(mesh), "shader"));
   EXPECT_EQ(def->ARRAY->type, AI_TYPE_NODE);
   EXPECT_STREQ(AiNodeGetStr(AiNode("standard"), "aov_emission"), "emission");
}

TEST_F(NodeTest, UnknownTypeGivesNullWithAWarning)
{
   AiStandinMessageCapture capture;
   EXPECT_EQ(AiNode("no_such_type"), nullptr);
   EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u);
}

TEST_F(NodeTest, NamesIndexNodesForLookUp)
{
   AtNode* a = AiNode("lambert");
   AiNodeSetStr(a, "name", "first");
   EXPECT_EQ(AiNodeLookUpByName("first"), a);
   EXPECT_STREQ(AiNodeGetName(a), "first");
   // Renaming must remove the old entry from the name index as well as add the new one, or "first"
   // would still find the node.
   AiNodeSetStr(a, "name", "renamed");
   EXPECT_EQ(AiNodeLookUpByName("first"), nullptr);
   EXPECT_EQ(AiNodeLookUpByName("renamed"), a);
   EXPECT_EQ(AiNodeLookUpByName("options"), AiUniverseGetOptions());
}

TEST_F(NodeTest, IntegerSettersAcceptEveryIntegerKindAndEnums)
{
   AtNode* mesh = AiNode("polymesh");
   // The setter's integer kind need not match the parameter's: the value is converted, and an
   // enumeration takes it as an index, so metric 2 reads back as flatness.
   AiNodeSetInt(mesh, "visibility", 2);              // BYTE
   AiNodeSetUInt(mesh, "subdiv_iterations", 3);      // BYTE
   AiNodeSetInt(mesh, "subdiv_adaptive_metric", 2);  // ENUM by index
   AiNodeSetByte(mesh, "id", 7);                     // INT
   EXPECT_EQ(AiNodeGetByte(mesh, "visibility"), 2);
   EXPECT_EQ(AiNodeGetInt(mesh, "subdiv_iterations"), 3);
   EXPECT_EQ(AiNodeGetInt(mesh, "subdiv_adaptive_metric"), 2);
   EXPECT_STREQ(AiNodeGetStr(mesh, "subdiv_adaptive_metric"), "flatness");
   EXPECT_EQ(AiNodeGetInt(mesh, "id"), 7);
   AtNode* light = AiNode("quad_light");
   AiNodeSetUInt(light, "resolution", 64); // INT
   EXPECT_EQ(AiNodeGetInt(light, "resolution"), 64);
}

// One attempt to set an enumeration: by the text in set when byName holds, otherwise by index.
// expect counts only in rows without a warning.
struct EnumCase
{
   const char* set;
   bool byName;
   int index;
   int expect;
   bool warns;
};

TEST_F(NodeTest, EnumerationsByNameAndByIndex)
{
   // The rows build on each other, since one mesh serves them all. After "2" the value is 2, so
   // bogus warns and leaves 2; index 0 then gives 0, and 3 and -1 are out of range and leave it at
   // 0.
   const EnumCase cases[] = {
      { "catclark", true, 0, 1, false }, { "linear", true, 0, 2, false }, { "2", true, 0, 2, false },
      { "bogus", true, 0, 1, true },     { nullptr, false, 0, 0, false }, { nullptr, false, 3, 0, true },
      { nullptr, false, -1, 0, true },
   };
   AtNode* mesh = AiNode("polymesh");
   int previous = 0;
   for (const EnumCase& c : cases)
   {
      AiStandinMessageCapture capture;
      if (c.byName)
         AiNodeSetStr(mesh, "subdiv_type", c.set);
      else
         AiNodeSetInt(mesh, "subdiv_type", c.index);
      int expect = c.warns ? previous : c.expect;
      EXPECT_EQ(AiNodeGetInt(mesh, "subdiv_type"), expect) << (c.set ? c.set : "index");
      EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), c.warns ? 1u : 0u) << (c.set ? c.set : "index");
      previous = AiNodeGetInt(mesh, "subdiv_type");
   }
   AtEnum e = AiParamGetEnum(AiNodeEntryLookUpParameter(AiNodeEntryLookUp("polymesh"), "subdiv_type"));
   EXPECT_EQ(AiEnumGetValue(e, "linear"), 2);
   EXPECT_EQ(AiEnumGetValue(e, "nope"), -1);
   EXPECT_STREQ(AiEnumGetString(e, 1), "catclark");
   // There are three names, so the last index is 2; beyond it comes null, while an unknown name
   // gives -1.
   EXPECT_EQ(AiEnumGetString(e, 3), nullptr);
}

TEST_F(NodeTest, ScalarSettersOnArraysMakeOneElementArrays)
{
   AtNode* curves = AiNode("curves");
   AtNode* shader = AiNode("flat");
   // radius, shader and matrix are arrays in this type, so each of these calls leaves an array
   // holding just the one value.
   AiNodeSetFlt(curves, "radius", 0.25f);
   AiNodeSetPtr(curves, "shader", shader);
   AtMatrix m;
   AiM4Identity(m);
   m[3][1] = 5;
   AiNodeSetMatrix(curves, "matrix", m);

   AtArray* radius = AiNodeGetArray(curves, "radius");
   ASSERT_EQ(radius->nelements, 1u);
   EXPECT_EQ(AiArrayGetFlt(radius, 0), 0.25f);
   AtArray* shaders = AiNodeGetArray(curves, "shader");
   ASSERT_EQ(shaders->nelements, 1u);
   EXPECT_EQ(shaders->type, AI_TYPE_NODE);
   EXPECT_EQ(AiArrayGetPtr(shaders, 0), shader);
   EXPECT_EQ(AiNodeGetPtr(curves, "shader"), shader) << "scalar getter reads element 0";
   AtMatrix back;
   AiNodeGetMatrix(curves, "matrix", back);
   EXPECT_EQ(back[3][1], 5.0f);
   EXPECT_EQ(AiNodeGetArray(curves, "matrix")->nelements, 1u);
}

TEST_F(NodeTest, MatrixGetterReadsTheFirstMotionKey)
{
   AtNode* light = AiNode("point_light");
   // One element with two motion keys: index 0 is the first key, index 1 the second. The getter
   // must return 1, not 2 and not a blend.
   AtArray* keys = AiArrayAllocate(1, 2, AI_TYPE_MATRIX);
   AtMatrix a, b;
   AiM4Identity(a);
   AiM4Identity(b);
   a[3][0] = 1;
   b[3][0] = 2;
   AiArraySetMtx(keys, 0, a);
   AiArraySetMtx(keys, 1, b);
   AiNodeSetArray(light, "matrix", keys);
   AtMatrix out;
   AiNodeGetMatrix(light, "matrix", out);
   EXPECT_EQ(out[3][0], 1.0f);
}

// set is a plain function pointer, which the lambdas convert to because they capture nothing.
struct MismatchCase
{
   const char* label;
   void (*set)(AtNode*);
};

TEST_F(NodeTest, WrongTypeOrUnknownParameterWarnsAndChangesNothing)
{
   const MismatchCase cases[] = {
      { "float on bool", [](AtNode* n) { AiNodeSetFlt(n, "opaque", 0.0f); } },
      { "string on float", [](AtNode* n) { AiNodeSetStr(n, "ray_bias", "1"); } },
      { "rgb on byte", [](AtNode* n) { AiNodeSetRGB(n, "visibility", 0, 0, 0); } },
      { "bool on int", [](AtNode* n) { AiNodeSetBool(n, "id", false); } },
      { "array on scalar", [](AtNode* n) { AiNodeSetArray(n, "id", AiArrayAllocate(1, 1, AI_TYPE_INT)); } },
      { "wrong array type", [](AtNode* n) { AiNodeSetArray(n, "vlist", AiArrayAllocate(1, 1, AI_TYPE_STRING)); } },
      { "unknown parameter", [](AtNode* n) { AiNodeSetInt(n, "no_such_param", 1); } },
   };
   for (const MismatchCase& c : cases)
   {
      // A new mesh per case, so the checks below compare with untouched defaults and not with a
      // leftover of an earlier case.
      AtNode* n = AiNode("polymesh");
      AiStandinMessageCapture capture;
      c.set(n);
      EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u) << c.label;
      EXPECT_TRUE(AiNodeGetBool(n, "opaque")) << c.label;
      EXPECT_EQ(AiNodeGetInt(n, "id"), 0) << c.label;
      EXPECT_EQ(AiNodeGetByte(n, "visibility"), 255) << c.label;
      // The rejected array had type STRING; POINT shows that the old one is still in place.
      EXPECT_EQ(AiNodeGetArray(n, "vlist")->type, AI_TYPE_POINT) << c.label;
   }
}

// A declaration and how it must be read back. arrayType is AI_TYPE_NONE unless the text has the
// word ARRAY; for uniform, varying and indexed the type is that of one value, although the data
// are held in an array.
struct DeclareCase
{
   const char* declaration;
   int type;
   int arrayType;
   int category;
};

TEST_F(NodeTest, DeclaresUserParametersOfEveryCategoryAndType)
{
   const DeclareCase cases[] = {
      { "constant FLOAT", AI_TYPE_FLOAT, AI_TYPE_NONE, AI_USERDEF_CONSTANT },
      { "constant BOOL", AI_TYPE_BOOLEAN, AI_TYPE_NONE, AI_USERDEF_CONSTANT },
      { "constant STRING", AI_TYPE_STRING, AI_TYPE_NONE, AI_USERDEF_CONSTANT },
      { "constant MATRIX", AI_TYPE_MATRIX, AI_TYPE_NONE, AI_USERDEF_CONSTANT },
      { "constant ARRAY NODE", AI_TYPE_ARRAY, AI_TYPE_NODE, AI_USERDEF_CONSTANT },
      { "uniform FLOAT", AI_TYPE_FLOAT, AI_TYPE_NONE, AI_USERDEF_UNIFORM },
      { "varying RGBA", AI_TYPE_RGBA, AI_TYPE_NONE, AI_USERDEF_VARYING },
      { "indexed POINT2", AI_TYPE_POINT2, AI_TYPE_NONE, AI_USERDEF_INDEXED },
      { "uniform ARRAY STRING", AI_TYPE_ARRAY, AI_TYPE_STRING, AI_USERDEF_UNIFORM },
   };
   AtNode* n = AiNode("polymesh");
   int i = 0;
   for (const DeclareCase& c : cases)
   {
      // Names follow the position in the table, and the calls after the loop rely on it: p0 is the
      // constant FLOAT, p6 the varying RGBA, p7 the indexed POINT2. A new row belongs at the end.
      std::string name = "p" + std::to_string(i++);
      ASSERT_TRUE(AiNodeDeclare(n, name.c_str(), c.declaration)) << c.declaration;
      const AtUserParamEntry* u = AiNodeLookUpUserParameter(n, name.c_str());
      ASSERT_NE(u, nullptr) << c.declaration;
      EXPECT_EQ(AiUserParamGetType(u), c.type) << c.declaration;
      EXPECT_EQ(AiUserParamGetArrayType(u), c.arrayType) << c.declaration;
      EXPECT_EQ(AiUserParamGetCategory(u), c.category) << c.declaration;
   }
   // Values go through the ordinary setters; non-constant ones are arrays.
   AiNodeSetFlt(n, "p0", 2.5f);
   EXPECT_EQ(AiNodeGetFlt(n, "p0"), 2.5f);
   AiNodeSetArray(n, "p6", AiArrayAllocate(3, 1, AI_TYPE_RGBA));
   EXPECT_EQ(AiNodeGetArray(n, "p6")->nelements, 3u);
   // An indexed parameter's index array goes under "<name>idxs".
   AiNodeSetArray(n, "p7idxs", AiArray(2, 1, AI_TYPE_UINT, 1, 0));
   // p7idxs was not declared on its own; it comes with the indexed p7 and takes UINT values.
   ASSERT_NE(AiNodeGetArray(n, "p7idxs"), nullptr);
   EXPECT_EQ(AiArrayGetUInt(AiNodeGetArray(n, "p7idxs"), 0), 1u);
}

TEST_F(NodeTest, RedeclaringFailsAndChangesNothing)
{
   AtNode* n = AiNode("ginstance");
   ASSERT_TRUE(AiNodeDeclare(n, "tags", "constant STRING"));
   AiNodeSetStr(n, "tags", "kept");
   // Even an identical declaration is refused, and the value set before stays.
   EXPECT_FALSE(AiNodeDeclare(n, "tags", "constant STRING"));
   EXPECT_FALSE(AiNodeDeclare(n, "tags", "uniform ARRAY FLOAT"));
   EXPECT_FALSE(AiNodeDeclare(n, "matte", "constant BOOL")) << "a parameter of the type";
   EXPECT_STREQ(AiNodeGetStr(n, "tags"), "kept");
   EXPECT_EQ(AiUserParamGetType(AiNodeLookUpUserParameter(n, "tags")), AI_TYPE_STRING);
   EXPECT_EQ(AiNodeLookUpUserParameter(n, "matte"), nullptr) << "lookup finds user parameters only";

   // In turn: nothing, no type, an unknown category, a misspelt type, ARRAY without an element
   // type, a type that cannot be declared, and a word too many. Each must fail without adding
   // anything under the name.
   for (const char* bad : { "", "constant", "always FLOAT", "constant FLAOT", "constant ARRAY", "constant ENUM",
                            "constant FLOAT extra" })
   {
      AiStandinMessageCapture capture;
      EXPECT_FALSE(AiNodeDeclare(n, "fresh", bad)) << bad;
      EXPECT_EQ(capture.Lines(AI_LOG_WARNINGS).size(), 1u) << bad;
   }
   EXPECT_EQ(AiNodeLookUpUserParameter(n, "fresh"), nullptr);
}

TEST_F(NodeTest, UserParametersIterateInDeclarationOrder)
{
   AtNode* n = AiNode("polymesh");
   // Not in alphabetical order, so a container that sorts by name would be found out. uvs is
   // indexed to show that its index array is not listed as a parameter of its own.
   const char* names[] = { "zeta", "alpha", "mid", "uvs" };
   for (const char* name : names)
      AiNodeDeclare(n, name, name == std::string("uvs") ? "indexed POINT2" : "constant INT");
   AtUserParamIterator* it = AiNodeGetUserParamIterator(n);
   std::vector<std::string> seen;
   while (!AiUserParamIteratorFinished(it))
      seen.push_back(AiUserParamGetName(AiUserParamIteratorGetNext(it)));
   AiUserParamIteratorDestroy(it);
   EXPECT_EQ(seen, std::vector<std::string>(std::begin(names), std::end(names)));
}

TEST_F(NodeTest, IteratorsFollowCreationOrderAndTheMask)
{
   AtNode* light = AiNode("point_light");
   AtNode* mesh = AiNode("polymesh");
   AtNode* light2 = AiNode("spot_light");
   std::vector<AtNode*> lights, all;
   AtNodeIterator* it = AiUniverseGetNodeIterator(AI_NODE_LIGHT);
   while (!AiNodeIteratorFinished(it))
      lights.push_back(AiNodeIteratorGetNext(it));
   AiNodeIteratorDestroy(it);
   EXPECT_EQ(lights, (std::vector<AtNode*>{ light, light2 }));
   it = AiUniverseGetNodeIterator(AI_NODE_ALL);
   while (!AiNodeIteratorFinished(it))
      all.push_back(AiNodeIteratorGetNext(it));
   AiNodeIteratorDestroy(it);
   // The options node comes first because it exists from the start of the session.
   EXPECT_EQ(all, (std::vector<AtNode*>{ AiUniverseGetOptions(), light, mesh, light2 }));
}

TEST_F(NodeTest, OptionsAndCamera)
{
   AtNode* options = AiUniverseGetOptions();
   ASSERT_NE(options, nullptr);
   EXPECT_TRUE(AiNodeIs(options, "options"));
   EXPECT_EQ(AiUniverseGetCamera(), nullptr);
   AtNode* cam = AiNode("persp_camera");
   AiNodeSetPtr(options, "camera", cam);
   EXPECT_EQ(AiUniverseGetCamera(), cam);
}

TEST_F(NodeTest, DestroyForgetsTheNodeEverywhere)
{
   AtNode* shader = AiNode("flat");
   AiNodeSetStr(shader, "name", "gone");
   AtNode* mesh = AiNode("polymesh");
   AtNode* inst = AiNode("ginstance");
   AtNode* user = AiNode("lambert");
   AiNodeSetPtr(mesh, "shader", shader);
   AiNodeSetPtr(inst, "node", mesh);
   AiNodeLink(shader, "Kd_color", user);
   // Only the difference matters, so the test does not depend on how many flat nodes there are.
   int before = AiNodeEntryGetCount(AiNodeEntryLookUp("flat"));
   EXPECT_TRUE(AiNodeDestroy(shader));
   EXPECT_EQ(AiNodeEntryGetCount(AiNodeEntryLookUp("flat")), before - 1);
   EXPECT_EQ(AiNodeLookUpByName("gone"), nullptr);
   // The array keeps its element, which turns to null instead of pointing at the destroyed node.
   EXPECT_EQ(AiArrayGetPtr(AiNodeGetArray(mesh, "shader"), 0), nullptr);
   EXPECT_FALSE(AiNodeIsLinked(user, "Kd_color"));
   EXPECT_EQ(AiNodeGetPtr(inst, "node"), mesh);
   // shader points to a destroyed node by now, so the call has to tell that from its own records
   // and not by reading the node.
   EXPECT_FALSE(AiNodeDestroy(shader)) << "not a live node any more";
   EXPECT_FALSE(AiNodeDestroy(AiUniverseGetOptions()));
}

TEST_F(NodeTest, CloneCopiesValuesAndUserParameters)
{
   AtNode* n = AiNode("polymesh");
   AiNodeSetArray(n, "vlist", AiArray(1, 1, AI_TYPE_POINT, AiPoint(1, 2, 3)));
   AiNodeDeclare(n, "label", "constant STRING");
   AiNodeSetStr(n, "label", "original");
   AtNode* c = AiNodeClone(n);
   // The original is changed after cloning, the string by a new value and the array in place, so a
   // clone that shared either would show the change.
   AiNodeSetStr(n, "label", "changed");
   AiArraySetPnt(AiNodeGetArray(n, "vlist"), 0, AiPoint(0, 0, 0));
   EXPECT_STREQ(AiNodeGetStr(c, "label"), "original");
   EXPECT_EQ(AiArrayGetPnt(AiNodeGetArray(c, "vlist"), 0).y, 2.0f);
}

// A default array belongs to each node once asked for: changing one node's
// copy leaves the type's default and every other node alone, a reset brings
// the default back, and threads asking a fresh node at once share one copy.
TEST_F(NodeTest, DefaultArraysAreEachNodesOwnAlsoWhenThreadsAskAtOnce)
{
   AtNode* a = AiNode("quad_light");
   AtNode* b = AiNode("quad_light");
   AtArray* vertices = AiNodeGetArray(a, "vertices");
   ASSERT_NE(vertices, nullptr);
   ASSERT_EQ(vertices->nelements, 4u);
   EXPECT_EQ(AiNodeGetArray(a, "vertices"), vertices); // the same copy every time
   AiArraySetPnt(vertices, 0, AiPoint(7, 7, 7));
   EXPECT_EQ(AiArrayGetPnt(AiNodeGetArray(b, "vertices"), 0).x, 1.0f);
   EXPECT_EQ(AiNodeGetPnt(b, "vertices").x, 1.0f); // a scalar read of an untouched array
   AtNode* c = AiNodeClone(a);
   AtNode* d = AiNodeClone(b);
   EXPECT_EQ(AiArrayGetPnt(AiNodeGetArray(c, "vertices"), 0).x, 7.0f);
   EXPECT_EQ(AiArrayGetPnt(AiNodeGetArray(d, "vertices"), 0).x, 1.0f);
   AiNodeResetParameter(a, "vertices");
   EXPECT_EQ(AiArrayGetPnt(AiNodeGetArray(a, "vertices"), 0).x, 1.0f);
   AiNodeSetArray(b, "vertices", AiArray(1, 1, AI_TYPE_POINT, AiPoint(2, 2, 2)));
   EXPECT_EQ(AiNodeGetArray(b, "vertices")->nelements, 1u);
   EXPECT_EQ(AiArrayGetPnt(AiNodeGetArray(AiNode("quad_light"), "vertices"), 0).x, 1.0f);

   AtNode* fresh = AiNode("quad_light");
   std::vector<AtArray*> seen(8, nullptr);
   std::vector<std::thread> threads;
   for (size_t i = 0; i < seen.size(); ++i)
      threads.emplace_back([&seen, fresh, i] { seen[i] = AiNodeGetArray(fresh, "vertices"); });
   for (std::thread& t : threads)
      t.join();
   for (AtArray* s : seen)
      EXPECT_EQ(s, seen[0]);
}

TEST_F(NodeTest, ResetParameterRestoresTheDefault)
{
   AtNode* n = AiNode("standard");
   AiNodeSetFlt(n, "Kd", 0.1f);
   // Resetting has to drop a link as well as a value, otherwise the parameter would still be
   // driven by the other node.
   AiNodeLink(AiNode("flat"), "Kd_color", n);
   AiNodeResetParameter(n, "Kd");
   AiNodeResetParameter(n, "Kd_color");
   EXPECT_FLOAT_EQ(AiNodeGetFlt(n, "Kd"), 0.7f);
   EXPECT_FALSE(AiNodeIsLinked(n, "Kd_color"));
}

// Fills in the parameters and metadata of the installed test type. The first count wins, so its
// default is 3, not 4.
void InstalledParameters(AtList* params, AtMetaDataStore* mds)
{
   AiNodeParamInt(params, -1, "count", 3);
   AiNodeParamArray(params, -1, "weights", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));
   AiNodeParamInt(params, -1, "count", 4); // declared twice: ignored with a warning
   AiMetaDataSetStr(mds, "count", "desc", "how many");
}

// Static storage keeps both tables valid across sessions, and with them the pointer from one to
// the other.
const AtCommonMethods kInstalledCommon = { InstalledParameters, nullptr, nullptr, nullptr };
const AtNodeMethods kInstalledMethods = { &kInstalledCommon, nullptr };

TEST_F(NodeTest, TypesInstalledFromCodeLastForTheSession)
{
   AiNodeEntryInstall(AI_NODE_DRIVER, AI_TYPE_NONE, "test_driver", "in-test", &kInstalledMethods, AI_VERSION);
   const AtNodeEntry* e = AiNodeEntryLookUp("test_driver");
   ASSERT_NE(e, nullptr);
   // These are name, count and weights: name is there without being declared, and the repeated
   // count adds nothing.
   EXPECT_EQ(AiNodeEntryGetNumParams(e), 3);
   const char* desc = nullptr;
   EXPECT_TRUE(AiMetaDataGetStr(e, "count", "desc", &desc));
   EXPECT_STREQ(desc, "how many");
   AtNode* n = AiNode("test_driver");
   EXPECT_EQ(AiNodeGetInt(n, "count"), 3);
   EXPECT_EQ(AiNodeGetArray(n, "weights")->type, AI_TYPE_FLOAT);
   bool listed = false;
   AtNodeEntryIterator* it = AiUniverseGetNodeEntryIterator(AI_NODE_DRIVER);
   while (!AiNodeEntryIteratorFinished(it))
      listed = listed || AiNodeEntryIteratorGetNext(it) == e;
   AiNodeEntryIteratorDestroy(it);
   EXPECT_TRUE(listed);
   AiNodeEntryUninstall("test_driver");
   EXPECT_EQ(AiNodeEntryLookUp("test_driver"), nullptr);
   EXPECT_EQ(AiNodeGetInt(n, "count"), 3) << "nodes of an uninstalled type stay usable";
   // Installed again so that AiEnd has something to remove; after the uninstall above, the last
   // check would hold anyway.
   AiNodeEntryInstall(AI_NODE_DRIVER, AI_TYPE_NONE, "test_driver", "in-test", &kInstalledMethods, AI_VERSION);
   AiEnd();
   AiBegin();
   EXPECT_EQ(AiNodeEntryLookUp("test_driver"), nullptr) << "installed types end with the session";
}

// A shader whose finish destroys the node kept in its local data.
void KillerFinish(AtNode* node)
{
   // Only one of the two nodes is given a victim, so the other must pass here with null local
   // data.
   if (AtNode* victim = static_cast<AtNode*>(AiNodeGetLocalData(node)))
      AiNodeDestroy(victim);
}

void NoInitialize(AtNode*, AtParamValue*) {}

const AtCommonMethods kKillerCommon = { nullptr, NoInitialize, NoInitialize, KillerFinish };
const AtNodeMethods kKillerMethods = { &kKillerCommon, nullptr };

TEST(SessionEndTest, FinishMethodsMayDestroyOtherNodes)
{
   AiBegin();
   AiNodeEntryInstall(AI_NODE_SHADER, AI_TYPE_RGB, "test_killer", "in-test", &kKillerMethods, AI_VERSION);
   AtNode* killer = AiNode("test_killer");
   AtNode* victim = AiNode("test_killer");
   AiNodeSetLocalData(killer, victim);
   AiRender(AI_RENDER_MODE_CAMERA); // initialises both
   AiEnd();                         // finishing `killer` destroys `victim` before its turn
   // Getting here is the test: a walk over the nodes that kept a pointer to the destroyed victim
   // could crash or finish it twice.
   SUCCEED();
}

// Threads that made different numbers of nodes: AiEnd frees them on several
// threads, which share the largest groups once their own are done. Every node
// goes once (the sanitizers see a node freed twice or left behind) and the
// types' counts come back to zero.
TEST(SessionEndTest, NodesOfManyThreadsAreAllFreedAndUncounted)
{
   AiBegin();
   std::vector<std::thread> threads;
   for (int t = 0; t < 6; ++t)
      threads.emplace_back([t] {
         for (int i = 0; i < 1500 * (t + 1); ++i)
         {
            AtNode* node = AiNode(i % 2 ? "ginstance" : "polymesh");
            AiNodeSetStr(node, "name", ("n" + std::to_string(t) + "_" + std::to_string(i)).c_str());
            if (i % 2 == 0)
               AiNodeSetArray(node, "nsides", AiArray(2, 1, AI_TYPE_UINT, 3u, 4u));
         }
      });
   for (std::thread& t : threads)
      t.join();
   EXPECT_EQ(AiNodeEntryGetCount(AiNodeEntryLookUp("polymesh")), 15750);
   EXPECT_EQ(AiNodeEntryGetCount(AiNodeEntryLookUp("ginstance")), 15750);
   AiEnd();
   AiBegin();
   EXPECT_EQ(AiNodeEntryGetCount(AiNodeEntryLookUp("polymesh")), 0);
   EXPECT_EQ(AiNodeEntryGetCount(AiNodeEntryLookUp("ginstance")), 0);
   EXPECT_EQ(AiNodeLookUpByName("n5_8999"), nullptr);
   AiEnd();
}

// Uses TEST and not the fixture, which would open a session first.
TEST(SessionLessTest, NodesNeedASession)
{
   AiStandinMessageCapture capture;
   EXPECT_FALSE(AiUniverseIsActive());
   EXPECT_EQ(AiNode("polymesh"), nullptr);
   EXPECT_EQ(capture.Lines(AI_LOG_ERRORS).size(), 1u);
   EXPECT_NE(AiASSLoad("x.ass", AI_NODE_ALL), 0);
}

} // namespace
