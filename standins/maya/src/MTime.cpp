// Times, evaluation contexts and the scene's current time.
#include <maya/MAnimControl.h>
#include <maya/MDGContext.h>
#include <maya/MTime.h>

#include "StandinState.h"
#include "StandinRecorder.h"

#include <cmath>

namespace {

// Units per second.
double unitsPerSecond(MTime::Unit unit)
{
    switch (unit) {
    case MTime::kHours: return 1.0 / 3600.0;
    case MTime::kMinutes: return 1.0 / 60.0;
    case MTime::kSeconds: return 1.0;
    case MTime::kMilliseconds: return 1000.0;
    case MTime::kGames: return 15.0;
    case MTime::kFilm: return 24.0;
    case MTime::kPALFrame: return 25.0;
    case MTime::kNTSCFrame: return 30.0;
    case MTime::kShowScan: return 48.0;
    case MTime::kPALField: return 50.0;
    case MTime::kNTSCField: return 60.0;
    case MTime::k2FPS: return 2.0;
    case MTime::k3FPS: return 3.0;
    case MTime::k4FPS: return 4.0;
    case MTime::k5FPS: return 5.0;
    case MTime::k6FPS: return 6.0;
    case MTime::k8FPS: return 8.0;
    case MTime::k10FPS: return 10.0;
    case MTime::k12FPS: return 12.0;
    case MTime::k16FPS: return 16.0;
    case MTime::k20FPS: return 20.0;
    case MTime::k40FPS: return 40.0;
    case MTime::k75FPS: return 75.0;
    case MTime::k80FPS: return 80.0;
    case MTime::k100FPS: return 100.0;
    case MTime::k120FPS: return 120.0;
    case MTime::k125FPS: return 125.0;
    case MTime::k150FPS: return 150.0;
    case MTime::k200FPS: return 200.0;
    case MTime::k240FPS: return 240.0;
    case MTime::k250FPS: return 250.0;
    case MTime::k300FPS: return 300.0;
    case MTime::k375FPS: return 375.0;
    case MTime::k400FPS: return 400.0;
    case MTime::k500FPS: return 500.0;
    case MTime::k600FPS: return 600.0;
    case MTime::k750FPS: return 750.0;
    case MTime::k1200FPS: return 1200.0;
    case MTime::k1500FPS: return 1500.0;
    case MTime::k2000FPS: return 2000.0;
    case MTime::k3000FPS: return 3000.0;
    case MTime::k6000FPS: return 6000.0;
    case MTime::k23_976FPS: return 24000.0 / 1001.0;
    case MTime::k29_97FPS: return 30000.0 / 1001.0;
    case MTime::k29_97DF: return 30000.0 / 1001.0;
    case MTime::k47_952FPS: return 48000.0 / 1001.0;
    case MTime::k59_94FPS: return 60000.0 / 1001.0;
    case MTime::k44100FPS: return 44100.0;
    case MTime::k48000FPS: return 48000.0;
    case MTime::k90FPS: return 90.0;
    default: return 24.0;   // kInvalid, kUserDef, kLast: the film rate
    }
}

double toSeconds(double value, MTime::Unit unit) { return value / unitsPerSecond(unit); }
double fromSeconds(double seconds, MTime::Unit unit) { return seconds * unitsPerSecond(unit); }

}  // namespace

MTime::MTime() : mValue(0.0), mUnit(uiUnit()) {}
MTime::MTime(double value, Unit unit) : mValue(value), mUnit(unit) {}
MTime::MTime(const MTime& other) = default;
MTime::~MTime() = default;
MTime& MTime::operator=(const MTime& other) = default;

MTime::Unit MTime::unit() const { return mUnit; }
double MTime::value() const { return mValue; }
MStatus MTime::setUnit(Unit newUnit)
{
    if (newUnit == kInvalid || newUnit >= kLast)
        return MStatus::kInvalidParameter;
    mValue = as(newUnit);
    mUnit = newUnit;
    return MStatus::kSuccess;
}
MStatus MTime::setValue(double newValue) { mValue = newValue; return MStatus::kSuccess; }
double MTime::as(Unit otherUnit) const
{
    if (otherUnit == mUnit)
        return mValue;
    return fromSeconds(toSeconds(mValue, mUnit), otherUnit);
}
double MTime::asUnits(Unit otherUnit) const { return as(otherUnit); }

MTime MTime::operator+(const MTime& right) const { return MTime(mValue + right.as(mUnit), mUnit); }
MTime MTime::operator+(double right) const { return MTime(mValue + right, mUnit); }
MTime& MTime::operator+=(const MTime& right) { mValue += right.as(mUnit); return *this; }
MTime& MTime::operator+=(double right) { mValue += right; return *this; }
MTime MTime::operator-(const MTime& right) const { return MTime(mValue - right.as(mUnit), mUnit); }
MTime MTime::operator-(double right) const { return MTime(mValue - right, mUnit); }
MTime& MTime::operator-=(const MTime& right) { mValue -= right.as(mUnit); return *this; }
MTime& MTime::operator-=(double right) { mValue -= right; return *this; }
MTime MTime::operator*(double right) const { return MTime(mValue * right, mUnit); }
MTime& MTime::operator*=(double right) { mValue *= right; return *this; }
MTime MTime::operator/(double right) const { return MTime(mValue / right, mUnit); }
MTime& MTime::operator/=(double right) { mValue /= right; return *this; }
MTime MTime::operator-() const { return MTime(-mValue, mUnit); }

// Times compare on Maya's tick grid (6000 per second), as Maya stores them.
namespace {
long long ticks(const MTime& t) { return (long long)std::llround(t.as(MTime::kSeconds) * 6000.0 * 1000.0); }
}
bool MTime::operator==(const MTime& other) const { return ticks(*this) == ticks(other); }
bool MTime::operator!=(const MTime& other) const { return !(*this == other); }
bool MTime::operator<(const MTime& other) const { return ticks(*this) < ticks(other); }
bool MTime::operator>(const MTime& other) const { return ticks(*this) > ticks(other); }
bool MTime::operator<=(const MTime& other) const { return ticks(*this) <= ticks(other); }
bool MTime::operator>=(const MTime& other) const { return ticks(*this) >= ticks(other); }

MTime::Unit MTime::uiUnit() { return mayastandin::state().uiUnit; }
MStatus MTime::setUIUnit(Unit newUnit)
{
    if (newUnit == kInvalid || newUnit >= kLast)
        return MStatus::kInvalidParameter;
    mayastandin::state().uiUnit = newUnit;
    return MStatus::kSuccess;
}
double MTime::ticksPerSecond() { return 6000.0; }

// MDGContext
MDGContext MDGContext::fsNormal;
MDGContext::MDGContext() : mNormal(true), mTime(0.0, MTime::kSeconds) {}
MDGContext::MDGContext(const MTime& when) : mNormal(false), mTime(when) {}
MDGContext::MDGContext(const MDGContext& other) = default;
MDGContext::~MDGContext() = default;
MDGContext& MDGContext::operator=(const MDGContext& other) = default;
bool MDGContext::isNormal(MStatus* ReturnStatus) const
{
    if (ReturnStatus)
        *ReturnStatus = MStatus::kSuccess;
    return mNormal;
}
MStatus MDGContext::getTime(MTime& outTime) const
{
    outTime = mNormal ? MAnimControl::currentTime() : mTime;
    return MStatus::kSuccess;
}
