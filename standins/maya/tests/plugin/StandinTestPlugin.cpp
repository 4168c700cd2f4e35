// A minimal plug-in for the stand-in's loading test: one node, one command.
#include <maya/MFnNumericAttribute.h>
#include <maya/MFnPlugin.h>
#include <maya/MGlobal.h>
#include <maya/MPxCommand.h>
#include <maya/MPxNode.h>

namespace {

class CounterNode : public MPxNode
{
public:
    static MObject aValue;
    static void* creator() { return new CounterNode; }
    static MStatus initialize()
    {
        MFnNumericAttribute num;
        aValue = num.create("value", "val", MFnNumericData::kInt, 3.0);
        return addAttribute(aValue);
    }
};
MObject CounterNode::aValue;

class Hello : public MPxCommand
{
public:
    static void* creator() { return new Hello; }
    MStatus doIt(const MArgList&) override
    {
        setResult("hello");
        return MStatus::kSuccess;
    }
};

}  // namespace

PLUGIN_EXPORT MStatus initializePlugin(MObject obj)
{
    MFnPlugin plugin(obj, "Tests", "1.0", "2017");
    MStatus status = plugin.registerNode("counter", MTypeId(0x7f300), CounterNode::creator, CounterNode::initialize);
    if (!status) {
        status.perror("registerNode");
        return status;
    }
    status = plugin.registerCommand("hello", Hello::creator);
    if (!status) {
        status.perror("registerCommand");
        return status;
    }
    return MGlobal::executePythonCommandOnIdle("print('loaded')");
}

PLUGIN_EXPORT MStatus uninitializePlugin(MObject obj)
{
    MFnPlugin plugin(obj);
    MStatus status = plugin.deregisterNode(MTypeId(0x7f300));
    if (!status) {
        status.perror("deregisterNode");
        return status;
    }
    return plugin.deregisterCommand("hello");
}
