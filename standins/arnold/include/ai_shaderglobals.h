// The shading context handed to shader_evaluate.
#pragma once

#include "ai_api.h"
#include "ai_color.h"
#include "ai_matrix.h"
#include "ai_params.h"
#include "ai_types.h"
#include "ai_vector.h"

#define AI_CONTEXT_SURFACE 0
#define AI_CONTEXT_VOLUME 1
#define AI_CONTEXT_BACKGROUND 2
#define AI_CONTEXT_DISPLACEMENT 3

/// The shading context. A scene-only renderer fills few of these: shaders
/// evaluated through the stand-in see what the caller set.
struct AtShaderGlobals
{
   int x, y;
   float sx, sy;
   AtUInt16 si, i, n, Rt;
   float we;
   AtUInt32 transp_index;
   AtPoint Ro;
   AtVector Rd;
   double Rl;
   AtByte tid, Rr, Rr_refl, Rr_refr, Rr_diff, Rr_gloss;
   bool fhemi;
   float time;
   AtUInt32 fi;
   AtNode* Op;
   AtNode* proc;
   AtNode* shader;
   const AtShaderGlobals* psg;
   AtPoint Po, P;
   AtVector dPdx, dPdy;
   AtVector N, Nf, Ng, Ngf, Ns;
   float bu, bv, u, v;
   AtMatrix M, Minv;
   int nlights;
   AtPoint Lp;
   float Ldist;
   AtVector Ld;
   AtColor Li, Liu, Lo;
   AtColor Ci, Vo;
   float area;
   AtVector dPdu, dPdv, dDdx, dDdy, dNdx, dNdy;
   float dudx, dudy, dvdx, dvdy;
   /// The shader's result.
   AtParamValue out;
   AtColor out_opacity;
   bool inclusive_traceset, skip_shadow;
   AtByte sc;
   const char* traceset;
   void* privateinfo;
};

/// A zeroed context (identity matrices, camera ray, surface context).
AI_API AtShaderGlobals* AiShaderGlobals();
AI_API void AiShaderGlobalsDestroy(AtShaderGlobals* sg);
