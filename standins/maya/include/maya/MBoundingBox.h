#pragma once
// An axis-aligned box. A new box is empty: its first expansion makes it the
// point (or box) given; an empty box has no size, and its corners and centre
// read as the origin.

#include <maya/MMatrix.h>
#include <maya/MPoint.h>

class MBoundingBox
{
public:
    MBoundingBox();
    MBoundingBox(const MBoundingBox& other);
    // The box spanned by the two corners, in any order.
    MBoundingBox(const MPoint& corner1, const MPoint& corner2);
    ~MBoundingBox();
    MBoundingBox& operator=(const MBoundingBox& other);

    void clear();
    void transformUsing(const MMatrix& matrix);
    void expand(const MPoint& point);
    void expand(const MBoundingBox& box);
    bool contains(const MPoint& point) const;
    bool intersects(const MBoundingBox& box, double tolerance = 0.0) const;
    double width() const;
    double height() const;
    double depth() const;
    MPoint center() const;
    MPoint min() const;
    MPoint max() const;

    // The stand-in's own question: nothing was added yet.
    bool isEmpty() const { return mEmpty; }

private:
    MPoint mMin;
    MPoint mMax;
    bool mEmpty;
};
