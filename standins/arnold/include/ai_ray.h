// Ray types, used as bit masks by "visibility" and "sidedness".
#pragma once

#define AI_RAY_UNDEFINED 0x00
#define AI_RAY_CAMERA 0x01
#define AI_RAY_SHADOW 0x02
#define AI_RAY_REFLECTED 0x04
#define AI_RAY_REFRACTED 0x08
#define AI_RAY_SUBSURFACE 0x10
#define AI_RAY_DIFFUSE 0x20
#define AI_RAY_GLOSSY 0x40
#define AI_RAY_ALL 0xFF
#define AI_RAY_GENERIC AI_RAY_ALL
