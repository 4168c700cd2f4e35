#pragma once
// A time value in a unit; arithmetic and comparison work across units.

#include <maya/MStatus.h>

class MTime
{
public:
    enum Unit {
        kInvalid,
        kHours,
        kMinutes,
        kSeconds,
        kMilliseconds,
        kGames,       // 15 frames per second
        kFilm,        // 24
        kPALFrame,    // 25
        kNTSCFrame,   // 30
        kShowScan,    // 48
        kPALField,    // 50
        kNTSCField,   // 60
        k2FPS,
        k3FPS,
        k4FPS,
        k5FPS,
        k6FPS,
        k8FPS,
        k10FPS,
        k12FPS,
        k16FPS,
        k20FPS,
        k40FPS,
        k75FPS,
        k80FPS,
        k100FPS,
        k120FPS,
        k125FPS,
        k150FPS,
        k200FPS,
        k240FPS,
        k250FPS,
        k300FPS,
        k375FPS,
        k400FPS,
        k500FPS,
        k600FPS,
        k750FPS,
        k1200FPS,
        k1500FPS,
        k2000FPS,
        k3000FPS,
        k6000FPS,
        k23_976FPS,
        k29_97FPS,
        k29_97DF,
        k47_952FPS,
        k59_94FPS,
        k44100FPS,
        k48000FPS,
        k90FPS,
        kUserDef,
        kLast
    };

    MTime();
    MTime(double value, Unit unit = uiUnit());
    MTime(const MTime& other);
    ~MTime();
    MTime& operator=(const MTime& other);

    Unit unit() const;
    double value() const;
    // Changes the unit; the value is converted so that the time stays the same.
    MStatus setUnit(Unit newUnit);
    MStatus setValue(double newValue);
    double as(Unit otherUnit) const;
    double asUnits(Unit otherUnit) const;

    // Arithmetic results carry the left operand's unit.
    MTime operator+(const MTime& right) const;
    MTime operator+(double right) const;
    MTime& operator+=(const MTime& right);
    MTime& operator+=(double right);
    MTime operator-(const MTime& right) const;
    MTime operator-(double right) const;
    MTime& operator-=(const MTime& right);
    MTime& operator-=(double right);
    MTime operator*(double right) const;
    MTime& operator*=(double right);
    MTime operator/(double right) const;
    MTime& operator/=(double right);
    MTime operator-() const;

    bool operator==(const MTime& other) const;
    bool operator!=(const MTime& other) const;
    bool operator<(const MTime& other) const;
    bool operator>(const MTime& other) const;
    bool operator<=(const MTime& other) const;
    bool operator>=(const MTime& other) const;

    // The unit of Maya's user interface (the stand-in starts with kFilm).
    static Unit uiUnit();
    static MStatus setUIUnit(Unit newUnit);
    static double ticksPerSecond();

private:
    double mValue;
    Unit mUnit;
};
