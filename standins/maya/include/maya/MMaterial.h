#pragma once
// The material of a shape in the legacy viewport.
//
// Stand-in: a material's answers are scripted per DAG path
// (mayatest::MaterialScript); copies share one record, which also counts the
// evaluate calls for tests.

#include <maya/MStatus.h>

#include <memory>

class M3dView;
class MDagPath;
class MDrawData;

namespace mayastandin { struct MaterialState; }

class MMaterial
{
public:
    MMaterial();
    MMaterial(const MMaterial& other);
    MMaterial& operator=(const MMaterial& other);
    ~MMaterial();

    MStatus evaluateMaterial(M3dView& view, const MDagPath& path);
    bool materialIsTextured() const;
    MStatus evaluateTexture(MDrawData& data);
    MStatus applyTexture(M3dView& view, const MDrawData& data);
    MStatus getHasTransparency(bool& hasTransparency);
    MStatus setMaterial(const MDagPath& path, bool hasTransparency);
    MStatus evaluateDiffuse();
    MStatus evaluateSpecular();
    MStatus evaluateEmission();
    MStatus evaluateShininess();

    static MMaterial defaultMaterial();

    explicit MMaterial(std::shared_ptr<mayastandin::MaterialState> state);
    const std::shared_ptr<mayastandin::MaterialState>& standinState() const { return mState; }

private:
    std::shared_ptr<mayastandin::MaterialState> mState;
};
