// Shader types for the exporter's tests: the plug-in shaders that the scene
// files of the shared test data use, declared with the parameters those
// files set, and a few types of our own that cover every parameter type.
// They evaluate to black; only their declarations matter.

#include <ai.h>

#include <cstring>

namespace
{

// These callbacks are shared by all rows of kTypes, which works because they keep no data on the
// node and read no parameter.
void Initialize(AtNode*, AtParamValue*) {}
void Update(AtNode*, AtParamValue*) {}
void Finish(AtNode*) {}
// The output is a union, so the four zero floats also clear a float, RGB or vector result. Alpha
// is zero too.
void Evaluate(AtNode*, AtShaderGlobals* sg)
{
    sg->out.RGBA = AtRGBA{0.0f, 0.0f, 0.0f, 0.0f};
}

// ---------------------------------------------------------------------------
// Types of the shared scene files.

const char* kCombineColorOps[] = {"multiply 1*2", "add 1+2", "divide 1/2", "subtract 1-2", "lerp(1, 2, 3)",
                                  "dot(1, 2)", "distance(1 -> 2)", "cross(1, 2)", nullptr};
// AiParameterEnum takes no length and finds the end of a list by its nullptr, which must stay
// last. Defaults are given as indexes, so reordering a list changes them. Indexes 0 to 4 match
// kCombineColorOps, but 5 is "clamp(1, 2, 3)" here and "dot(1, 2)" there.
const char* kCombineFloatOps[] = {"multiply 1*2", "add 1+2", "divide 1/2", "subtract 1-2", "lerp(1, 2, 3)",
                                  "clamp(1, 2, 3)", nullptr};
// Shared by PatternParameters and FractalParameters, so a change here alters both types.
const char* kSpaces[] = {"world", "object", "Pref", "UV", nullptr};
const char* kAxes[] = {"X", "Y", "Z", nullptr};
const char* kPatternShapes[] = {"sine", "square", "saw", nullptr};
const char* kFractalModes[] = {"scalar", "vector", nullptr};
const char* kLookupVectors[] = {"P", "N", "Pref", "Nref", nullptr};
const char* kProjections[] = {"perspective", "spherical", "cylindrical", "planar", nullptr};
const char* kGammaModes[] = {"expand", "compress", nullptr};
const char* kCameraTransforms[] = {"world_to_camera", "world_to_screen", "camera_to_world", nullptr};

// Adds a block of twelve parameters to a type that is being declared. The AiParameter macros use a
// variable named params without being passed it, so the argument must keep that name here and in
// the functions below.
void RemapParameters(AtList* params)
{
    AiParameterFlt("RMPinputMin", 0.0f);
    AiParameterFlt("RMPinputMax", 1.0f);
    AiParameterFlt("RMPcontrast", 1.0f);
    AiParameterFlt("RMPcontrastPivot", 0.5f);
    AiParameterFlt("RMPbias", 0.5f);
    AiParameterFlt("RMPgain", 0.5f);
    AiParameterFlt("RMPoutputMin", 0.0f);
    AiParameterFlt("RMPoutputMax", 1.0f);
    AiParameterBool("RMPclampEnable", false);
    AiParameterBool("RMPthreshold", false);
    AiParameterFlt("RMPclampMin", 0.0f);
    AiParameterFlt("RMPclampMax", 1.0f);
}

// The unnamed metadata argument is not used, but it has to be there for the function to fit
// TestType::parameters.
void ShadingEngineParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("beauty", 0.0f, 0.0f, 0.0f);
    AiParameterBool("enable_matte", false);
    AiParameterRGBA("matte_color", 0.0f, 0.0f, 0.0f, 1.0f);
}

void SurfaceParameters(AtList* params, AtMetaDataStore* mds)
{
    AiParameterFlt("diffuseStrength", 1.0f);
    AiParameterRGB("diffuseColor", 0.5f, 0.5f, 0.5f);
    AiParameterFlt("diffuseRoughness", 0.0f);
    AiParameterFlt("backlightStrength", 0.0f);
    AiParameterRGB("backlightColor", 0.18f, 0.18f, 0.18f);
    AiParameterFlt("emissionStrength", 0.0f);
    AiParameterRGB("emissionColor", 1.0f, 1.0f, 1.0f);
    AiParameterFlt("sssMix", 0.0f);
    AiParameterFlt("sssRadius", 1.5f);
    AiParameterRGB("sssRadiusColor", 0.439f, 0.156f, 0.078f);
    AiParameterFlt("sssDensityScale", 1.0f);
    AiParameterFlt("ssStrength", 0.0f);
    AiParameterFlt("ssBalance", 0.5f);
    AiParameterRGB("ssTargetColor", 0.439f, 0.156f, 0.078f);
    AiParameterBool("ssSpecifyCoefficients", false);
    AiParameterRGB("ssScattering", 1.0f, 1.0f, 1.0f);
    AiParameterRGB("ssAbsorption", 1.0f, 1.0f, 1.0f);
    AiParameterFlt("ssDensityScale", 1.0f);
    AiParameterFlt("ssDirection", 0.0f);
    AiParameterBool("ssInScattering", true);
    AiParameterInt("diffuseExtraSamples", 0);
    AiParameterBool("diffuseEnableCaustics", false);
    AiParameterFlt("specular1Strength", 1.0f);
    AiParameterRGB("specular1Color", 1.0f, 1.0f, 1.0f);
    AiParameterFlt("specular1Roughness", 0.3f);
    AiParameterFlt("specular1Ior", 1.4f);
    AiParameterFlt("specular1RoughnessDepthScale", 1.5f);
    AiParameterInt("specular1ExtraSamples", 0);
    AiParameterVec("specular1Normal", 0.0f, 0.0f, 0.0f);
    AiParameterFlt("specular2Strength", 0.0f);
    AiParameterRGB("specular2Color", 1.0f, 1.0f, 1.0f);
    AiParameterFlt("specular2Roughness", 0.3f);
    AiParameterFlt("specular2Ior", 1.4f);
    AiParameterFlt("specular2RoughnessDepthScale", 1.5f);
    AiParameterInt("specular2ExtraSamples", 0);
    AiParameterVec("specular2Normal", 0.0f, 0.0f, 0.0f);
    AiParameterFlt("transmissionStrength", 0.0f);
    AiParameterRGB("transmissionColor", 1.0f, 1.0f, 1.0f);
    AiParameterBool("transmissionLinkToSpecular1", true);
    AiParameterFlt("transmissionRoughness", 0.1f);
    AiParameterFlt("transmissionIor", 1.4f);
    AiParameterFlt("transmissionRoughnessDepthScale", 1.5f);
    AiParameterBool("transmissionEnableCaustics", true);
    AiParameterInt("transmissionExtraSamples", 0);
    AiParameterBool("lightGroupsIndirect", false);
    const char* ids[] = {"id1", "id2", "id3", "id4", "id5", "id6", "id7", "id8"};
    // Declares eight RGB parameters, id1 to id8, in that order.
    for (const char* id : ids)
        AiParameterRGB(id, 0.0f, 0.0f, 0.0f);
    AiParameterBool("aiEnableMatte", false);
    AiParameterRGB("aiMatteColor", 0.0f, 0.0f, 0.0f);
    AiParameterFlt("aiMatteColorA", 0.0f);
    // Metadata is attached by parameter name, so the strings must match the declarations above.
    // Roughness gets hard limits of 0 and 1, Ior soft ones of 1 and 3. The specular2 parameters
    // have the same defaults but no limits.
    AiMetaDataSetFlt(mds, "specular1Roughness", "min", 0.0f);
    AiMetaDataSetFlt(mds, "specular1Roughness", "max", 1.0f);
    AiMetaDataSetFlt(mds, "specular1Ior", "softmin", 1.0f);
    AiMetaDataSetFlt(mds, "specular1Ior", "softmax", 3.0f);
}

void CombineColorParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("input1", 0.0f, 0.0f, 0.0f);
    AiParameterRGB("input2", 1.0f, 1.0f, 1.0f);
    AiParameterFlt("input3", 0.0f);
    AiParameterEnum("combineOp", 0, kCombineColorOps);
}

// Does not use RemapParameters: contrast and gain are parameters of its own here, without the RMP
// prefix.
void RemapColorParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("input", 0.18f, 0.18f, 0.18f);
    AiParameterFlt("gamma", 1.0f);
    AiParameterFlt("saturation", 1.0f);
    AiParameterFlt("hueOffset", 0.0f);
    AiParameterFlt("contrast", 1.0f);
    AiParameterFlt("contrastPivot", 0.18f);
    AiParameterFlt("gain", 1.0f);
    AiParameterFlt("exposure", 0.0f);
    AiParameterFlt("mask", 1.0f);
}

void PatternParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterEnum("space", 0, kSpaces);
    AiParameterEnum("axis", 0, kAxes);
    AiParameterEnum("shape", 0, kPatternShapes);
    AiParameterFlt("frequency", 1.0f);
    AiParameterFlt("offset", 0.0f);
    AiParameterRGB("color1", 0.0f, 0.0f, 0.0f);
    AiParameterRGB("color2", 1.0f, 1.0f, 1.0f);
    AiParameterPnt("P", 0.0f, 0.0f, 0.0f);
    RemapParameters(params);
}

void CombineFloatParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterFlt("input1", 0.0f);
    AiParameterFlt("input2", 0.0f);
    AiParameterFlt("input3", 0.0f);
    AiParameterEnum("combineOp", 0, kCombineFloatOps);
}

void FractalParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterEnum("mode", 0, kFractalModes);
    AiParameterEnum("space", 0, kSpaces);
    AiParameterFlt("frequency", 1.0f);
    AiParameterVec("scale", 1.0f, 1.0f, 1.0f);
    AiParameterFlt("time", 0.0f);
    AiParameterInt("octaves", 8);
    AiParameterFlt("distortion", 0.0f);
    AiParameterFlt("lacunarity", 2.121f);
    AiParameterFlt("gain", 0.5f);
    AiParameterBool("turbulent", false);
    AiParameterBool("ridged", false);
    AiParameterFlt("ridgeOffset", 0.0f);
    // The RMP prefix keeps this block's RMPgain apart from the gain declared above. Parameters are
    // numbered in order of declaration, so the block takes 12 to 23 and color1 follows as 24;
    // moving the call would shift them.
    RemapParameters(params);
    AiParameterRGB("color1", 0.0f, 0.0f, 0.0f);
    AiParameterRGB("color2", 1.0f, 1.0f, 1.0f);
    AiParameterPnt("P", 0.0f, 0.0f, 0.0f);
}

void ExpressionParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterStr("expression", "");
    // The arrays start with no elements and one motion key, yet still carry their element type.
    // Nothing here ties the length of a name array to that of its value array.
    AiParameterArray("fparam_name", AiArrayAllocate(0, 1, AI_TYPE_STRING));
    AiParameterArray("fparam_value", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));
    AiParameterArray("vparam_name", AiArrayAllocate(0, 1, AI_TYPE_STRING));
    AiParameterArray("vparam_value", AiArrayAllocate(0, 1, AI_TYPE_VECTOR));
}

void UvProjectParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("input", 0.0f, 0.0f, 0.0f);
    AiParameterEnum("lookup_vector", 0, kLookupVectors);
    // Index 3 selects "planar", the last projection before the nullptr.
    AiParameterEnum("mode", 3, kProjections);
    // AtMatrix is a plain float array without initial values, so it must be filled before it
    // serves as a default.
    AtMatrix identity;
    AiM4Identity(identity);
    AiParameterMtx("offset_matrix", identity);
    AiParameterBool("recompute_surface_uv_derivs", false);
}

void AdaptChromaticityParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("input", 0.0f, 0.0f, 0.0f);
    AiParameterRGB("source", 1.0f, 1.0f, 1.0f);
    AiParameterRGB("target", 1.0f, 1.0f, 1.0f);
}

void GammaParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("input", 0.0f, 0.0f, 0.0f);
    AiParameterFlt("gamma", 2.2f);
    // Index 1 makes "compress" the default, not the first entry.
    AiParameterEnum("mode", 1, kGammaModes);
}

void CameraTransformParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterNode("camera", nullptr);
    AiParameterEnum("mode", 0, kCameraTransforms);
}

// ---------------------------------------------------------------------------
// Types of our own: one parameter of every type, one array of every element
// type, and sources with outputs of several types.

const char* kEveryEnum[] = {"zero", "one", "two", nullptr};

// Names ending in _p are single values and those ending in _a are arrays. The pointer and enum
// parameters have no array counterpart.
void EveryTypeParameters(AtList* params, AtMetaDataStore* mds)
{
    AiParameterByte("byte_p", 7);
    // A negative default shows whether the sign survives: taken as unsigned 32-bit, -3 would be
    // 4294967293.
    AiParameterInt("int_p", -3);
    AiParameterUInt("uint_p", 5);
    AiParameterBool("bool_p", true);
    AiParameterFlt("float_p", 0.5f);
    AiParameterFlt("plain_float_p", 0.0f);
    // These fractions have no exact float form. With nine significant digits, as FloatText prints
    // them, they read 0.100000001, 0.200000003 and 0.300000012.
    AiParameterRGB("rgb_p", 0.1f, 0.2f, 0.3f);
    AiParameterRGBA("rgba_p", 0.1f, 0.2f, 0.3f, 0.4f);
    AiParameterVec("vector_p", 1.0f, 2.0f, 3.0f);
    AiParameterPnt("point_p", 4.0f, 5.0f, 6.0f);
    AiParameterPnt2("point2_p", 7.0f, 8.0f);
    AiParameterStr("string_p", "abc");
    AiParameterPtr("pointer_p", nullptr);
    AiParameterNode("node_p", nullptr);
    AtMatrix identity;
    AiM4Identity(identity);
    AiParameterMtx("matrix_p", identity);
    // The default is "one", so it can be told from an index that was left at zero.
    AiParameterEnum("enum_p", 1, kEveryEnum);

    AiParameterArray("byte_a", AiArrayAllocate(0, 1, AI_TYPE_BYTE));
    AiParameterArray("int_a", AiArrayAllocate(0, 1, AI_TYPE_INT));
    AiParameterArray("uint_a", AiArrayAllocate(0, 1, AI_TYPE_UINT));
    AiParameterArray("bool_a", AiArrayAllocate(0, 1, AI_TYPE_BOOLEAN));
    AiParameterArray("float_a", AiArrayAllocate(0, 1, AI_TYPE_FLOAT));
    AiParameterArray("rgb_a", AiArrayAllocate(0, 1, AI_TYPE_RGB));
    AiParameterArray("rgba_a", AiArrayAllocate(0, 1, AI_TYPE_RGBA));
    AiParameterArray("vector_a", AiArrayAllocate(0, 1, AI_TYPE_VECTOR));
    AiParameterArray("point_a", AiArrayAllocate(0, 1, AI_TYPE_POINT));
    AiParameterArray("point2_a", AiArrayAllocate(0, 1, AI_TYPE_POINT2));
    AiParameterArray("string_a", AiArrayAllocate(0, 1, AI_TYPE_STRING));
    AiParameterArray("node_a", AiArrayAllocate(0, 1, AI_TYPE_NODE));
    AiParameterArray("matrix_a", AiArrayAllocate(0, 1, AI_TYPE_MATRIX));

    // The entries differ in kind on purpose of coverage: float_p carries two floats and a string,
    // and 1e10f prints as "1e+10" with nine significant digits.
    AiMetaDataSetFlt(mds, "float_p", "min", 0.1f);
    AiMetaDataSetFlt(mds, "float_p", "softmax", 1e10f);
    AiMetaDataSetStr(mds, "float_p", "desc", "not a float");
    // An integer entry on a float parameter, so the type of the metadata differs from that of the
    // value it describes.
    AiMetaDataSetInt(mds, "plain_float_p", "max", 3);
    // Here the limit sits on an array parameter, not on a single float.
    AiMetaDataSetFlt(mds, "float_a", "min", 0.0f);
}

// Serves both the RGB and the RGBA source. The color parameter is RGB in both, so the two types
// differ in name and output type alone.
void RgbSourceParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterRGB("color", 1.0f, 1.0f, 1.0f);
}

void VectorSourceParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterVec("value", 0.0f, 0.0f, 0.0f);
}

void FloatSourceParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterFlt("value", 0.0f);
}

// The slash is what separates object names in an Alembic path. The plain name beside it lets a
// test see how the rest of the node fares when one name is unusual.
void BadParameterParameters(AtList* params, AtMetaDataStore*)
{
    AiParameterFlt("good", 1.0f);
    AiParameterFlt("bad/param", 1.0f);
}

// One row describes one shader type; node_loader copies it into the structures that Arnold reads.
struct TestType
{
    const char* name;
    AtByte outputType;
    // RemapParameters lacks the second argument and so cannot be used here directly.
    void (*parameters)(AtList*, AtMetaDataStore*);
};

// A row's position is the index under which node_loader offers it. A new type needs just a row,
// since kTypeCount and the arrays below follow the table's size. With 18 rows, indexes 0 to 17 are
// valid.
const TestType kTypes[] = {
    {"MayaShadingEngine", AI_TYPE_RGB, ShadingEngineParameters},
    {"alSurface", AI_TYPE_RGB, SurfaceParameters},
    {"alCombineColor", AI_TYPE_RGB, CombineColorParameters},
    {"alRemapColor", AI_TYPE_RGB, RemapColorParameters},
    {"alPattern", AI_TYPE_RGB, PatternParameters},
    {"alCombineFloat", AI_TYPE_FLOAT, CombineFloatParameters},
    {"alFractal", AI_TYPE_RGB, FractalParameters},
    {"seexpr", AI_TYPE_RGB, ExpressionParameters},
    {"gas_uv_project", AI_TYPE_RGB, UvProjectParameters},
    {"gas_adapt_chromaticity", AI_TYPE_RGB, AdaptChromaticityParameters},
    {"gas_gamma", AI_TYPE_RGB, GammaParameters},
    {"gas_camera_transform", AI_TYPE_MATRIX, CameraTransformParameters},
    {"brevask_every_type", AI_TYPE_RGB, EveryTypeParameters},
    {"brevask_rgb_source", AI_TYPE_RGB, RgbSourceParameters},
    {"brevask_rgba_source", AI_TYPE_RGBA, RgbSourceParameters},
    {"brevask_vector_source", AI_TYPE_VECTOR, VectorSourceParameters},
    {"brevask_float_source", AI_TYPE_FLOAT, FloatSourceParameters},
    {"brevask_bad_parameter", AI_TYPE_RGB, BadParameterParameters},
};
const int kTypeCount = sizeof(kTypes) / sizeof(kTypes[0]);

// One entry per type, because the parameters callback differs. Static storage matters: the nodes
// are given pointers into these arrays, which must stay valid after node_loader returns.
AtCommonMethods g_common[kTypeCount];
// One instance is enough for all types, as it holds nothing but the shared Evaluate.
AtShaderNodeMethods g_shader = {Evaluate};
AtNodeMethods g_methods[kTypeCount];

} // namespace

// The macro supplies the function's signature, including i and node. Arnold calls it with i rising
// from 0 until it returns false, here at 18, so the range check also ends the listing. It stands
// outside the unnamed namespace because Arnold has to find it in the built library. g_common[i] is
// filled before its address goes into g_methods[i], and calling again with the same i writes the
// same values. The version string tells Arnold which headers the plug-in was built with.
node_loader
{
    if (i < 0 || i >= kTypeCount)
        return false;
    g_common[i] = AtCommonMethods{kTypes[i].parameters, Initialize, Update, Finish};
    g_methods[i] = AtNodeMethods{&g_common[i], &g_shader};
    node->methods = &g_methods[i];
    node->output_type = kTypes[i].outputType;
    node->name = kTypes[i].name;
    node->node_type = AI_NODE_SHADER;
    std::strcpy(node->version, AI_VERSION);
    return true;
}
