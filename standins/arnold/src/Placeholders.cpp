// Placeholder bodies.
#include <ai.h>
#include <ai_standin_testing.h>

// Gives the functions of the rendering interface bodies that do no work: arguments are not read,
// nothing is stored, and memory behind output pointers stays as the caller left it. Functions with
// a result return the empty value of its type, such as null, 0, false or an empty vector. No call
// affects a later one, so order and pairing of calls make no difference. The two matrix constants
// near the end are the only data defined here.
AI_API AtArray* AiArray(AtUInt32 nelements, AtByte nkeys, AtByte type, ...) { return {}; }
// Null whatever the size or type, so the result must be tested before its fields are touched.
AI_API AtArray* AiArrayAllocate(AtUInt32 nelements, AtByte nkeys, AtByte type) { return {}; }
// Releases nothing; the array and its contents remain as they were, and null is accepted.
AI_API void AiArrayDestroy(AtArray* array) {}
// The source data is not read, so it stays entirely with the caller.
AI_API AtArray* AiArrayConvert(AtUInt32 nelements, AtByte nkeys, AtByte type, const void* data) { return {}; }
// Returns null and not the array passed in. Keep the old pointer, because assigning the result
// over it would lose the array.
AI_API AtArray* AiArrayModify(AtArray* array, AtUInt32 nelements, AtByte nkeys, AtByte type) { return {}; }
AI_API AtArray* AiArrayCopy(const AtArray* array) { return {}; }
// False means that no key was written; the data pointer is not followed.
AI_API bool AiArraySetKey(AtArray* array, AtByte key, const void* data) { return {}; }
// The same empty point for each time and index. The array is not looked into, so there is no
// bounds check and null is accepted.
AI_API AtPoint AiArrayInterpolatePnt(const AtArray* array, float time, AtUInt32 idx) { return {}; }
AI_API AtVector AiArrayInterpolateVec(const AtArray* array, float time, AtUInt32 idx) { return {}; }
AI_API AtRGB AiArrayInterpolateRGB(const AtArray* array, float time, AtUInt32 idx) { return {}; }
AI_API AtRGBA AiArrayInterpolateRGBA(const AtArray* array, float time, AtUInt32 idx) { return {}; }
AI_API float AiArrayInterpolateFlt(const AtArray* array, float time, AtUInt32 idx) { return {}; }
// The matrix comes back through result, which is not written; fill it before the call if it is
// read afterwards.
AI_API void AiArrayInterpolateMtx(const AtArray* array, float time, AtUInt32 idx, AtMatrix result) {}
// In this group of setters, file and line describe the calling place and are not used. The array
// is unchanged and false is returned for each index.
AI_API bool AiArraySetBoolFunc(AtArray* a, AtUInt32 i, bool val, const char* file, int line) { return {}; }
AI_API bool AiArraySetByteFunc(AtArray* a, AtUInt32 i, AtByte val, const char* file, int line) { return {}; }
AI_API bool AiArraySetIntFunc(AtArray* a, AtUInt32 i, int val, const char* file, int line) { return {}; }
AI_API bool AiArraySetUIntFunc(AtArray* a, AtUInt32 i, AtUInt32 val, const char* file, int line) { return {}; }
AI_API bool AiArraySetFltFunc(AtArray* a, AtUInt32 i, float val, const char* file, int line) { return {}; }
AI_API bool AiArraySetRGBFunc(AtArray* a, AtUInt32 i, AtRGB val, const char* file, int line) { return {}; }
AI_API bool AiArraySetRGBAFunc(AtArray* a, AtUInt32 i, AtRGBA val, const char* file, int line) { return {}; }
AI_API bool AiArraySetPntFunc(AtArray* a, AtUInt32 i, AtPoint val, const char* file, int line) { return {}; }
AI_API bool AiArraySetPnt2Func(AtArray* a, AtUInt32 i, AtPoint2 val, const char* file, int line) { return {}; }
AI_API bool AiArraySetVecFunc(AtArray* a, AtUInt32 i, AtVector val, const char* file, int line) { return {}; }
// The matrix is passed as a pointer to the caller's own numbers, and these are not altered even
// though the parameter is not const.
AI_API bool AiArraySetMtxFunc(AtArray* a, AtUInt32 i, AtMatrix val, const char* file, int line) { return {}; }
// The text pointer is not kept, so the caller's string may be released right after the call.
AI_API bool AiArraySetStrFunc(AtArray* a, AtUInt32 i, const char* val, const char* file, int line) { return {}; }
AI_API bool AiArraySetPtrFunc(AtArray* a, AtUInt32 i, void* val, const char* file, int line) { return {}; }
// Does not take over the inner array; whoever created it still has to manage it.
AI_API bool AiArraySetArrayFunc(AtArray* a, AtUInt32 i, AtArray* val, const char* file, int line) { return {}; }
// Returns false for each index, the same as a stored false, so the result says nothing about
// whether the element exists.
AI_API bool AiArrayGetBoolFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtByte AiArrayGetByteFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API int AiArrayGetIntFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtUInt32 AiArrayGetUIntFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API float AiArrayGetFltFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtRGB AiArrayGetRGBFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtRGBA AiArrayGetRGBAFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtPoint AiArrayGetPntFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtPoint2 AiArrayGetPnt2Func(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API AtVector AiArrayGetVecFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
// Unlike the getters around it this one has no return value, and out keeps its earlier contents.
AI_API void AiArrayGetMtxFunc(const AtArray* a, AtUInt32 i, AtMatrix out, const char* file, int line) {}
// The result is null and not an empty string, so check it before building a std::string or
// comparing characters.
AI_API const char* AiArrayGetStrFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
AI_API void* AiArrayGetPtrFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return nullptr; }
AI_API AtArray* AiArrayGetArrayFunc(const AtArray* a, AtUInt32 i, const char* file, int line) { return {}; }
// Leaves the lock object untouched; the functions below do not look at it either.
AI_API void AiCritSecInit(AtCritSec* cs) {}
AI_API void AiCritSecInitRecursive(AtCritSec* cs) {}
AI_API void AiCritSecClose(AtCritSec* cs) {}
// Returns at once without taking a lock, so it cannot block or deadlock, and it does not keep two
// threads apart.
AI_API void AiCritSecEnter(AtCritSec* cs) {}
AI_API void AiCritSecLeave(AtCritSec* cs) {}
// Returns 0 without opening the file, so the nodes known to the caller do not change.
AI_API int AiASSLoad(const char* filename, int mask) { return {}; }
// No file is created or overwritten; the flags have no effect on the 0 returned.
AI_API int AiASSWrite(const char* filename, int mask, bool open_procs, bool binary) { return {}; }
// Each name gives 0, unknown ones and null included. As 0 is also the index of an enum's first
// value, the result cannot be used to detect a wrong name.
AI_API int AiEnumGetValue(AtEnum enum_type, const char* name) { return {}; }
// Null for each index, including those inside the enum's range; AiNodeGetStr shows the usual way
// to turn such a null into an empty string.
AI_API const char* AiEnumGetString(AtEnum enum_type, int index) { return {}; }
// Does not write the matrix, so a local variable passed here without an initial value still has
// none afterwards. The same holds for the builders below.
AI_API void AiM4Identity(AtMatrix out) {}
AI_API void AiM4Translation(AtMatrix out, const AtVector* t) {}
AI_API void AiM4Scaling(AtMatrix out, const AtVector* s) {}
AI_API void AiM4RotationX(AtMatrix out, float degrees) {}
AI_API void AiM4RotationY(AtMatrix out, float degrees) {}
AI_API void AiM4RotationZ(AtMatrix out, float degrees) {}
// As neither input is read nor out written, out may be the same matrix as a or b.
AI_API void AiM4Mult(AtMatrix out, const AtMatrix a, const AtMatrix b) {}
AI_API void AiM4Copy(AtMatrix dest, const AtMatrix src) {}
// Mind the argument order: here and in AiM4Invert the source comes first, while AiM4Mult and
// AiM4Copy take the destination first.
AI_API void AiM4Transpose(const AtMatrix in, AtMatrix out) {}
AI_API void AiM4Invert(const AtMatrix in, AtMatrix out) {}
// Gives 0 for each matrix, so do not divide by it without a test.
AI_API float AiM4Determinant(const AtMatrix m) { return {}; }
// False even for AI_M4_IDENTITY, since the elements are not compared.
AI_API bool AiM4IsIdentity(const AtMatrix m) { return {}; }
// A fixed false, not derived from AiM4Determinant, which returns 0.
AI_API bool AiM4IsSingular(const AtMatrix m) { return {}; }
AI_API void AiM4Lerp(AtMatrix out, float t, const AtMatrix a, const AtMatrix b) {}
// The transformed point is not stored in out; in this family the matrix stands between the output
// and the input.
AI_API void AiM4PointByMatrixMult(AtPoint* out, const AtMatrix m, const AtPoint* in) {}
AI_API void AiM4HPointByMatrixMult(AtHPoint* out, const AtMatrix m, const AtHPoint* in) {}
AI_API void AiM4VectorByMatrixMult(AtVector* out, const AtMatrix m, const AtVector* in) {}
AI_API void AiM4VectorByMatrixTMult(AtVector* out, const AtMatrix m, const AtVector* in) {}
// Records nothing in the store, so a later read of the same name still reports that it is absent.
AI_API void AiMetaDataSetBool(AtMetaDataStore* mds, const char* param, const char* name, bool value) {}
AI_API void AiMetaDataSetInt(AtMetaDataStore* mds, const char* param, const char* name, int value) {}
AI_API void AiMetaDataSetFlt(AtMetaDataStore* mds, const char* param, const char* name, float value) {}
AI_API void AiMetaDataSetPnt(AtMetaDataStore* mds, const char* param, const char* name, AtPoint value) {}
AI_API void AiMetaDataSetVec(AtMetaDataStore* mds, const char* param, const char* name, AtVector value) {}
AI_API void AiMetaDataSetPnt2(AtMetaDataStore* mds, const char* param, const char* name, AtPoint2 value) {}
AI_API void AiMetaDataSetRGB(AtMetaDataStore* mds, const char* param, const char* name, AtColor value) {}
AI_API void AiMetaDataSetStr(AtMetaDataStore* mds, const char* param, const char* name, const char* value) {}
// False tells the caller that value was not written. A default placed in the variable before the
// call therefore survives, which holds for each typed reader in this group.
AI_API bool AiMetaDataGetBool(const AtNodeEntry* entry, const char* param, const char* name, bool* value) { return {}; }
AI_API bool AiMetaDataGetInt(const AtNodeEntry* entry, const char* param, const char* name, int* value) { return {}; }
AI_API bool AiMetaDataGetFlt(const AtNodeEntry* entry, const char* param, const char* name, float* value) { return {}; }
AI_API bool AiMetaDataGetPnt(const AtNodeEntry* entry, const char* param, const char* name, AtPoint* value) { return {}; }
AI_API bool AiMetaDataGetVec(const AtNodeEntry* entry, const char* param, const char* name, AtVector* value) { return {}; }
AI_API bool AiMetaDataGetPnt2(const AtNodeEntry* entry, const char* param, const char* name, AtPoint2* value) { return {}; }
AI_API bool AiMetaDataGetRGB(const AtNodeEntry* entry, const char* param, const char* name, AtColor* value) { return {}; }
// The caller's text pointer keeps its earlier value, so initialise it before the call.
AI_API bool AiMetaDataGetStr(const AtNodeEntry* entry, const char* param, const char* name, const char** value) { return {}; }
AI_API bool AiMetaDataLoadFile(const char* filename) { return {}; }
AI_API void AiMetaDataIteratorDestroy(AtMetaDataIterator* iter) {}
// Null marks the end, and it comes on the first call.
AI_API const AtMetaDataEntry* AiMetaDataIteratorGetNext(AtMetaDataIterator* iter) { return {}; }
// Returns false even for a null iterator, so a loop must also stop when AiMetaDataIteratorGetNext
// returns null.
AI_API bool AiMetaDataIteratorFinished(const AtMetaDataIterator* iter) { return {}; }
AI_API void AiMsgSetLogFileName(const char* filename) {}
AI_API void AiMsgSetLogFileFlags(int flags) {}
AI_API void AiMsgSetConsoleFlags(int flags) {}
AI_API void AiMsgSetMaxWarnings(int max_warnings) {}
// The callback is not stored, so it is not called by the message functions below.
AI_API void AiMsgSetCallback(AtMsgCallBack func) {}
AI_API void AiMsgResetCallback() {}
// The format is not parsed and the extra arguments are not fetched, so nothing is printed for any
// of the message levels.
AI_API void AiMsgInfo(const char* format, ...) {}
AI_API void AiMsgDebug(const char* format, ...) {}
AI_API void AiMsgWarning(const char* format, ...) {}
AI_API void AiMsgError(const char* format, ...) {}
// Returns to the caller like the other levels; it does not end the program, so the code after the
// call runs.
AI_API void AiMsgFatal(const char* format, ...) {}
AI_API void AiMsgTab(int tabinc) {}
// Memory use is reported as 0, and so is the elapsed time below; the difference between two
// readings is 0 too.
AI_API AtUInt64 AiMsgUtilGetUsedMemory() { return {}; }
AI_API AtUInt32 AiMsgUtilGetElapsedTime() { return {}; }
// Null for each name, also after AiNodeEntryInstall has been called with it.
AI_API const AtNodeEntry* AiNodeEntryLookUp(const char* name) { return {}; }
AI_API const char* AiNodeEntryGetName(const AtNodeEntry* nentry) { return {}; }
AI_API int AiNodeEntryGetType(const AtNodeEntry* nentry) { return {}; }
AI_API const char* AiNodeEntryGetTypeName(const AtNodeEntry* nentry) { return {}; }
AI_API int AiNodeEntryGetOutputType(const AtNodeEntry* nentry) { return {}; }
AI_API const char* AiNodeEntryGetFilename(const AtNodeEntry* nentry) { return {}; }
AI_API const char* AiNodeEntryGetVersion(const AtNodeEntry* nentry) { return {}; }
AI_API int AiNodeEntryGetCount(const AtNodeEntry* nentry) { return {}; }
// With a count of 0, a loop over parameter indices does not run, which fits the null that
// AiNodeEntryGetParameter returns for each index.
AI_API int AiNodeEntryGetNumParams(const AtNodeEntry* nentry) { return {}; }
AI_API const AtParamEntry* AiNodeEntryGetParameter(const AtNodeEntry* nentry, int i) { return {}; }
AI_API const AtParamEntry* AiNodeEntryLookUpParameter(const AtNodeEntry* nentry, const char* param) { return {}; }
// There is no iterator object to release; passing this null to AiParamIteratorDestroy is harmless.
AI_API AtParamIterator* AiNodeEntryGetParamIterator(const AtNodeEntry* nentry) { return {}; }
AI_API AtMetaDataIterator* AiNodeEntryGetMetaDataIterator(const AtNodeEntry* nentry, const char* param) { return {}; }
// Neither registers the type nor calls anything in methods, so the plug-in's own parameter code
// does not run from here.
AI_API void AiNodeEntryInstall(int type, AtByte output_type, const char* name, const char* filename, const AtNodeMethods* methods, const char* version) {}
AI_API void AiNodeEntryUninstall(const char* name) {}
AI_API void AiParamIteratorDestroy(AtParamIterator* iter) {}
AI_API const AtParamEntry* AiParamIteratorGetNext(AtParamIterator* iter) { return {}; }
// As with metadata, the end of the walk is shown by the null from AiParamIteratorGetNext and not
// by this result.
AI_API bool AiParamIteratorFinished(const AtParamIterator* iter) { return {}; }
AI_API void AiNodeEntryIteratorDestroy(AtNodeEntryIterator* iter) {}
AI_API AtNodeEntry* AiNodeEntryIteratorGetNext(AtNodeEntryIterator* iter) { return {}; }
// False in each case, so loops over node types need the null test as well.
AI_API bool AiNodeEntryIteratorFinished(const AtNodeEntryIterator* iter) { return {}; }
// Creates nothing and returns null. That null may be handed to the other node functions here,
// because none of them follows the pointer.
AI_API AtNode* AiNode(const char* nentry_name) { return {}; }
AI_API AtNode* AiNodeLookUpByName(const char* name) { return {}; }
AI_API void AiNodeReset(AtNode* node) {}
AI_API void AiNodeResetParameter(AtNode* node, const char* param) {}
// Null and not the source node, which is left unchanged.
AI_API AtNode* AiNodeClone(const AtNode* node) { return {}; }
// False says that nothing was destroyed; the pointer is neither freed nor altered.
AI_API bool AiNodeDestroy(AtNode* node) { return {}; }
AI_API bool AiNodeIs(const AtNode* node, const char* str) { return {}; }
AI_API const char* AiNodeGetName(const AtNode* node) { return {}; }
AI_API const AtNodeEntry* AiNodeGetNodeEntry(const AtNode* node) { return {}; }
// Null, so code that indexes the parameter block by position must test the pointer first.
AI_API AtParamValue* AiNodeGetParams(const AtNode* node) { return {}; }
AI_API void* AiNodeGetLocalData(const AtNode* node) { return nullptr; }
// The pointer is not remembered: AiNodeGetLocalData still returns null, and the caller has to keep
// track of the data to free it.
AI_API void AiNodeSetLocalData(AtNode* node, void* data) {}
AI_API void AiNodeSetDisabled(AtNode* node, bool disabled) {}
// False also after AiNodeSetDisabled was called with true.
AI_API bool AiNodeIsDisabled(const AtNode* node) { return {}; }
AI_API AtNode* AiNodeGetParent(const AtNode* node) { return {}; }
AI_API void AiNodeSetAttributes(AtNode* node, const char* attributes) {}
// Returns false without reading the declaration, so good and bad texts give the same answer and no
// user parameter appears.
AI_API bool AiNodeDeclare(AtNode* node, const char* param, const char* declaration) { return {}; }
AI_API const AtUserParamEntry* AiNodeLookUpUserParameter(const AtNode* node, const char* param) { return {}; }
AI_API AtUserParamIterator* AiNodeGetUserParamIterator(const AtNode* node) { return {}; }
// This setter and those that follow drop the value without a message, and the matching getters do
// not return it.
AI_API void AiNodeSetByte(AtNode* node, const char* param, AtByte val) {}
AI_API void AiNodeSetInt(AtNode* node, const char* param, int val) {}
AI_API void AiNodeSetUInt(AtNode* node, const char* param, unsigned int val) {}
AI_API void AiNodeSetBool(AtNode* node, const char* param, bool val) {}
AI_API void AiNodeSetFlt(AtNode* node, const char* param, float val) {}
AI_API void AiNodeSetRGB(AtNode* node, const char* param, float r, float g, float b) {}
AI_API void AiNodeSetRGBA(AtNode* node, const char* param, float r, float g, float b, float a) {}
AI_API void AiNodeSetVec(AtNode* node, const char* param, float x, float y, float z) {}
AI_API void AiNodeSetPnt(AtNode* node, const char* param, float x, float y, float z) {}
AI_API void AiNodeSetPnt2(AtNode* node, const char* param, float x, float y) {}
AI_API void AiNodeSetStr(AtNode* node, const char* param, const char* str) {}
AI_API void AiNodeSetPtr(AtNode* node, const char* param, void* ptr) {}
// The array is neither stored nor freed, so the caller still holds it after the call.
AI_API void AiNodeSetArray(AtNode* node, const char* param, AtArray* array) {}
AI_API void AiNodeSetMatrix(AtNode* node, const char* param, AtMatrix matrix) {}
// The scalar getters give the empty value of their type and no warning, whether or not the
// parameter exists.
AI_API AtByte AiNodeGetByte(const AtNode* node, const char* param) { return {}; }
AI_API int AiNodeGetInt(const AtNode* node, const char* param) { return {}; }
AI_API unsigned int AiNodeGetUInt(const AtNode* node, const char* param) { return {}; }
AI_API bool AiNodeGetBool(const AtNode* node, const char* param) { return {}; }
AI_API float AiNodeGetFlt(const AtNode* node, const char* param) { return {}; }
AI_API AtRGB AiNodeGetRGB(const AtNode* node, const char* param) { return {}; }
AI_API AtRGBA AiNodeGetRGBA(const AtNode* node, const char* param) { return {}; }
AI_API AtVector AiNodeGetVec(const AtNode* node, const char* param) { return {}; }
AI_API AtPoint AiNodeGetPnt(const AtNode* node, const char* param) { return {}; }
AI_API AtPoint2 AiNodeGetPnt2(const AtNode* node, const char* param) { return {}; }
// Null rather than an empty string, so test the result before using it as text.
AI_API const char* AiNodeGetStr(const AtNode* node, const char* param) { return {}; }
AI_API void* AiNodeGetPtr(const AtNode* node, const char* param) { return nullptr; }
AI_API AtArray* AiNodeGetArray(const AtNode* node, const char* param) { return {}; }
// The matrix is not set to the identity or to anything else; its earlier contents remain.
AI_API void AiNodeGetMatrix(const AtNode* node, const char* param, AtMatrix matrix) {}
// False reports that no link was made; AiNodeIsLinked and AiNodeGetLink answer accordingly.
AI_API bool AiNodeLink(AtNode* src, const char* input, AtNode* target) { return {}; }
AI_API bool AiNodeLinkOutput(AtNode* src, const char* output, AtNode* target, const char* input) { return {}; }
AI_API bool AiNodeUnlink(AtNode* node, const char* input) { return {}; }
AI_API bool AiNodeIsLinked(const AtNode* node, const char* input) { return {}; }
// Returns null and leaves comp unwritten, so read the component only when a node came back.
AI_API AtNode* AiNodeGetLink(const AtNode* node, const char* input, int* comp) { return {}; }
AI_API const char* AiParamGetName(const AtParamEntry* pentry) { return {}; }
AI_API int AiParamGetType(const AtParamEntry* pentry) { return {}; }
// Null, so test it before reading a member of the default value.
AI_API const AtParamValue* AiParamGetDefault(const AtParamEntry* pentry) { return {}; }
AI_API AtEnum AiParamGetEnum(const AtParamEntry* pentry) { return {}; }
// Null for each type code. Text output has to replace it first, as TypeWord does with "UNKNOWN".
AI_API const char* AiParamGetTypeName(AtByte type) { return {}; }
// A size of 0 makes a byte count computed from it 0 as well.
AI_API int AiParamGetTypeSize(AtByte type) { return {}; }
// The list is not followed, so the node entry behind it gains no parameter. This applies to each
// of the declaring functions in this group.
AI_API void AiNodeParamByte(AtList* params, int varoffset, const char* pname, AtByte pdefault) {}
AI_API void AiNodeParamInt(AtList* params, int varoffset, const char* pname, int pdefault) {}
AI_API void AiNodeParamUInt(AtList* params, int varoffset, const char* pname, unsigned int pdefault) {}
AI_API void AiNodeParamBool(AtList* params, int varoffset, const char* pname, bool pdefault) {}
AI_API void AiNodeParamFlt(AtList* params, int varoffset, const char* pname, float pdefault) {}
AI_API void AiNodeParamRGB(AtList* params, int varoffset, const char* pname, float r, float g, float b) {}
AI_API void AiNodeParamRGBA(AtList* params, int varoffset, const char* pname, float r, float g, float b, float a) {}
AI_API void AiNodeParamVec(AtList* params, int varoffset, const char* pname, float x, float y, float z) {}
AI_API void AiNodeParamPnt(AtList* params, int varoffset, const char* pname, float x, float y, float z) {}
AI_API void AiNodeParamPnt2(AtList* params, int varoffset, const char* pname, float x, float y) {}
AI_API void AiNodeParamStr(AtList* params, int varoffset, const char* pname, const char* pdefault) {}
AI_API void AiNodeParamPtr(AtList* params, int varoffset, const char* pname, void* pdefault) {}
AI_API void AiNodeParamNode(AtList* params, int varoffset, const char* pname, AtNode* pdefault) {}
// The default array is not taken over and stays with the caller.
AI_API void AiNodeParamArray(AtList* params, int varoffset, const char* pname, AtArray* pdefault) {}
AI_API void AiNodeParamMtx(AtList* params, int varoffset, const char* pname, AtMatrix matrix) {}
// The default index is not checked against the names in enum_type.
AI_API void AiNodeParamEnum(AtList* params, int varoffset, const char* pname, int pdefault, AtEnum enum_type) {}
AI_API void AiLoadPlugins(const char* directory) {}
AI_API void AiLoadPlugin(const char* path) {}
AI_API void* AiProceduralGetPluginData(const AtNode* node) { return nullptr; }
// Sets nothing up, so repeating it or leaving out AiEnd has no effect.
AI_API void AiBegin() {}
AI_API void AiEnd() {}
// Returns 0 at once for each mode; no rendering takes place before it returns.
AI_API int AiRender(int mode) { return {}; }
AI_API void AiRenderAbort() {}
AI_API void AiRenderInterrupt() {}
// False at all times, so code that waits for a render to finish goes on immediately.
AI_API bool AiRendering() { return {}; }
// Null, so callers must test it before filling in fields; destroying that null below is harmless.
AI_API AtShaderGlobals* AiShaderGlobals() { return {}; }
AI_API void AiShaderGlobalsDestroy(AtShaderGlobals* sg) {}
// Writes no result into sg, whose output fields keep what they held before the call.
AI_API void AiShaderEvaluate(AtNode* node, AtShaderGlobals* sg) {}
// In the whole evaluation group pid is not checked against the node's parameters, and each index
// gives the empty value.
AI_API AtByte AiShaderEvalParamFuncByte(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API int AiShaderEvalParamFuncInt(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API unsigned int AiShaderEvalParamFuncUInt(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API bool AiShaderEvalParamFuncBool(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API float AiShaderEvalParamFuncFlt(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API AtRGB AiShaderEvalParamFuncRGB(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API AtRGBA AiShaderEvalParamFuncRGBA(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API AtVector AiShaderEvalParamFuncVec(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API AtPoint AiShaderEvalParamFuncPnt(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API AtPoint2 AiShaderEvalParamFuncPnt2(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
// Null for text, as for the pointer, array and matrix variants below.
AI_API const char* AiShaderEvalParamFuncStr(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API void* AiShaderEvalParamFuncPtr(AtShaderGlobals* sg, const AtNode* node, int pid) { return nullptr; }
AI_API AtArray* AiShaderEvalParamFuncArray(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API AtMatrix* AiShaderEvalParamFuncMtx(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API int AiShaderEvalParamFuncEnum(AtShaderGlobals* sg, const AtNode* node, int pid) { return {}; }
AI_API int AiStandinExpandProcedurals(int threads) { return {}; }
// False means that box was not written and must not be read as bounds.
AI_API bool AiStandinGetProceduralBounds(const AtNode* node, AtBBox* box) { return {}; }
// Stays false after AiBegin, since no active state is kept.
AI_API bool AiUniverseIsActive() { return {}; }
// Null for the options node and for the camera below, so test both before setting parameters on
// them.
AI_API AtNode* AiUniverseGetOptions() { return {}; }
AI_API AtNode* AiUniverseGetCamera() { return {}; }
// The box comes back by value and does not depend on any node.
AI_API AtBBox AiUniverseGetSceneBounds() { return {}; }
AI_API bool AiUniverseCacheFlush(int cache_flags) { return {}; }
// Null for each mask; the iterator functions below accept it.
AI_API AtNodeIterator* AiUniverseGetNodeIterator(unsigned int node_mask) { return {}; }
AI_API AtNodeEntryIterator* AiUniverseGetNodeEntryIterator(unsigned int node_mask) { return {}; }
AI_API void AiNodeIteratorDestroy(AtNodeIterator* iter) {}
AI_API AtNode* AiNodeIteratorGetNext(AtNodeIterator* iter) { return {}; }
// False even though AiNodeIteratorGetNext has nothing to give, so end the loop on its null.
AI_API bool AiNodeIteratorFinished(const AtNodeIterator* iter) { return {}; }
AI_API const char* AiUserParamGetName(const AtUserParamEntry* upentry) { return {}; }
AI_API int AiUserParamGetType(const AtUserParamEntry* upentry) { return {}; }
AI_API int AiUserParamGetArrayType(const AtUserParamEntry* upentry) { return {}; }
AI_API int AiUserParamGetCategory(const AtUserParamEntry* upentry) { return {}; }
// Gives 0 for a null entry too, so this result cannot serve as a test for a missing parameter.
AI_API int AiUserParamGetIndex(const AtUserParamEntry* upentry) { return {}; }
AI_API void AiUserParamIteratorDestroy(AtUserParamIterator* iter) {}
AI_API const AtUserParamEntry* AiUserParamIteratorGetNext(AtUserParamIterator* iter) { return {}; }
// Again false throughout; the null from AiUserParamIteratorGetNext ends the walk.
AI_API bool AiUserParamIteratorFinished(const AtUserParamIterator* iter) { return {}; }
// The four buffers are not filled, not even with a terminating zero, so give them contents before
// printing them.
AI_API const char* AiGetVersion(char* arch, char* major, char* minor, char* fix) { return {}; }
AI_API const char* AiGetVersionInfo() { return {}; }
AI_API const char* AiGetCompileOptions() { return {}; }
// False for each combination of version texts, so a caller that insists on a match will stop here.
AI_API bool AiCheckAPIVersion(const char* arch, const char* major, const char* minor) { return {}; }
AI_API void AiSetAppString(const char* appstr) {}
// Ones on the diagonal and zeros elsewhere. A const at namespace scope is private to its source
// file unless it is also declared extern, so that declaration must be in view here for other files
// to link to it.
AI_API const AtMatrix AI_M4_IDENTITY = {{1,0,0,0},{0,1,0,0},{0,0,1,0},{0,0,0,1}};
// Empty braces set each element to zero.
AI_API const AtMatrix AI_M4_ZERO = {};
// The id stays 0 for the object's whole life, as no other member here changes it.
AiStandinMessageCapture::AiStandinMessageCapture() : m_id(0) {}
AiStandinMessageCapture::~AiStandinMessageCapture() {}
// Returns a new empty vector on each call, so the caller may keep or change it freely.
std::vector<AiStandinMessage> AiStandinMessageCapture::Messages() const { return {}; }
// The argument has no name because it has no influence on the result.
std::vector<std::string> AiStandinMessageCapture::Lines(int) const { return {}; }
// There is no collected message to drop, so calling it at any time changes nothing.
void AiStandinMessageCapture::Clear() {}
