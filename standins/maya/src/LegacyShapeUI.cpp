// Materials and the shape-UI base of the legacy viewport.
#include <maya/MDagPath.h>
#include <maya/MDrawData.h>
#include <maya/MMaterial.h>
#include <maya/MPxSurfaceShape.h>
#include <maya/MPxSurfaceShapeUI.h>
#include <maya/MFnDependencyNode.h>

#include "LegacyState.h"

#include <algorithm>
#include <map>
#include <vector>

namespace mayastandin {
namespace {

std::map<std::string, mayatest::MaterialScript>& materialScripts()
{
    static auto* scripts = new std::map<std::string, mayatest::MaterialScript>;
    return *scripts;
}

std::vector<MPxSurfaceShapeUI*>& liveShapeUIs()
{
    static auto* uis = new std::vector<MPxSurfaceShapeUI*>;
    return *uis;
}

}  // namespace

mayatest::MaterialScript materialScriptFor(const std::string& fullPathName)
{
    auto it = materialScripts().find(fullPathName);
    return it == materialScripts().end() ? mayatest::MaterialScript() : it->second;
}

}  // namespace mayastandin

namespace mayatest {

void setMaterialScript(const std::string& fullPathName, const MaterialScript& script)
{
    mayastandin::materialScripts()[fullPathName] = script;
}

void clearMaterialScripts() { mayastandin::materialScripts().clear(); }

int evaluateMaterialCount(const MMaterial& material)
{
    return material.standinState() ? material.standinState()->evaluateMaterialCalls : 0;
}

int evaluateTextureCount(const MMaterial& material)
{
    return material.standinState() ? material.standinState()->evaluateTextureCalls : 0;
}

}  // namespace mayatest

MMaterial::MMaterial() : mState(std::make_shared<mayastandin::MaterialState>()) {}
MMaterial::MMaterial(const MMaterial& other) = default;
MMaterial& MMaterial::operator=(const MMaterial& other) = default;
MMaterial::~MMaterial() = default;
MMaterial::MMaterial(std::shared_ptr<mayastandin::MaterialState> state) : mState(std::move(state)) {}

MStatus MMaterial::evaluateMaterial(M3dView& /*view*/, const MDagPath& /*path*/)
{
    ++mState->evaluateMaterialCalls;
    return mState->script.evaluateFails ? MStatus::kFailure : MStatus::kSuccess;
}

bool MMaterial::materialIsTextured() const { return mState->script.textured; }

MStatus MMaterial::evaluateTexture(MDrawData& /*data*/)
{
    ++mState->evaluateTextureCalls;
    return mState->script.evaluateTextureFails ? MStatus::kFailure : MStatus::kSuccess;
}

MStatus MMaterial::applyTexture(M3dView& /*view*/, const MDrawData& /*data*/)
{
    return mState->script.textured ? MStatus::kSuccess : MStatus::kFailure;
}

MStatus MMaterial::getHasTransparency(bool& hasTransparency)
{
    hasTransparency = mState->script.transparent;
    return MStatus::kSuccess;
}

MStatus MMaterial::setMaterial(const MDagPath& path, bool hasTransparency)
{
    mState->path = path.fullPathName().asChar();
    mState->script.transparent = hasTransparency;
    return MStatus::kSuccess;
}

MStatus MMaterial::evaluateDiffuse() { return MStatus::kSuccess; }
MStatus MMaterial::evaluateSpecular() { return MStatus::kSuccess; }
MStatus MMaterial::evaluateEmission() { return MStatus::kSuccess; }
MStatus MMaterial::evaluateShininess() { return MStatus::kSuccess; }

MMaterial MMaterial::defaultMaterial() { return MMaterial(); }

MPxSurfaceShapeUI::MPxSurfaceShapeUI() { mayastandin::liveShapeUIs().push_back(this); }

MPxSurfaceShapeUI::~MPxSurfaceShapeUI()
{
    auto& uis = mayastandin::liveShapeUIs();
    uis.erase(std::remove(uis.begin(), uis.end(), this), uis.end());
}

void MPxSurfaceShapeUI::getDrawRequests(const MDrawInfo& /*info*/, bool /*objectAndActiveOnly*/,
                                        MDrawRequestQueue& /*requests*/)
{
}

void MPxSurfaceShapeUI::draw(const MDrawRequest& /*request*/, M3dView& /*view*/) const {}

bool MPxSurfaceShapeUI::select(MSelectInfo& /*selectInfo*/, MSelectionList& /*selectionList*/,
                               MPointArray& /*worldSpaceSelectPts*/) const
{
    return false;
}

MMaterial MPxSurfaceShapeUI::material(MDagPath& path) const
{
    auto state = std::make_shared<mayastandin::MaterialState>();
    state->path = path.fullPathName().asChar();
    state->script = mayastandin::materialScriptFor(state->path);
    return MMaterial(state);
}

void MPxSurfaceShapeUI::getDrawData(const void* geom, MDrawData& data) { data.mGeometry = const_cast<void*>(geom); }

MPxSurfaceShape* MPxSurfaceShapeUI::surfaceShape() const { return mShape; }

MPxSurfaceShapeUI* MPxSurfaceShapeUI::surfaceShapeUI(const MDagPath& path, MStatus* ReturnStatus)
{
    MStatus status;
    MFnDependencyNode node(path.node(), &status);
    MPxNode* userNode = status ? node.userNode() : nullptr;
    for (MPxSurfaceShapeUI* ui : mayastandin::liveShapeUIs()) {
        if (userNode && ui->mShape == userNode) {
            if (ReturnStatus) *ReturnStatus = MStatus::kSuccess;
            return ui;
        }
    }
    if (ReturnStatus) *ReturnStatus = MStatus::kFailure;
    return nullptr;
}
