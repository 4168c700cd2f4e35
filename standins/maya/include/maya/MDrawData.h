#pragma once
// The geometry a shape UI hands to its draw requests (not owned).

class MPxSurfaceShapeUI;

class MDrawData
{
public:
    MDrawData() = default;
    MDrawData(const MDrawData& other) = default;
    MDrawData& operator=(const MDrawData& other) = default;
    ~MDrawData() = default;

    void* geometry() const { return mGeometry; }

private:
    friend class MPxSurfaceShapeUI;
    void* mGeometry = nullptr;
};
