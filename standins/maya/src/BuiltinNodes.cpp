// Maya's own node types that the stand-in offers (transform, time,
// renderLayer, shadingEngine, lambert, file) and the attributes every node,
// DAG node and shape inherits.
#include <maya/MDataBlock.h>
#include <maya/MDataHandle.h>
#include <maya/MFnEnumAttribute.h>
#include <maya/MFnMessageAttribute.h>
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnTypedAttribute.h>
#include <maya/MFnUnitAttribute.h>
#include <maya/MPxNode.h>

#include "DependencyGraph.h"

using namespace mayastandin;

namespace {

// A built-in node: its compute fills the outputs from the inputs.
class BuiltinNode : public MPxNode
{
public:
    using ComputeFunction = MStatus (*)(const MPlug&, MDataBlock&);
    explicit BuiltinNode(ComputeFunction fn) : mCompute(fn) {}
    MStatus compute(const MPlug& plug, MDataBlock& data) override
    {
        return mCompute ? mCompute(plug, data) : MStatus(MStatus::kUnknownParameter);
    }

private:
    ComputeFunction mCompute;
};

struct Shared {
    MObject message, caching, frozen, isHistoricallyInteresting, nodeState, binMembership;
    MObject visibility, intermediateObject, templateAttr, instObjGroups;
    MObject receiveShadows, castsShadows, motionBlur, primaryVisibility, visibleInReflections,
        visibleInRefractions, doubleSided, opposite, smoothShading;
};

MObject boolAttr(const char* longName, const char* shortName, bool def)
{
    MFnNumericAttribute fn;
    return fn.create(longName, shortName, MFnNumericData::kBoolean, def ? 1.0 : 0.0);
}

Shared& shared()
{
    static Shared* s = [] {
        auto* x = new Shared;
        MFnMessageAttribute msg;
        x->message = msg.create("message", "msg");
        x->caching = boolAttr("caching", "cch", false);
        x->frozen = boolAttr("frozen", "fzn", false);
        MFnNumericAttribute num;
        x->isHistoricallyInteresting = num.create("isHistoricallyInteresting", "ihi", MFnNumericData::kByte, 2);
        MFnEnumAttribute en;
        x->nodeState = en.create("nodeState", "nds", 0);
        en.addField("Normal", 0);
        en.addField("HasNoEffect", 1);
        en.addField("Blocking", 2);
        MFnTypedAttribute typed;
        x->binMembership = typed.create("binMembership", "bnm", MFnData::kString);
        x->visibility = boolAttr("visibility", "v", true);
        x->intermediateObject = boolAttr("intermediateObject", "io", false);
        x->templateAttr = boolAttr("template", "tmp", false);
        x->instObjGroups = msg.create("instObjGroups", "iog");
        msg.setArray(true);
        x->receiveShadows = boolAttr("receiveShadows", "rcsh", true);
        x->castsShadows = boolAttr("castsShadows", "csh", true);
        x->motionBlur = boolAttr("motionBlur", "mb", true);
        x->primaryVisibility = boolAttr("primaryVisibility", "vis", true);
        x->visibleInReflections = boolAttr("visibleInReflections", "vir", true);
        x->visibleInRefractions = boolAttr("visibleInRefractions", "vif", true);
        x->doubleSided = boolAttr("doubleSided", "ds", true);
        x->opposite = boolAttr("opposite", "op", false);
        x->smoothShading = boolAttr("smoothShading", "smo", true);
        MPxNode::message = x->message;
        MPxNode::caching = x->caching;
        MPxNode::frozen = x->frozen;
        MPxNode::isHistoricallyInteresting = x->isHistoricallyInteresting;
        MPxNode::state = x->nodeState;
        return x;
    }();
    return *s;
}

// ---- Built-in types -------------------------------------------------------------------
struct Lambert {
    static MObject color, transparency, ambientColor, incandescence, diffuse, outColor, outTransparency;
};
MObject Lambert::color, Lambert::transparency, Lambert::ambientColor, Lambert::incandescence, Lambert::diffuse,
    Lambert::outColor, Lambert::outTransparency;

MObject colorAttr(const char* longName, const char* shortName, float r, float g, float b)
{
    MFnNumericAttribute fn;
    MObject attr = fn.createColor(longName, shortName);
    fn.setDefault(r, g, b);
    return attr;
}

bool isOrChildOf(const MPlug& plug, const MObject& attr)
{
    return plug == attr || (plug.isChild() && plug.parent() == attr);
}

MStatus lambertInit()
{
    Lambert::color = colorAttr("color", "c", 0.5f, 0.5f, 0.5f);
    Lambert::transparency = colorAttr("transparency", "it", 0, 0, 0);
    Lambert::ambientColor = colorAttr("ambientColor", "acl", 0, 0, 0);
    Lambert::incandescence = colorAttr("incandescence", "ic", 0, 0, 0);
    MFnNumericAttribute num;
    Lambert::diffuse = num.create("diffuse", "dc", MFnNumericData::kFloat, 0.8);
    Lambert::outColor = colorAttr("outColor", "oc", 0, 0, 0);
    num.setObject(Lambert::outColor);
    num.setWritable(false);
    num.setStorable(false);
    Lambert::outTransparency = colorAttr("outTransparency", "ot", 0, 0, 0);
    num.setObject(Lambert::outTransparency);
    num.setWritable(false);
    num.setStorable(false);
    for (const MObject* a : {&Lambert::color, &Lambert::transparency, &Lambert::ambientColor, &Lambert::incandescence,
                             &Lambert::diffuse, &Lambert::outColor, &Lambert::outTransparency})
        MPxNode::addAttribute(*a);
    for (const MObject* a : {&Lambert::color, &Lambert::transparency, &Lambert::ambientColor, &Lambert::incandescence,
                             &Lambert::diffuse})
        MPxNode::attributeAffects(*a, Lambert::outColor);
    MPxNode::attributeAffects(Lambert::transparency, Lambert::outTransparency);
    return MStatus::kSuccess;
}

// outColor = color * diffuse + incandescence (no lights); outTransparency = transparency.
MStatus lambertCompute(const MPlug& plug, MDataBlock& data)
{
    if (isOrChildOf(plug, Lambert::outColor)) {
        float3& c = data.inputValue(Lambert::color).asFloat3();
        float d = data.inputValue(Lambert::diffuse).asFloat();
        float3& inc = data.inputValue(Lambert::incandescence).asFloat3();
        MDataHandle out = data.outputValue(Lambert::outColor);
        out.set3Float(c[0] * d + inc[0], c[1] * d + inc[1], c[2] * d + inc[2]);
        out.setClean();
        return MStatus::kSuccess;
    }
    if (isOrChildOf(plug, Lambert::outTransparency)) {
        float3& t = data.inputValue(Lambert::transparency).asFloat3();
        MDataHandle out = data.outputValue(Lambert::outTransparency);
        out.set3Float(t[0], t[1], t[2]);
        out.setClean();
        return MStatus::kSuccess;
    }
    return MStatus::kUnknownParameter;
}

struct FileTexture {
    static MObject fileTextureName, defaultColor, outColor, outAlpha;
};
MObject FileTexture::fileTextureName, FileTexture::defaultColor, FileTexture::outColor, FileTexture::outAlpha;

MStatus fileInit()
{
    MFnTypedAttribute typed;
    FileTexture::fileTextureName = typed.create("fileTextureName", "ftn", MFnData::kString);
    typed.setUsedAsColor(false);
    FileTexture::defaultColor = colorAttr("defaultColor", "dc", 0.5f, 0.5f, 0.5f);
    FileTexture::outColor = colorAttr("outColor", "oc", 0, 0, 0);
    MFnNumericAttribute num(FileTexture::outColor);
    num.setWritable(false);
    num.setStorable(false);
    FileTexture::outAlpha = num.create("outAlpha", "oa", MFnNumericData::kFloat, 1.0);
    num.setWritable(false);
    num.setStorable(false);
    for (const MObject* a : {&FileTexture::fileTextureName, &FileTexture::defaultColor, &FileTexture::outColor,
                             &FileTexture::outAlpha})
        MPxNode::addAttribute(*a);
    MPxNode::attributeAffects(FileTexture::fileTextureName, FileTexture::outColor);
    MPxNode::attributeAffects(FileTexture::defaultColor, FileTexture::outColor);
    MPxNode::attributeAffects(FileTexture::fileTextureName, FileTexture::outAlpha);
    return MStatus::kSuccess;
}

// No image is read: the texture gives its default colour and an alpha of 1.
MStatus fileCompute(const MPlug& plug, MDataBlock& data)
{
    if (isOrChildOf(plug, FileTexture::outColor)) {
        float3& c = data.inputValue(FileTexture::defaultColor).asFloat3();
        MDataHandle out = data.outputValue(FileTexture::outColor);
        out.set3Float(c[0], c[1], c[2]);
        out.setClean();
        return MStatus::kSuccess;
    }
    if (plug == FileTexture::outAlpha) {
        MDataHandle out = data.outputValue(FileTexture::outAlpha);
        out.set(1.0f);
        out.setClean();
        return MStatus::kSuccess;
    }
    return MStatus::kUnknownParameter;
}

MStatus shadingEngineInit()
{
    MPxNode::addAttribute(colorAttr("surfaceShader", "ss", 0, 0, 0));
    MPxNode::addAttribute(colorAttr("volumeShader", "vs", 0, 0, 0));
    MFnNumericAttribute num;
    MPxNode::addAttribute(num.create("displacementShader", "ds", MFnNumericData::kFloat, 0.0));
    MFnMessageAttribute msg;
    MObject members = msg.create("dagSetMembers", "dsm");
    msg.setArray(true);
    MPxNode::addAttribute(members);
    MPxNode::addAttribute(num.create("memberWireframeColor", "mwc", MFnNumericData::kShort, -1));
    return MStatus::kSuccess;
}

MStatus renderLayerInit()
{
    MFnNumericAttribute num;
    MPxNode::addAttribute(num.create("renderable", "rndr", MFnNumericData::kBoolean, 1.0));
    MPxNode::addAttribute(num.create("identification", "rlid", MFnNumericData::kLong, 0.0));
    return MStatus::kSuccess;
}

MStatus timeInit()
{
    MFnUnitAttribute unit;
    MPxNode::addAttribute(unit.create("outTime", "o", MFnUnitAttribute::kTime, 0.0));
    return MStatus::kSuccess;
}

MStatus transformInit() { return MStatus::kSuccess; }

template <BuiltinNode::ComputeFunction Fn>
void* makeBuiltin()
{
    return new BuiltinNode(Fn);
}
void* makePlain() { return new BuiltinNode(nullptr); }

void addBuiltin(const char* name, unsigned int id, MFn::Type apiType, MInitializeFunction init,
                MCreatorFunction creator, bool dag, bool transform, std::vector<MFn::Type> alsoHas = {})
{
    auto type = std::make_shared<NodeType>();
    type->name = name;
    type->id = MTypeId(id);
    type->builtIn = true;
    type->dag = dag;
    type->transform = transform;
    type->pxType = transform ? MPxNode::kTransformNode : MPxNode::kDependNode;
    type->apiType = apiType;
    type->alsoHas = std::move(alsoHas);
    type->creator = creator;
    type->initialize = init;
    addInheritedAttributes(*type);
    graph().types.push_back(type);
    std::shared_ptr<NodeType> previous = graph().initializing;
    graph().initializing = type;
    init();
    graph().initializing = previous;
}

}  // namespace

namespace mayastandin {

void addInheritedAttributes(NodeType& type)
{
    Shared& s = shared();
    for (const MObject* a : {&s.message, &s.caching, &s.frozen, &s.isHistoricallyInteresting, &s.nodeState,
                             &s.binMembership})
        addAttributeTo(type, attrOf(*a));
    if (!type.dag)
        return;
    for (const MObject* a : {&s.visibility, &s.intermediateObject, &s.templateAttr, &s.instObjGroups})
        addAttributeTo(type, attrOf(*a));
    if (!type.shape)
        return;
    for (const MObject* a : {&s.receiveShadows, &s.castsShadows, &s.motionBlur, &s.primaryVisibility,
                             &s.visibleInReflections, &s.visibleInRefractions, &s.doubleSided, &s.opposite,
                             &s.smoothShading})
        addAttributeTo(type, attrOf(*a));
}

void ensureBuiltIns()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    addBuiltin("transform", 0x5846524d, MFn::kTransform, transformInit, makePlain, true, true);
    addBuiltin("time", 0x54494d45, MFn::kTime, timeInit, makePlain, false, false);
    addBuiltin("renderLayer", 0x524e444c, MFn::kRenderLayer, renderLayerInit, makePlain, false, false);
    addBuiltin("shadingEngine", 0x53484547, MFn::kShadingEngine, shadingEngineInit, makePlain, false, false,
               {MFn::kSet});
    addBuiltin("lambert", 0x524c414d, MFn::kLambert, lambertInit, makeBuiltin<lambertCompute>, false, false,
               {MFn::kReflect});
    addBuiltin("file", 0x52544654, MFn::kFileTexture, fileInit, makeBuiltin<fileCompute>, false, false,
               {MFn::kTexture2d});
    createDefaultNodes();
}

void createDefaultNodes()
{
    if (!findNode("defaultRenderLayer"))
        createNode("renderLayer", "defaultRenderLayer", nullptr, nullptr);
    if (!findNode("time1"))
        createNode("time", "time1", nullptr, nullptr);
}

}  // namespace mayastandin
