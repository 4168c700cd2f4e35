#include <Alembic/AbcMaterial/IMaterial.h>
#include <Alembic/AbcMaterial/MaterialNames.h>

#include <algorithm>

namespace Alembic {
namespace AbcMaterial {
inline namespace ALEMBIC_VERSION_NS {

namespace {

// The first sample of a string array of flat pairs; a trailing odd string is dropped.
std::vector<std::pair<std::string, std::string> > readPairs(const Abc::ICompoundProperty &iParent,
                                                            const std::string &iName)
{
    std::vector<std::pair<std::string, std::string> > pairs;
    const AbcA::PropertyHeader *header = iParent.getPropertyHeader(iName);
    // kNoMatching limits the test to the property's type and ignores its interpretation. It has to
    // come before the open, because a missing array is normal: the writer stores no property for
    // an empty table.
    if (!header || !Abc::IStringArrayProperty::matches(*header, Abc::kNoMatching)) { return pairs; }
    Abc::IStringArrayProperty prop(iParent, iName);
    if (prop.getNumSamples() == 0) { return pairs; }
    Abc::StringArraySamplePtr samp;
    // Sample 0 is the only one read, so the tables are treated as constant over time.
    prop.get(samp, Abc::ISampleSelector(Abc::index_t(0)));
    const size_t n = samp ? samp->size() : 0;
    // The bound i + 1 < n avoids the wrap that n - 1 would give for n = 0. With n = 5 the loop
    // takes (0, 1) and (2, 3) and stops at i = 4.
    for (size_t i = 0; i + 1 < n; i += 2) { pairs.emplace_back((*samp)[i], (*samp)[i + 1]); }
    return pairs;
}

// A scalar holding exactly one string (a wider one would not fit the value read).
bool IsOneString(const AbcA::PropertyHeader &iHeader)
{
    return iHeader.isScalar() && iHeader.getDataType().getPod() == Util::kStringPOD &&
           iHeader.getDataType().getExtent() == 1;
}

// Distinct first tokens, and second tokens for a first, of "a.b" keys (keys of two tokens only).
void targetsOf(const std::map<std::string, std::string> &iTable, std::vector<std::string> &oTargets)
{
    oTargets.clear();
    for (const auto &entry : iTable) {
        const std::vector<std::string> tokens = SplitOnDots(entry.first);
        if (tokens.size() != 2) { continue; }
        // Several shader types can share a target: "t.displacement" and "t.surface" both give "t",
        // which is listed once.
        if (std::find(oTargets.begin(), oTargets.end(), tokens[0]) == oTargets.end()) {
            oTargets.push_back(tokens[0]);
        }
    }
}

// Needs no duplicate test, unlike targetsOf(): map keys are unique, so the two-token keys of one
// target differ in their second token. An unknown target leaves the list empty.
void shaderTypesOf(const std::map<std::string, std::string> &iTable, const std::string &iTarget,
                   std::vector<std::string> &oTypes)
{
    oTypes.clear();
    for (const auto &entry : iTable) {
        const std::vector<std::string> tokens = SplitOnDots(entry.first);
        if (tokens.size() == 2 && tokens[0] == iTarget) { oTypes.push_back(tokens[1]); }
    }
}

} // namespace

// Fills the tables from the compound that the base class has opened. If anything throws, the
// closing macro calls reset(), so a partly read material does not stay behind.
void IMaterialSchema::init()
{
    if (!Abc::ISchema<MaterialSchemaInfo>::valid()) { return; }
    ALEMBIC_ABC_SAFE_CALL_BEGIN("IMaterialSchema::init()");
    const Abc::ICompoundProperty self(*this);
    // insert() keeps the first entry when a stored array repeats a key.
    for (const auto &p : readPairs(self, ".shaderNames")) { m_shaderNames.insert(p); }
    for (const auto &p : readPairs(self, ".terminals")) { m_terminals.insert(p); }
    // Stays a vector because the index queries rely on the stored order, which a map would replace
    // with key order.
    m_interface = readPairs(self, ".interface");
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".nodes")) {
        // The container takes the schema's error policy, and nodes opened by name beneath it take
        // theirs from the container. A ".nodes" that is not a compound leaves m_nodes invalid,
        // which reads as a material without a network.
        if (h->isCompound()) { m_nodes = Abc::ICompoundProperty(self, ".nodes", getErrorHandlerPolicy()); }
    }
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

// The tables must go together with the base handle: getShader() and the other table queries do not
// test valid(), so they would go on answering from old data.
void IMaterialSchema::reset()
{
    m_shaderNames.clear();
    m_terminals.clear();
    m_interface.clear();
    m_nodes.reset();
    Abc::ISchema<MaterialSchemaInfo>::reset();
}

void IMaterialSchema::getTargetNames(std::vector<std::string> &oTargetNames) const
{
    targetsOf(m_shaderNames, oTargetNames);
}

void IMaterialSchema::getShaderTypesForTarget(const std::string &iTargetName,
                                              std::vector<std::string> &oShaderTypeNames) const
{
    shaderTypesOf(m_shaderNames, iTargetName, oShaderTypeNames);
}

// Joins both names into the table key, so "t" and "surface" look up "t.surface". On a miss oResult
// keeps its value.
bool IMaterialSchema::getShader(const std::string &iTarget, const std::string &iShaderType,
                                std::string &oResult) const
{
    auto it = m_shaderNames.find(iTarget + "." + iShaderType);
    if (it == m_shaderNames.end()) { return false; }
    oResult = it->second;
    return true;
}

// Looks for a compound named like "t.surface.params" directly under the schema. The shader table
// is not consulted, so parameters can be found for a pair that has no shader name.
Abc::ICompoundProperty IMaterialSchema::getShaderParameters(const std::string &iTarget,
                                                            const std::string &iShaderType) const
{
    if (!valid()) { return Abc::ICompoundProperty(); }
    const Abc::ICompoundProperty self(*this);
    const std::string name = iTarget + "." + iShaderType + ".params";
    const AbcA::PropertyHeader *h = self.getPropertyHeader(name);
    if (!h || !h->isCompound()) { return Abc::ICompoundProperty(); }
    return Abc::ICompoundProperty(self, name, getErrorHandlerPolicy());
}

// Counts compounds only. getNetworkNodeNames() and the index form of getNetworkNode() apply the
// same filter, which keeps count, names and indices in step; change all three together.
size_t IMaterialSchema::getNumNetworkNodes() const
{
    if (!m_nodes) { return 0; }
    size_t n = 0;
    for (size_t i = 0; i < m_nodes.getNumProperties(); ++i) {
        if (m_nodes.getPropertyHeader(i).isCompound()) { ++n; }
    }
    return n;
}

void IMaterialSchema::getNetworkNodeNames(std::vector<std::string> &oNames) const
{
    oNames.clear();
    if (!m_nodes) { return; }
    for (size_t i = 0; i < m_nodes.getNumProperties(); ++i) {
        const AbcA::PropertyHeader &h = m_nodes.getPropertyHeader(i);
        if (h.isCompound()) { oNames.push_back(h.getName()); }
    }
}

IMaterialSchema::NetworkNode IMaterialSchema::getNetworkNode(size_t iIndex) const
{
    if (!m_nodes) { return NetworkNode(); }
    size_t n = 0;
    for (size_t i = 0; i < m_nodes.getNumProperties(); ++i) {
        const AbcA::PropertyHeader &h = m_nodes.getPropertyHeader(i);
        if (!h.isCompound()) { continue; }
        // n counts the compounds passed so far, not the properties. With compound A, a scalar and
        // compound B, index 1 passes A (n goes from 0 to 1), skips the scalar and returns B. An
        // index past the last compound falls through to an invalid node.
        if (n++ == iIndex) { return NetworkNode(m_nodes, h.getName()); }
    }
    return NetworkNode();
}

// An unknown name is left to the NetworkNode constructor, which then yields an invalid node.
IMaterialSchema::NetworkNode IMaterialSchema::getNetworkNode(const std::string &iNodeName) const
{
    if (!m_nodes) { return NetworkNode(); }
    return NetworkNode(m_nodes, iNodeName);
}

void IMaterialSchema::getNetworkTerminalTargetNames(std::vector<std::string> &oTargetNames) const
{
    targetsOf(m_terminals, oTargetNames);
}

void IMaterialSchema::getNetworkTerminalShaderTypesForTarget(const std::string &iTargetName,
                                                             std::vector<std::string> &oShaderTypeNames) const
{
    shaderTypesOf(m_terminals, iTargetName, oShaderTypeNames);
}

// The stored value is "node.output" or just "node"; in the second case oOutputName comes back
// empty. A miss leaves both outputs untouched.
bool IMaterialSchema::getNetworkTerminal(const std::string &iTarget, const std::string &iShaderType,
                                         std::string &oNodeName, std::string &oOutputName) const
{
    auto it = m_terminals.find(iTarget + "." + iShaderType);
    if (it == m_terminals.end()) { return false; }
    SplitNodeAndOutput(it->second, oNodeName, oOutputName);
    return true;
}

// The index follows the stored order, the same as in getNetworkInterfaceParameterMappingNames().
bool IMaterialSchema::getNetworkInterfaceParameterMapping(size_t iIndex, std::string &oInterfaceParamName,
                                                          std::string &oMapToNodeName,
                                                          std::string &oMapToParamName) const
{
    if (iIndex >= m_interface.size()) { return false; }
    oInterfaceParamName = m_interface[iIndex].first;
    SplitNodeAndOutput(m_interface[iIndex].second, oMapToNodeName, oMapToParamName);
    return true;
}

void IMaterialSchema::getNetworkInterfaceParameterMappingNames(std::vector<std::string> &oNames) const
{
    oNames.clear();
    for (const auto &entry : m_interface) { oNames.push_back(entry.first); }
}

// Scans from the front, so the first of several equal names wins, as it does in the map tables.
bool IMaterialSchema::getNetworkInterfaceParameterMapping(const std::string &iInterfaceParamName,
                                                          std::string &oMapToNodeName,
                                                          std::string &oMapToParamName) const
{
    for (const auto &entry : m_interface) {
        if (entry.first == iInterfaceParamName) {
            SplitNodeAndOutput(entry.second, oMapToNodeName, oMapToParamName);
            return true;
        }
    }
    return false;
}

// Opened separately from the mappings in m_interface, so either can be present without the other.
Abc::ICompoundProperty IMaterialSchema::getNetworkInterfaceParameters() const
{
    if (!valid()) { return Abc::ICompoundProperty(); }
    const Abc::ICompoundProperty self(*this);
    const AbcA::PropertyHeader *h = self.getPropertyHeader(".interfaceParams");
    if (!h || !h->isCompound()) { return Abc::ICompoundProperty(); }
    return Abc::ICompoundProperty(self, ".interfaceParams", getErrorHandlerPolicy());
}

// Network nodes.

IMaterialSchema::NetworkNode::NetworkNode(Abc::ICompoundProperty iCompound) : m_compound(iCompound)
{
    // iCompound may be invalid; the node then has no connections and valid() is false.
    readConnections();
}

// Each early return leaves m_compound invalid and the connections empty, so a failed lookup shows
// through valid(). The header is tested first because opening an absent property is an error in
// Alembic.
IMaterialSchema::NetworkNode::NetworkNode(Abc::ICompoundProperty iParent, const std::string &iNodeName)
{
    if (!iParent.valid()) { return; }
    const AbcA::PropertyHeader *h = iParent.getPropertyHeader(iNodeName);
    if (!h || !h->isCompound()) { return; }
    m_compound = Abc::ICompoundProperty(iParent, iNodeName, iParent.getErrorHandlerPolicy());
    readConnections();
}

void IMaterialSchema::NetworkNode::readConnections()
{
    m_connections.clear();
    if (m_compound.valid()) { m_connections = readPairs(m_compound, ".connections"); }
}

// Touches oResult only after the checks have passed, which is what lets getTarget() and
// getNodeType() leave it alone when they return false.
bool IMaterialSchema::NetworkNode::readString(const char *iName, std::string &oResult) const
{
    if (!m_compound.valid()) { return false; }
    const AbcA::PropertyHeader *h = m_compound.getPropertyHeader(iName);
    if (!h || !IsOneString(*h)) { return false; }
    Abc::IStringProperty prop(m_compound, iName);
    if (prop.getNumSamples() == 0) { return false; }
    prop.get(oResult, Abc::ISampleSelector(Abc::index_t(0)));
    return true;
}

bool IMaterialSchema::NetworkNode::getTarget(std::string &oResult) const { return readString("target", oResult); }

bool IMaterialSchema::NetworkNode::getNodeType(std::string &oResult) const { return readString("type", oResult); }

Abc::ICompoundProperty IMaterialSchema::NetworkNode::getParameters() const
{
    if (!m_compound.valid()) { return Abc::ICompoundProperty(); }
    const AbcA::PropertyHeader *h = m_compound.getPropertyHeader("params");
    if (!h || !h->isCompound()) { return Abc::ICompoundProperty(); }
    return Abc::ICompoundProperty(m_compound, "params", m_compound.getErrorHandlerPolicy());
}

size_t IMaterialSchema::NetworkNode::getNumConnections() const { return m_connections.size(); }

// A stored pair ("color", "tex.rgb") gives input "color", node "tex" and output "rgb".
bool IMaterialSchema::NetworkNode::getConnection(size_t iIndex, std::string &oInputName,
                                                 std::string &oConnectedNodeName,
                                                 std::string &oConnectedOutputName) const
{
    if (iIndex >= m_connections.size()) { return false; }
    oInputName = m_connections[iIndex].first;
    SplitNodeAndOutput(m_connections[iIndex].second, oConnectedNodeName, oConnectedOutputName);
    return true;
}

// An unconnected input gives false and leaves both outputs as they were; if an input name is
// repeated, the first pair counts.
bool IMaterialSchema::NetworkNode::getConnection(const std::string &iInputName, std::string &oConnectedNodeName,
                                                 std::string &oConnectedOutputName) const
{
    for (const auto &entry : m_connections) {
        if (entry.first == iInputName) {
            SplitNodeAndOutput(entry.second, oConnectedNodeName, oConnectedOutputName);
            return true;
        }
    }
    return false;
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcMaterial
} // namespace Alembic
