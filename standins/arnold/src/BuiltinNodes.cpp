// The renderer's own node types with their parameters and defaults.
#include "Node.h"

#include <ai_array.h>
#include <ai_node_entry.h>
#include <ai_nodes.h>
#include <ai_ray.h>
#include <ai_shaders.h>
#include <ai_version.h>

#include <cstring>

namespace standin
{
namespace
{

/// Fluent declaration of one node type's parameters.
class Declare
{
public:
   // InstallEntry may give null. Add tests for that, so a chain started on a failed install runs
   // through without declaring anything.
   Declare(int type, int outputType, const char* name, const AtNodeMethods* methods = nullptr)
      : m_entry(InstallEntry(type, outputType, name, "", methods, AI_VERSION, true))
   {
   }

   // Every setter follows the same pattern: Add creates the parameter, the default is written only
   // if Add gave one, and *this is returned so that calls can be chained. The cast keeps the low
   // eight bits, so v must lie in 0..255 to survive unchanged.
   Declare& Byte(const char* n, int v) { if (auto p = Add(n, AI_TYPE_BYTE)) p->def.BYTE = static_cast<AtByte>(v); return *this; }
   Declare& Int(const char* n, int v) { if (auto p = Add(n, AI_TYPE_INT)) p->def.INT = v; return *this; }
   Declare& UInt(const char* n, unsigned v) { if (auto p = Add(n, AI_TYPE_UINT)) p->def.UINT = v; return *this; }
   Declare& Bool(const char* n, bool v) { if (auto p = Add(n, AI_TYPE_BOOLEAN)) p->def.BOOL = v; return *this; }
   Declare& Flt(const char* n, float v) { if (auto p = Add(n, AI_TYPE_FLOAT)) p->def.FLT = v; return *this; }
   // AiColor builds the default from three separate channels, with no clamping here, so values
   // above 1 can be declared.
   Declare& RGB(const char* n, float r, float g, float b) { if (auto p = Add(n, AI_TYPE_RGB)) p->def.RGB = AiColor(r, g, b); return *this; }
   Declare& RGBA(const char* n, float r, float g, float b, float a) { if (auto p = Add(n, AI_TYPE_RGBA)) p->def.RGBA = AiRGBACreate(r, g, b, a); return *this; }
   Declare& Vec(const char* n, float x, float y, float z) { if (auto p = Add(n, AI_TYPE_VECTOR)) p->def.VEC = AiVector(x, y, z); return *this; }
   Declare& Pnt(const char* n, float x, float y, float z) { if (auto p = Add(n, AI_TYPE_POINT)) p->def.PNT = AiPoint(x, y, z); return *this; }
   Declare& Pnt2(const char* n, float x, float y) { if (auto p = Add(n, AI_TYPE_POINT2)) p->def.PNT2 = AiPoint2(x, y); return *this; }
   Declare& Str(const char* n, const char* v)
   {
      // The text is stored in defStr first, and def.STR then borrows its buffer. Changing defStr
      // later, or relocating the parameter entry, can leave def.STR dangling, so both must be set
      // together.
      if (auto p = Add(n, AI_TYPE_STRING))
      {
         p->defStr = v;
         p->def.STR = p->defStr.c_str();
      }
      return *this;
   }
   // Node defaults are null: a node reference starts out unset until a scene assigns it.
   Declare& Node(const char* n) { if (auto p = Add(n, AI_TYPE_NODE)) p->def.PTR = nullptr; return *this; }
   Declare& Ptr(const char* n) { if (auto p = Add(n, AI_TYPE_POINTER)) p->def.PTR = nullptr; return *this; }
   Declare& Mtx(const char* n)
   {
      if (auto p = Add(n, AI_TYPE_MATRIX))
      {
         // def.pMTX points into this same parameter entry, not at a shared identity. A copied
         // entry would still point at the matrix of the one it was copied from.
         AiM4Identity(p->defMtx);
         p->def.pMTX = &p->defMtx;
      }
      return *this;
   }
   // v is a position in e, not a checked value. The table is kept by pointer, so it must outlive
   // the entry and end with a null, because the enum lookups walk it until they meet one.
   Declare& Enum(const char* n, int v, AtEnum e) { if (auto p = Add(n, AI_TYPE_ENUM)) { p->def.INT = v; p->enumType = e; } return *this; }
   /// An empty array of elemType.
   Declare& Array(const char* n, int elemType) { return SetArray(n, AiArrayAllocate(0, 1, static_cast<AtByte>(elemType))); }
   /// An array of one identity matrix.
   Declare& MatrixArray(const char* n)
   {
      // One element with one key: the default transform is a single identity, with no motion.
      AtArray* a = AiArrayAllocate(1, 1, AI_TYPE_MATRIX);
      AtMatrix id;
      AiM4Identity(id);
      AiArraySetMtx(a, 0, id);
      return SetArray(n, a);
   }
   Declare& FloatArray(const char* n, float a0, float a1)
   {
      // Two elements with one key each, not one element with two keys, so a0 is read at index 0
      // and a1 at index 1.
      AtArray* a = AiArrayAllocate(2, 1, AI_TYPE_FLOAT);
      AiArraySetFlt(a, 0, a0);
      AiArraySetFlt(a, 1, a1);
      return SetArray(n, a);
   }
   Declare& PointArray(const char* n, std::initializer_list<AtPoint> pts)
   {
      // The array is sized from the list before it is filled, and i follows the list order, so the
      // points keep the order in which they were written.
      AtArray* a = AiArrayAllocate(static_cast<AtUInt32>(pts.size()), 1, AI_TYPE_POINT);
      AtUInt32 i = 0;
      for (const AtPoint& p : pts)
         AiArraySetPnt(a, i++, p);
      return SetArray(n, a);
   }

private:
   // This is the one place that touches m_entry after construction. A null result means "not
   // declared", and the setters must not write through it.
   AtParamEntry* Add(const char* n, int type) { return m_entry ? m_entry->Add(n, type) : nullptr; }
   // Takes ownership of a. The parameter keeps the array as its default when Add succeeds;
   // otherwise it is destroyed here, since no one else holds it.
   Declare& SetArray(const char* n, AtArray* a)
   {
      if (auto p = Add(n, AI_TYPE_ARRAY))
         p->def.ARRAY = a;
      else
         AiArrayDestroy(a);
      return *this;
   }

   // Not owned: there is no destructor, so the entry stays installed when the Declare goes out of
   // scope.
   AtNodeEntry* m_entry;
};

// In these tables a name's position is its stored value, and the final null ends the search.
// Inserting or reordering names changes what the numeric defaults below mean, so a new name
// belongs just before the null unless those defaults are adjusted too.
const char* kSubdivType[] = { "none", "catclark", "linear", nullptr };
const char* kAdaptiveMetric[] = { "auto", "edge_length", "flatness", nullptr };
const char* kAdaptiveSpace[] = { "raster", "object", nullptr };
const char* kUvSmoothing[] = { "pin_corners", "pin_borders", "linear", "smooth", nullptr };
const char* kCurveBasis[] = { "bezier", "b-spline", "catmull-rom", "linear", nullptr };
const char* kCurveMode[] = { "ribbon", "thick", "oriented", nullptr };
const char* kPointsMode[] = { "disk", "sphere", "quad", nullptr };
const char* kSssDistribution[] = { "blue_noise", "triangle_midpoint", "polygon_midpoint", nullptr };
// The options node defaults to 6, which counts from "top" at 0 to "spiral".
const char* kBucketScanning[] = { "top", "bottom", "left", "right", "random", "woven", "spiral", "hilbert", "list", nullptr };
const char* kShutterType[] = { "box", "triangle", "curve", nullptr };
const char* kRollingShutter[] = { "off", "top", "bottom", "left", "right", nullptr };
const char* kHandedness[] = { "right", "left", nullptr };
// LightCommon defaults to 1, "quadratic".
const char* kDecayType[] = { "constant", "quadratic", nullptr };
const char* kSkyFormat[] = { "mirrored_ball", "angular", "latlong", nullptr };
// The standard shader defaults to 1, "cook_torrance".
const char* kSpecularBrdf[] = { "stretched_phong", "cook_torrance", "ward_duer", nullptr };
// Positions run on across the wrapped rows: "u" is 6 and "v", at the start of the next row, is 7.
const char* kColorMode[] = { "color", "ng",       "ns",          "n",       "bary",   "uv",        "u",
                             "v",     "dpdu",     "dpdv",        "p",       "prims",  "uniformid", "wire",
                             "polywire", "obj",   "edgelength",  "floatgrid", "reflectline", "bad_uvs", "nlights",
                             "id",    "bumpdiff", "pixelerror",  nullptr };
const char* kShadeMode[] = { "ndoteye", "lambert", "flat", "ambocc", "plastic", nullptr };
const char* kOverlayMode[] = { "none", "wire", "polywire", nullptr };
// The image shader defaults to 3, "smart_bicubic", the last name before the null.
const char* kImageFilter[] = { "closest", "bilinear", "bicubic", "smart_bicubic", nullptr };
const char* kWrap[] = { "periodic", "black", "clamp", "mirror", "file", nullptr };
const char* kExrCompression[] = { "none", "rle", "zip", "piz", "pxr24", "b44", "b44a", "dwaa", "dwab", nullptr };

// Built-in shader results: enough for evaluation through links in tests.
AtRGB Rgb(AtShaderGlobals* sg, AtNode* node, const char* param)
{
   // The parameter is found by name on the node's own type, so one evaluator can serve several
   // types that place it differently. The evaluation call takes an index one lower than the
   // entry's. An undeclared name gives black instead of failing.
   const AtParamEntry* p = node->entry->Find(param);
   return p ? AiShaderEvalParamFuncRGB(sg, node, p->index - 1) : AI_RGB_BLACK;
}

float Flt(AtShaderGlobals* sg, AtNode* node, const char* param)
{
   // The scalar counterpart of Rgb. A missing weight gives 0, which removes the whole term it
   // multiplies.
   const AtParamEntry* p = node->entry->Find(param);
   return p ? AiShaderEvalParamFuncFlt(sg, node, p->index - 1) : 0.0f;
}

// Empty functions for node types that keep no state of their own, so there is nothing to set up or
// release.
void NoInit(AtNode*, AtParamValue*) {}
void NoFinish(AtNode*) {}

// Shared by "utility" and "flat", which both declare "color". The mode enums of "utility" are not
// consulted, so its result is the colour in every mode.
void EvalColor(AtNode* node, AtShaderGlobals* sg) { sg->out.RGB = Rgb(sg, node, "color"); }
// With the declared defaults, white times 0.7 gives (0.7, 0.7, 0.7). No light is sampled.
void EvalDiffuse(AtNode* node, AtShaderGlobals* sg) { sg->out.RGB = Rgb(sg, node, "Kd_color") * Flt(sg, node, "Kd"); }
void EvalStandard(AtNode* node, AtShaderGlobals* sg)
{
   // Diffuse and emission are added without clamping. The defaults give 0.7 per channel because
   // emission is 0; raising emission to 0.5 with a white emission_color gives 1.2.
   sg->out.RGB = Rgb(sg, node, "Kd_color") * Flt(sg, node, "Kd") + Rgb(sg, node, "emission_color") * Flt(sg, node, "emission");
}
void EvalImage(AtNode* node, AtShaderGlobals* sg)
{
   // No texture is opened: the result is what a plain white texel would give after scaling by
   // multiply and shifting by offset. The defaults give 1 + 0 in each channel, and alpha is fixed
   // at 1.
   AtRGB c = Rgb(sg, node, "multiply") + Rgb(sg, node, "offset");
   sg->out.RGBA = AiRGBACreate(c.r, c.g, c.b, 1.0f);
}

// NoInit fills two slots because they share a signature. The table holds nothing specific to a
// type, so all four method sets below point to it.
const AtCommonMethods kCommon = { nullptr, NoInit, NoInit, NoFinish };
const AtShaderNodeMethods kColorEval = { EvalColor };
const AtShaderNodeMethods kDiffuseEval = { EvalDiffuse };
const AtShaderNodeMethods kStandardEval = { EvalStandard };
const AtShaderNodeMethods kImageEval = { EvalImage };
// Each set pairs the common table with one evaluator. Node types are given the addresses of these
// sets, so they need static lifetime and cannot become locals of the registration function.
const AtNodeMethods kColorMethods = { &kCommon, &kColorEval };
const AtNodeMethods kDiffuseMethods = { &kCommon, &kDiffuseEval };
const AtNodeMethods kStandardMethods = { &kCommon, &kStandardEval };
const AtNodeMethods kImageMethods = { &kCommon, &kImageEval };

/// Parameters every shape has, after its own.
void ShapeCommon(Declare& d)
{
   // Called last in each shape's block, which puts the shape's own parameters first. None of the
   // names here may be reused by a shape, or the same type would declare a name twice.
   d.Byte("visibility", AI_RAY_ALL)
      .Byte("sidedness", AI_RAY_ALL)
      .Bool("receive_shadows", true)
      .Bool("self_shadows", true)
      .Bool("invert_normals", false)
      .Flt("ray_bias", 0.000001f)
      .MatrixArray("matrix")
      .Array("shader", AI_TYPE_NODE)
      .Bool("opaque", true)
      .Bool("matte", false)
      .Bool("use_light_group", false)
      .Array("light_group", AI_TYPE_NODE)
      .Bool("use_shadow_group", false)
      .Array("shadow_group", AI_TYPE_NODE)
      .Array("trace_sets", AI_TYPE_STRING)
      .FloatArray("transform_time_samples", 0.0f, 1.0f)
      .FloatArray("deform_time_samples", 0.0f, 1.0f)
      .Int("id", 0)
      .Str("sss_setname", "")
      .Enum("sss_sample_distribution", 0, kSssDistribution)
      .Flt("sss_sample_spacing", 0.1f);
}

// Unlike ShapeCommon, this is called before the camera's own parameters, so the shared ones come
// first.
void CameraCommon(Declare& d)
{
   // The default frame sits at the origin, looks down -Z and has +Y up. Shutter start and end are
   // both 0, so the default shutter interval has no length. The screen window spans -1 to 1 on
   // both axes.
   d.Pnt("position", 0, 0, 0)
      .Pnt("look_at", 0, 0, -1)
      .Vec("up", 0, 1, 0)
      .MatrixArray("matrix")
      .Flt("near_clip", 0.0001f)
      .Flt("far_clip", 1e30f)
      .Flt("shutter_start", 0)
      .Flt("shutter_end", 0)
      .Enum("shutter_type", 0, kShutterType)
      .Array("shutter_curve", AI_TYPE_POINT2)
      .Enum("rolling_shutter", 0, kRollingShutter)
      .Flt("rolling_shutter_duration", 0)
      .Enum("handedness", 0, kHandedness)
      .FloatArray("time_samples", 0.0f, 1.0f)
      .Pnt2("screen_window_min", -1, -1)
      .Pnt2("screen_window_max", 1, 1)
      .Flt("exposure", 0)
      .Node("filtermap");
}

// decay says whether the light type gets a "decay_type" parameter at all, not which decay it uses.
void LightCommon(Declare& d, bool decay)
{
   // The intensity and the contribution weights start at 1 and exposure at 0, so an untouched
   // light keeps its plain white colour unscaled.
   d.MatrixArray("matrix")
      .RGB("color", 1, 1, 1)
      .Flt("intensity", 1)
      .Flt("exposure", 0)
      .Bool("cast_shadows", true)
      .Bool("cast_volumetric_shadows", true)
      .Flt("shadow_density", 1)
      .RGB("shadow_color", 0, 0, 0)
      .Int("samples", 1)
      .Bool("normalize", true)
      .Bool("affect_diffuse", true)
      .Bool("affect_specular", true)
      .Bool("affect_volumetrics", true)
      .Flt("diffuse", 1)
      .Flt("specular", 1)
      .Flt("sss", 1)
      .Flt("indirect", 1)
      .Int("max_bounces", 999)
      .Int("volume_samples", 2)
      .FloatArray("time_samples", 0.0f, 1.0f)
      .Array("filters", AI_TYPE_NODE);
   // Declared last, so leaving it out does not disturb the order of the other parameters. On types
   // that pass false the name does not exist, and looking it up finds nothing.
   if (decay)
      d.Enum("decay_type", 1, kDecayType);
}

} // namespace

// Each block installs one type through a short-lived Declare and then adds its parameters. The
// blocks do not depend on each other; the order of calls matters only within a block, where it
// sets the order of the parameters.
void RegisterBuiltinNodes()
{
   {
      Declare d(AI_NODE_OPTIONS, AI_TYPE_NONE, "options");
      // The camera, background and atmosphere references start null and must be set by the scene.
      // The three error colours differ, so a bad texture shows red, a bad pixel blue and a bad
      // shader magenta.
      d.Int("AA_samples", 1)
         .Int("AA_seed", 0)
         .Flt("AA_sample_clamp", 1e30f)
         .Bool("AA_sample_clamp_affects_aovs", false)
         .Int("threads", 0)
         .Bool("abort_on_error", true)
         .Bool("abort_on_license_fail", false)
         .Bool("skip_license_check", false)
         .RGB("error_color_bad_texture", 1, 0, 0)
         .RGB("error_color_bad_pixel", 0, 0, 1)
         .RGB("error_color_bad_shader", 1, 0, 1)
         .Array("outputs", AI_TYPE_STRING)
         .Int("xres", 320)
         .Int("yres", 240)
         .Int("region_min_x", -1)
         .Int("region_min_y", -1)
         .Int("region_max_x", -1)
         .Int("region_max_y", -1)
         .Flt("aspect_ratio", 1)
         .Int("bucket_size", 64)
         .Enum("bucket_scanning", 6, kBucketScanning)
         .Node("camera")
         .Node("background")
         .Node("atmosphere")
         .Str("texture_searchpath", "")
         .Str("shader_searchpath", "")
         .Str("procedural_searchpath", "")
         .Flt("texture_gamma", 1)
         .Flt("light_gamma", 1)
         .Flt("shader_gamma", 1)
         .Int("GI_diffuse_depth", 0)
         .Int("GI_glossy_depth", 0)
         .Int("GI_reflection_depth", 2)
         .Int("GI_refraction_depth", 2)
         .Int("GI_volume_depth", 0)
         .Int("GI_total_depth", 10)
         .Int("GI_diffuse_samples", 2)
         .Int("GI_glossy_samples", 2)
         .Int("GI_refraction_samples", 2)
         .Int("GI_sss_samples", 2)
         .Int("GI_volume_samples", 2)
         .Int("auto_transparency_depth", 10)
         .Flt("auto_transparency_threshold", 0.99f)
         .Flt("texture_max_memory_MB", 1024)
         .Int("texture_autotile", 64)
         .Int("max_subdivisions", 999)
         .Flt("low_light_threshold", 0.001f)
         .Bool("preserve_scene_data", false)
         .Bool("procedural_force_expand", false)
         .Bool("enable_threaded_procedurals", true)
         .Flt("reference_time", 0)
         .Bool("binary_ass", true)
         .Bool("ignore_textures", false)
         .Bool("ignore_shaders", false)
         .Bool("ignore_atmosphere", false)
         .Bool("ignore_lights", false)
         .Bool("ignore_shadows", false)
         .Bool("ignore_subdivision", false)
         .Bool("ignore_displacement", false)
         .Bool("ignore_bump", false)
         .Bool("ignore_motion_blur", false)
         .Bool("ignore_sss", false)
         .Bool("physically_based", true)
         .Bool("shader_nan_checks", false)
         .Bool("enable_aov_composition", false)
         .Bool("sss_subpixel_cache", false);
   }
   {
      Declare d(AI_NODE_CAMERA, AI_TYPE_NONE, "persp_camera");
      // The shared camera parameters come first; the field of view and lens settings follow. An
      // aperture_size of 0 describes a pinhole, so the other aperture settings have no visible
      // effect until it is raised.
      CameraCommon(d);
      d.Flt("fov", 54.43f)
         .Flt("focus_distance", 1)
         .Flt("aperture_size", 0)
         .Int("aperture_blades", 0)
         .Flt("aperture_rotation", 0)
         .Flt("aperture_blade_curvature", 0)
         .Flt("aperture_aspect_ratio", 1)
         .RGBA("uv_remap", 0, 0, 0, 0)
         .Bool("plane_distance", true)
         .Bool("flat_field_focus", true);
   }
   {
      Declare d(AI_NODE_CAMERA, AI_TYPE_NONE, "ortho_camera");
      // Has only the shared camera parameters. It takes no field of view, so its extent comes from
      // the screen window.
      CameraCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "polymesh");
      // The geometry arrays start empty but already carry their element types: indices are
      // unsigned, shidxs holds bytes, points and normals use different vector types. subdiv_type 0
      // is "none", so a mesh is not subdivided by default. The 159 at the end fits the byte that
      // stores it.
      d.Array("nsides", AI_TYPE_UINT)
         .Array("vidxs", AI_TYPE_UINT)
         .Array("nidxs", AI_TYPE_UINT)
         .Array("uvidxs", AI_TYPE_UINT)
         .Array("crease_idxs", AI_TYPE_UINT)
         .Array("crease_sharpness", AI_TYPE_FLOAT)
         .Array("shidxs", AI_TYPE_BYTE)
         .Array("vlist", AI_TYPE_POINT)
         .Array("nlist", AI_TYPE_VECTOR)
         .Array("uvlist", AI_TYPE_POINT2)
         .Bool("smoothing", false)
         .Enum("subdiv_type", 0, kSubdivType)
         .Byte("subdiv_iterations", 1)
         .Flt("subdiv_pixel_error", 0)
         .Flt("subdiv_adaptive_error", 0)
         .Node("subdiv_dicing_camera")
         .Enum("subdiv_adaptive_metric", 0, kAdaptiveMetric)
         .Enum("subdiv_adaptive_space", 0, kAdaptiveSpace)
         .Enum("subdiv_uv_smoothing", 0, kUvSmoothing)
         .Bool("subdiv_smooth_derivs", false)
         .Array("disp_map", AI_TYPE_NODE)
         .Flt("disp_padding", 0)
         .Flt("disp_height", 1)
         .Flt("disp_zero_value", 0)
         .Bool("disp_autobump", false)
         .Byte("autobump_visibility", 159);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "ginstance");
      // The instanced node starts null, so an instance refers to nothing until "node" is set.
      d.Node("node").Bool("inherit_xform", true);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "curves");
      // Defaults select "bezier" and "ribbon", both at index 0. The num_points array lets several
      // curves share the one points array.
      d.Array("points", AI_TYPE_POINT)
         .Array("num_points", AI_TYPE_UINT)
         .Array("radius", AI_TYPE_FLOAT)
         .Array("orientations", AI_TYPE_VECTOR)
         .Enum("basis", 0, kCurveBasis)
         .Enum("mode", 0, kCurveMode)
         .Flt("min_pixel_width", 0);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "points");
      // "points" is both the type's name and its first parameter; "curves" has a parameter of that
      // name too. Parameters are looked up per type, so these do not clash.
      d.Array("points", AI_TYPE_POINT)
         .Array("radius", AI_TYPE_FLOAT)
         .Array("aspect", AI_TYPE_FLOAT)
         .Array("rotation", AI_TYPE_FLOAT)
         .Enum("mode", 0, kPointsMode)
         .Flt("min_pixel_width", 0)
         .Flt("step_size", 0);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "procedural");
      // min and max are both the origin, so the default bounds have no volume.
      d.Str("dso", "").Str("data", "").Bool("load_at_init", false).Pnt("min", 0, 0, 0).Pnt("max", 0, 0, 0);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "sphere");
      // A radius of 0.5 gives a diameter of 1, the same extent as the default box.
      d.Pnt("center", 0, 0, 0).Flt("radius", 0.5f);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "box");
      // The corners lie half a unit either side of the origin, which makes a unit cube.
      d.Pnt("min", -0.5f, -0.5f, -0.5f).Pnt("max", 0.5f, 0.5f, 0.5f);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_SHAPE, AI_TYPE_NONE, "plane");
      // The default plane passes through the origin and faces +Y.
      d.Pnt("point", 0, 0, 0).Vec("normal", 0, 1, 0);
      ShapeCommon(d);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "point_light");
      // Radius 0 makes it a true point by default. It has a position to measure distance from, so
      // it takes a decay type.
      d.Pnt("position", 0, 0, 0).Flt("radius", 0);
      LightCommon(d, true);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "distant_light");
      d.Vec("direction", 0, 0, -1).Flt("angle", 0);
      // A light given only by a direction has no distance to fall off over, so no decay type is
      // declared.
      LightCommon(d, false);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "spot_light");
      // position, look_at and up repeat the cameras' default frame: at the origin, aimed down -Z.
      d.Pnt("position", 0, 0, 0)
         .Pnt("look_at", 0, 0, -1)
         .Vec("up", 0, 1, 0)
         .Flt("radius", 0)
         .Flt("lens_radius", 0)
         .Flt("cone_angle", 65)
         .Flt("penumbra_angle", 0)
         .Flt("cosine_power", 0)
         .Flt("aspect_ratio", 1);
      LightCommon(d, true);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "quad_light");
      // The corners run round the edge of a 2 by 2 square in the XY plane, clockwise as seen from
      // +Z. Swapping two neighbours would make the outline cross itself.
      d.PointArray("vertices", { AiPoint(1, 1, 0), AiPoint(1, -1, 0), AiPoint(-1, -1, 0), AiPoint(-1, 1, 0) })
         .Int("resolution", 512);
      LightCommon(d, true);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "disk_light");
      d.Pnt("position", 0, 0, 0).Vec("direction", 0, 0, -1).Flt("radius", 0.5f);
      LightCommon(d, true);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "cylinder_light");
      // The axis runs along Y from -1 to 1, so the default cylinder has height 2 and radius 1.
      d.Pnt("bottom", 0, -1, 0).Pnt("top", 0, 1, 0).Flt("radius", 1);
      LightCommon(d, true);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "skydome_light");
      // Format 1 is "angular". The light surrounds the scene, so it is declared without a decay
      // type, like the distant light.
      d.Int("resolution", 1000).Enum("format", 1, kSkyFormat);
      LightCommon(d, false);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "photometric_light");
      d.Str("filename", "").Flt("radius", 0);
      LightCommon(d, true);
   }
   {
      Declare d(AI_NODE_LIGHT, AI_TYPE_NONE, "mesh_light");
      // The emitting mesh is a node reference that starts null.
      d.Node("mesh").Int("resolution", 512);
      LightCommon(d, true);
   }
   {
      // The output type decides which components links can take: an RGB shader offers r, g and b,
      // but not a.
      Declare d(AI_NODE_SHADER, AI_TYPE_RGB, "standard", &kStandardMethods);
      // EvalStandard reads just Kd, Kd_color, emission and emission_color, by these exact
      // spellings. Renaming one here alone would turn its term black without an error. The
      // remaining parameters are declared so that scenes can set them.
      d.Flt("Kd", 0.7f)
         .RGB("Kd_color", 1, 1, 1)
         .Flt("diffuse_roughness", 0)
         .Flt("Ks", 0)
         .RGB("Ks_color", 1, 1, 1)
         .Enum("specular_brdf", 1, kSpecularBrdf)
         .Flt("specular_roughness", 0.466905f)
         .Flt("specular_anisotropy", 0.5f)
         .Flt("specular_rotation", 0)
         .Flt("Phong_exponent", 10)
         .Flt("Kr", 0)
         .RGB("Kr_color", 1, 1, 1)
         .RGB("reflection_exit_color", 0, 0, 0)
         .Bool("reflection_exit_use_environment", false)
         .Flt("Kt", 0)
         .RGB("Kt_color", 1, 1, 1)
         .RGB("transmittance", 1, 1, 1)
         .Flt("refraction_roughness", 0)
         .RGB("refraction_exit_color", 0, 0, 0)
         .Bool("refraction_exit_use_environment", false)
         .Flt("IOR", 1)
         .Flt("dispersion_abbe", 0)
         .Flt("Kb", 0)
         .Bool("Fresnel", false)
         .Flt("Krn", 0)
         .Bool("specular_Fresnel", false)
         .Flt("Ksn", 0)
         .Bool("Fresnel_use_IOR", false)
         .Bool("Fresnel_affect_diff", true)
         .Flt("emission", 0)
         .RGB("emission_color", 1, 1, 1)
         .Flt("direct_specular", 1)
         .Flt("indirect_specular", 1)
         .Flt("direct_diffuse", 1)
         .Flt("indirect_diffuse", 1)
         .Bool("enable_glossy_caustics", false)
         .Bool("enable_reflective_caustics", false)
         .Bool("enable_refractive_caustics", false)
         .Bool("enable_internal_reflections", true)
         .Flt("Ksss", 0)
         .RGB("Ksss_color", 1, 1, 1)
         .RGB("sss_radius", 0.1f, 0.1f, 0.1f)
         .Flt("bounce_factor", 1)
         .RGB("opacity", 1, 1, 1)
         .Str("aov_emission", "emission")
         .Str("aov_direct_diffuse", "direct_diffuse")
         .Str("aov_direct_specular", "direct_specular")
         .Str("aov_indirect_diffuse", "indirect_diffuse")
         .Str("aov_indirect_specular", "indirect_specular")
         .Str("aov_reflection", "reflection")
         .Str("aov_refraction", "refraction")
         .Str("aov_sss", "sss");
   }
   {
      Declare d(AI_NODE_SHADER, AI_TYPE_RGB, "utility", &kColorMethods);
      // EvalColor needs "color" here. Opacity is a single float, whereas "flat" and "lambert"
      // declare it as RGB.
      d.Enum("color_mode", 0, kColorMode)
         .Enum("shade_mode", 0, kShadeMode)
         .Enum("overlay_mode", 0, kOverlayMode)
         .RGB("color", 1, 1, 1)
         .Flt("opacity", 1)
         .Flt("ao_distance", 100);
   }
   {
      // RGBA output matches EvalImage, which writes out.RGBA, and lets links take the a component
      // as well.
      Declare d(AI_NODE_SHADER, AI_TYPE_RGBA, "image", &kImageMethods);
      // The wrap modes are "periodic" (0). The multiply and offset defaults leave a colour
      // unchanged, since they scale by 1 and add 0.
      d.Str("filename", "")
         .Enum("filter", 3, kImageFilter)
         .Int("mipmap_bias", 0)
         .Bool("single_channel", false)
         .Enum("swrap", 0, kWrap)
         .Enum("twrap", 0, kWrap)
         .Flt("sscale", 1)
         .Flt("tscale", 1)
         .Bool("sflip", false)
         .Bool("tflip", false)
         .Bool("swap_st", false)
         .Pnt2("uvcoords", 0, 0)
         .Str("uvset", "")
         .RGB("multiply", 1, 1, 1)
         .RGB("offset", 0, 0, 0)
         .Bool("cache_texture_handles", true)
         .Bool("ignore_missing_tiles", false)
         .RGBA("missing_tile_color", 1, 0, 1, 1);
   }
   {
      Declare d(AI_NODE_SHADER, AI_TYPE_RGB, "lambert", &kDiffuseMethods);
      // Kd and Kd_color match the defaults of "standard", so the two types evaluate alike while
      // emission is 0.
      d.Flt("Kd", 0.7f).RGB("Kd_color", 1, 1, 1).RGB("opacity", 1, 1, 1);
   }
   {
      Declare d(AI_NODE_SHADER, AI_TYPE_RGB, "flat", &kColorMethods);
      // Uses the evaluator of "utility", which works because the parameter is spelled "color" in
      // both.
      d.RGB("color", 1, 1, 1).RGB("opacity", 1, 1, 1);
   }
   {
      Declare d(AI_NODE_DRIVER, AI_TYPE_NONE, "driver_exr");
      // Compression 2 is "zip", counted from "none" at 0.
      d.Str("filename", "deep.exr")
         .Enum("compression", 2, kExrCompression)
         .Bool("half_precision", false)
         .Bool("tiled", true)
         .Bool("preserve_layer_name", false)
         .Bool("autocrop", false)
         .Bool("append", false);
   }
   {
      Declare d(AI_NODE_FILTER, AI_TYPE_NONE, "gaussian_filter");
      // The only parameter; drivers and filters get no shared set as shapes, cameras and lights
      // do.
      d.Flt("width", 2);
   }
}

} // namespace standin
