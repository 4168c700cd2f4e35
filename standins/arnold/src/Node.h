// A node: its values, user parameters, links and bookkeeping.
#pragma once

#include "NodeEntry.h"

#include <ai_bbox.h>
#include <ai_nodes.h>

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

/// One user parameter and its value.
struct AtUserParamEntry
{
   std::string name;
   /// Declared type: AI_TYPE_ARRAY for "ARRAY <type>" declarations.
   int type = AI_TYPE_NONE;
   /// Element type of ARRAY declarations, else AI_TYPE_NONE.
   int arrayType = AI_TYPE_NONE;
   int category = AI_USERDEF_CONSTANT;
   int index = 0;
   /// The "<name>idxs" companion of an indexed parameter: not listed.
   bool hidden = false;
   AtParamValue value = standin::ClearedValue();
   std::string str;
   AtMatrix mtx{};

   /// True when the value is stored as an array (ARRAY declarations and
   /// every category but constant).
   bool ArrayStorage() const { return type == AI_TYPE_ARRAY || category != AI_USERDEF_CONSTANT || hidden; }
   int ElementType() const { return type == AI_TYPE_ARRAY ? arrayType : type; }
};

namespace standin
{

struct ProcLibrary;

/// A link into one input ("p", "p.r" or "p[2]").
struct Link
{
   AtNode* src = nullptr;
   /// -1 whole output, else 0..3.
   int comp = -1;
};

struct MatrixSlot
{
   AtMatrix m;
};

} // namespace standin

namespace standin
{

/// A node's user parameters, in declaration order, at addresses that stay
/// put as more are declared. Most nodes have none: the list is made with
/// the first (an empty std::deque already allocates).
class UserParams
{
public:
   typedef std::deque<AtUserParamEntry> List;
   List::iterator begin() { return m_list ? m_list->begin() : Empty().begin(); }
   List::iterator end() { return m_list ? m_list->end() : Empty().end(); }
   List::const_iterator begin() const { return m_list ? m_list->cbegin() : Empty().cbegin(); }
   List::const_iterator end() const { return m_list ? m_list->cend() : Empty().cend(); }
   size_t size() const { return m_list ? m_list->size() : 0; }
   AtUserParamEntry& operator[](size_t i) { return (*m_list)[i]; }
   const AtUserParamEntry& operator[](size_t i) const { return (*m_list)[i]; }
   AtUserParamEntry& back() { return m_list->back(); }
   void emplace_back() { Own().emplace_back(); }
   void push_back(const AtUserParamEntry& entry) { Own().push_back(entry); }
   void clear() { m_list.reset(); }

private:
   List& Own()
   {
      if (!m_list)
         m_list.reset(new List);
      return *m_list;
   }
   static List& Empty()
   {
      static List empty; // never changed
      return empty;
   }
   std::unique_ptr<List> m_list;
};

} // namespace standin

struct AtNode
{
   AtNodeEntry* entry = nullptr;
   std::string name;
   /// Parameters after "name", in declaration order.
   std::vector<AtParamValue> values;
   /// The texts and matrices of STRING and MATRIX parameters, by their
   /// entry's slot.
   std::vector<std::string> strs;
   std::vector<standin::MatrixSlot> mtxs;
   standin::UserParams user;
   std::unordered_map<std::string, size_t> userByName;
   std::map<std::string, standin::Link> links;
   void* localData = nullptr;
   bool disabled = false;
   AtNode* parent = nullptr;
   std::atomic<bool> initialized{ false };
   uint64_t serial = 0;
   /// The thread that created the node (a small number per thread): AiEnd
   /// frees the nodes of one creator together, on one thread.
   uint32_t creator = 0;
   // Procedural nodes.
   standin::ProcLibrary* procLibrary = nullptr;
   bool expanded = false;
   bool hasBounds = false;
   AtBBox bounds{};
};

namespace standin
{

/// Where one parameter's value lives, built-in or user.
struct ValueRef
{
   int type = AI_TYPE_NONE;     // AI_TYPE_ARRAY for array storage
   int elemType = AI_TYPE_NONE; // element type of arrays
   AtParamValue* value = nullptr;
   std::string* str = nullptr;
   AtMatrix* mtx = nullptr;
   AtEnum enumType = nullptr;
   const AtParamEntry* pentry = nullptr;
   AtUserParamEntry* user = nullptr;
   bool isName = false;

   explicit operator bool() const { return value != nullptr || isName; }
};

/// Looks up a parameter ("name", the type's own, then user parameters).
ValueRef FindValue(const AtNode* node, const std::string& param);
/// Sets every value of the node to its type's default.
void ResetValues(AtNode* node);
/// Frees what the node's values own (arrays, user parameters).
void ReleaseValues(AtNode* node);
/// Copies a default into a value slot. An array parameter's slot is left
/// empty instead: an empty slot stands for the type's default array, copied
/// into the node only when the node's own array is asked for (most of a
/// shape's array parameters are never set nor read, and a copy of each for
/// every node made node creation mostly allocation).
void AssignDefault(AtNode* node, size_t index);
/// The array a value holds, or the parameter's default when its slot is
/// still empty; for reading only.
const AtArray* StoredArray(const ValueRef& ref);
/// The node's own array for an array value: the default is copied into an
/// empty slot first (safe when threads ask at once: one copy is kept).
AtArray* OwnArray(const ValueRef& ref);
/// The same for the built-in parameter whose value is values[index].
AtArray* OwnArray(const AtNode* node, size_t index);
/// Copies the defaults into every empty array slot of a node, before its
/// raw values are handed out.
void OwnAllArrays(AtNode* node);
/// Sets STRING storage of a slot.
void StoreString(AtParamValue* value, std::string* storage, const char* s);

} // namespace standin
