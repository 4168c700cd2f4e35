#include <Alembic/AbcGeom/ICamera.h>

namespace Alembic {
namespace AbcGeom {
inline namespace ALEMBIC_VERSION_NS {

void ICameraSchema::init(const Argument &iArg0, const Argument &iArg1)
{
    // The base check is named explicitly because this class's valid() also needs m_coreProperty,
    // which is not open yet.
    if (!Abc::ISchema<CameraSchemaInfo>::valid()) { return; }
    Arguments args(getErrorHandlerPolicy());
    iArg0.setInto(args);
    iArg1.setInto(args);
    const ErrorHandler::Policy policy = args.getErrorHandlerPolicy();
    ALEMBIC_ABC_SAFE_CALL_BEGIN("ICameraSchema::init()");
    const ICompoundProperty self(*this);

    const AbcA::PropertyHeader *core = self.getPropertyHeader(".core");
    ABCA_ASSERT(core != nullptr, "Camera has no .core");
    ABCA_ASSERT(core->isScalar() && core->getDataType().getPod() == Util::kFloat64POD &&
                    core->getDataType().getExtent() == 16,
                "Camera .core is not float64[16]");
    m_coreProperty = Abc::IScalarProperty(self, ".core", policy);

    // Film-back ops: one string per op, read from the first sample.
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".filmBackOps")) {
        ABCA_ASSERT(h->getDataType().getPod() == Util::kStringPOD, "Camera .filmBackOps is not string data");
        std::vector<std::string> codes;
        if (h->isScalar()) {
            Abc::IScalarProperty ops(self, ".filmBackOps", policy);
            if (ops.getNumSamples() > 0) {
                codes.resize(h->getDataType().getExtent());
                ops.get(codes.data(), ISampleSelector(index_t(0)));
            }
        } else if (h->isArray()) {
            Abc::IStringArrayProperty ops(self, ".filmBackOps", policy);
            if (ops.getNumSamples() > 0) {
                Abc::StringArraySamplePtr samp;
                ops.get(samp, ISampleSelector(index_t(0)));
                for (size_t i = 0; samp && i < samp->size(); ++i) { codes.push_back((*samp)[i]); }
            }
        }
        for (const std::string &c : codes) {
            m_ops.push_back(FilmBackXformOp(c));
            // The ops must be read before the channels, since this total is what the channel data
            // is checked against: one scale and one matrix op need 2 + 9 = 11 values.
            m_numChannels += m_ops.back().getNumChannels();
        }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".filmBackChannels")) {
        ABCA_ASSERT(h->getDataType().getPod() == Util::kFloat64POD, "Camera .filmBackChannels is not float64 data");
        if (h->isScalar()) {
            ABCA_ASSERT(h->getDataType().getExtent() == m_numChannels,
                        "Camera .filmBackChannels holds " << int(h->getDataType().getExtent())
                                                          << " values but its ops need " << m_numChannels);
            m_channelsScalar = Abc::IScalarProperty(self, ".filmBackChannels", policy);
        } else if (h->isArray()) {
            // An array's length can differ per sample and is not in the header, so get() checks it
            // on each read.
            m_channelsArray = Abc::IArrayProperty(self, ".filmBackChannels", policy);
        }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".childBnds")) {
        if (Abc::IBox3dProperty::matches(*h, kNoMatching)) {
            m_childBoundsProperty = Abc::IBox3dProperty(self, ".childBnds", policy);
        }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".arbGeomParams")) {
        if (h->isCompound()) { m_arbGeomParams = ICompoundProperty(self, ".arbGeomParams", policy); }
    }
    if (const AbcA::PropertyHeader *h = self.getPropertyHeader(".userProperties")) {
        if (h->isCompound()) { m_userProperties = ICompoundProperty(self, ".userProperties", policy); }
    }
    ALEMBIC_ABC_SAFE_CALL_END_RESET();
}

bool ICameraSchema::isConstant() const
{
    if (!m_coreProperty) { return true; }
    // Channels can be animated while the core stays fixed, so both have to be constant.
    if (m_channelsScalar && !m_channelsScalar.isConstant()) { return false; }
    if (m_channelsArray && !m_channelsArray.isConstant()) { return false; }
    return m_coreProperty.isConstant();
}

void ICameraSchema::get(CameraSample &oSample, const ISampleSelector &iSS) const
{
    oSample.reset();
    if (!valid() || m_coreProperty.getNumSamples() == 0) { return; }
    ALEMBIC_ABCGEOM_CALL_BEGIN("ICameraSchema::get()");
    double core[16];
    m_coreProperty.get(core, iSS);

    // The channels are stored with time sampling 0; select them with the core's sampling.
    std::vector<double> channels(m_numChannels, 0.0);
    const AbcA::TimeSamplingPtr ts = m_coreProperty.getTimeSampling();
    if (m_numChannels > 0 && m_channelsScalar && m_channelsScalar.getNumSamples() > 0) {
        const index_t idx = iSS.getIndex(ts, index_t(m_channelsScalar.getNumSamples()));
        m_channelsScalar.get(channels.data(), ISampleSelector(idx));
    } else if (m_numChannels > 0 && m_channelsArray && m_channelsArray.getNumSamples() > 0) {
        const index_t idx = iSS.getIndex(ts, index_t(m_channelsArray.getNumSamples()));
        ArraySamplePtr samp;
        m_channelsArray.get(samp, ISampleSelector(idx));
        // A missing sample counts as zero values, and m_numChannels is above zero here, so the
        // assert fails before samp is dereferenced. Multiplying by the extent gives the same count
        // for eleven single doubles as for one element of eleven.
        const size_t n = samp ? samp->size() * samp->getDataType().getExtent() : 0;
        ABCA_ASSERT(n == m_numChannels && samp->getData() != nullptr,
                    "Camera .filmBackChannels sample holds " << n << " values but its ops need " << m_numChannels);
        const double *p = static_cast<const double *>(samp->getData());
        std::copy(p, p + n, channels.begin());
    }

    // oSample is filled only after the reads have succeeded; if one fails and the policy does not
    // throw, the caller gets the sample as its reset() left it.
    for (size_t i = 0; i < 16; ++i) { oSample.m_core[i] = core[i]; }
    oSample.m_ops = m_ops;
    size_t c = 0;
    for (FilmBackXformOp &op : oSample.m_ops) {
        // c runs on across the ops: with a translate followed by a matrix, channels 0 and 1 go to
        // the first and 2 to 10 to the second.
        for (size_t i = 0; i < op.getNumChannels(); ++i, ++c) { op.setChannelValue(i, channels[c]); }
    }
    ALEMBIC_ABCGEOM_CALL_END();
}

void ICameraSchema::reset()
{
    m_coreProperty.reset();
    m_channelsScalar.reset();
    m_channelsArray.reset();
    m_childBoundsProperty.reset();
    m_arbGeomParams.reset();
    m_userProperties.reset();
    m_ops.clear();
    // init() adds to this count, so it must be cleared along with m_ops.
    m_numChannels = 0;
    Abc::ISchema<CameraSchemaInfo>::reset();
}

} // namespace ALEMBIC_VERSION_NS
} // namespace AbcGeom
} // namespace Alembic
