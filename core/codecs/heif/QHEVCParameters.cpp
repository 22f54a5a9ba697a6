#include "core/codecs/heif/QHEVCParameters.h"

#include <array>
#include <climits>
#include <cstdint>
#include <optional>
#include <vector>

namespace {

using QHEVCParameters::Sequence;

// libde265's limits: parameter set ids, reference pictures of one list, short-term sets of an SPS,
// long-term pictures of an SPS, and the leading zeros of an Exp-Golomb code.
constexpr int maxSpsSets = 16;
constexpr int maxPpsSets = 64;
constexpr int maxRefPics = 16;
constexpr int maxShortTermSets = 64;
constexpr int maxLongTermPics = 32;
constexpr int maxLeadingZeros = 20;

constexpr int spsType = 33;
constexpr int ppsType = 34;

// The bits of one NAL unit with its emulation-prevention bytes (a 3 after two zero bytes) dropped
// on the way, as libde265 drops them before reading; past the end it gives zeros, as libde265's
// reader does, and says so only through atEnd().
class Bits
{
public:
    Bits(const char *data, qsizetype size)
        : m_start(reinterpret_cast<const uint8_t *>(data)), m_at(m_start), m_end(m_at + size)
    {
    }

    quint32 bits(int n)
    {
        quint32 v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 1 | bit();
        return v;
    }
    bool flag() { return bit() != 0; }
    void skip(int n)
    {
        for (int i = 0; i < n; ++i)
            bit();
    }
    // ue(v); nullopt where libde265 reads an error (more than 20 leading zeros).
    std::optional<quint32> ue()
    {
        int zeros = 0;
        while (bit() == 0) {
            if (++zeros > maxLeadingZeros)
                return std::nullopt;
        }
        return zeros ? bits(zeros) + (quint32(1) << zeros) - 1 : 0;
    }
    void alignToByte() { m_left = 0; }
    // Whole bytes of the unit read so far, emulation-prevention bytes counted.
    qsizetype bytesRead() const { return m_at - m_start; }
    qsizetype size() const { return m_end - m_start; }
    std::optional<qint32> se()
    {
        const std::optional<quint32> v = ue();
        if (!v)
            return std::nullopt;
        return (*v & 1) ? qint32((*v + 1) / 2) : -qint32(*v / 2);
    }

private:
    quint32 bit()
    {
        if (m_left == 0) {
            if (m_at == m_end)
                return 0;
            uint8_t b = *m_at++;
            if (b == 3 && m_zeros >= 2) {
                m_zeros = 0;
                if (m_at == m_end)
                    return 0;
                b = *m_at++;
            }
            m_zeros = b == 0 ? m_zeros + 1 : 0;
            m_byte = b;
            m_left = 8;
        }
        --m_left;
        return (m_byte >> m_left) & 1;
    }

    const uint8_t *m_start;
    const uint8_t *m_at;
    const uint8_t *m_end;
    int m_zeros = 0;
    int m_left = 0;
    uint8_t m_byte = 0;
};

struct UnitHeader {
    int type = 0;
    int layer = 0;
};

UnitHeader headerOf(Bits *b)
{
    b->skip(1);
    UnitHeader h;
    h.type = int(b->bits(6));
    h.layer = int(b->bits(6));
    b->skip(3);
    return h;
}

void skipProfile(Bits *b, bool profile, bool level)
{
    if (profile)
        b->skip(88);
    if (level)
        b->skip(8);
}

void skipProfileTierLevel(Bits *b, int subLayers)
{
    skipProfile(b, true, true);
    bool profile[8] = {}, level[8] = {};
    for (int i = 0; i < subLayers - 1; ++i) {
        profile[i] = b->flag();
        level[i] = b->flag();
    }
    if (subLayers > 1)
        b->skip(2 * (8 - (subLayers - 1)));
    for (int i = 0; i < subLayers - 1; ++i)
        skipProfile(b, profile[i], level[i]);
}

bool skipScalingLists(Bits *b)
{
    for (int sizeId = 0; sizeId < 4; ++sizeId) {
        // The 32x32 lists are matrices 0 and 3, a prediction delta counting in steps of 3.
        const int matrices = sizeId == 3 ? 2 : 6;
        for (int m = 0; m < matrices; ++m) {
            const int matrixId = sizeId == 3 ? m * 3 : m;
            if (!b->flag()) {
                const std::optional<quint32> delta = b->ue();
                if (!delta || (sizeId == 3 ? qint64(*delta) * 3 : qint64(*delta)) > matrixId)
                    return false;
                continue;
            }
            if (sizeId > 1) {
                const std::optional<qint32> dc = b->se();
                if (!dc || *dc < -7 || *dc > 247)
                    return false;
            }
            const int coefficients = sizeId == 0 ? 16 : 64;
            for (int i = 0; i < coefficients; ++i) {
                const std::optional<qint32> delta = b->se();
                if (!delta || *delta < -128 || *delta > 127)
                    return false;
            }
        }
    }
    return true;
}

// One short-term reference picture set: its deltas, which a later set may be predicted from.
struct RefSet {
    int negative = 0, positive = 0;
    std::array<int, maxRefPics> s0{}, s1{};
};

bool predictRefSet(Bits *b, const RefSet &from, RefSet *out)
{
    const bool negativeSign = b->flag();
    const std::optional<quint32> abs = b->ue();
    if (!abs)
        return false;
    const int deltaRps = negativeSign ? -int(*abs + 1) : int(*abs + 1);
    const int count = from.negative + from.positive;
    std::array<bool, 2 * maxRefPics + 1> use{};
    for (int j = 0; j <= count; ++j)
        use[size_t(j)] = b->flag() || b->flag();
    // The set's deltas moved by deltaRps, those before the picture in one list, after it in the
    // other, in libde265's order and with its bound on each list.
    int n = 0;
    auto add = [&n](std::array<int, maxRefPics> &list, int poc) {
        if (n >= maxRefPics)
            return false;
        list[size_t(n++)] = poc;
        return true;
    };
    for (int j = from.positive - 1; j >= 0; --j) {
        const int poc = from.s1[size_t(j)] + deltaRps;
        if (poc < 0 && use[size_t(from.negative + j)] && !add(out->s0, poc))
            return false;
    }
    if (deltaRps < 0 && use[size_t(count)] && !add(out->s0, deltaRps))
        return false;
    for (int j = 0; j < from.negative; ++j) {
        const int poc = from.s0[size_t(j)] + deltaRps;
        if (poc < 0 && use[size_t(j)] && !add(out->s0, poc))
            return false;
    }
    out->negative = n;
    n = 0;
    for (int j = from.negative - 1; j >= 0; --j) {
        const int poc = from.s0[size_t(j)] + deltaRps;
        if (poc > 0 && use[size_t(j)] && !add(out->s1, poc))
            return false;
    }
    if (deltaRps > 0 && use[size_t(count)] && !add(out->s1, deltaRps))
        return false;
    for (int j = 0; j < from.positive; ++j) {
        const int poc = from.s1[size_t(j)] + deltaRps;
        if (poc > 0 && use[size_t(from.negative + j)] && !add(out->s1, poc))
            return false;
    }
    out->positive = n;
    return true;
}

// The set at index; a slice's own set (index = the SPS's count) names the one it is predicted from.
bool readRefSet(Bits *b, int index, const RefSet *sets, int maxBuffering, RefSet *out, bool inSlice = false)
{
    if (index != 0 && b->flag()) {
        std::optional<quint32> delta = inSlice ? b->ue() : std::optional<quint32>(0);
        if (!delta || *delta >= quint32(index))
            return false;
        return predictRefSet(b, sets[size_t(index) - 1 - *delta], out);
    }
    const std::optional<quint32> negative = b->ue(), positive = b->ue();
    if (!negative || !positive || qint64(*negative) + *positive > maxBuffering || *negative > quint32(maxRefPics)
        || *positive > quint32(maxRefPics))
        return false;
    out->negative = int(*negative);
    out->positive = int(*positive);
    int poc = 0;
    for (int i = 0; i < out->negative; ++i) {
        const std::optional<quint32> delta = b->ue();
        if (!delta)
            return false;
        poc -= int(*delta) + 1;
        out->s0[size_t(i)] = poc;
        b->skip(1);
    }
    poc = 0;
    for (int i = 0; i < out->positive; ++i) {
        const std::optional<quint32> delta = b->ue();
        if (!delta)
            return false;
        poc += int(*delta) + 1;
        out->s1[size_t(i)] = poc;
        b->skip(1);
    }
    return true;
}

// The VUI up to its colour description, with libde265's replacements of codes it does not know.
void readColour(Bits *b, Sequence *s)
{
    if (b->flag()) {
        const quint32 aspect = b->bits(8);
        if (aspect == 255)
            b->skip(32);
    }
    if (b->flag())
        b->skip(1);
    if (!b->flag())
        return;
    b->skip(3);
    s->fullRange = b->flag();
    if (!b->flag())
        return;
    const int primaries = int(b->bits(8)), transfer = int(b->bits(8)), matrix = int(b->bits(8));
    s->primaries = primaries == 0 || primaries == 3 || primaries >= 11 ? 2 : primaries;
    s->transfer = transfer == 0 || transfer == 3 || transfer >= 18 ? 2 : transfer;
    s->matrix = matrix >= 11 ? 2 : matrix;
}

// What a slice header's layout depends on, beside the sequence itself.
struct SpsFacts {
    Sequence sequence;
    bool separatePlanes = false;
    int pocBits = 4, ctbLog2 = 4, maxBuffering = 1;
    std::vector<RefSet> refSets;
    bool longTerm = false, temporalMvp = false, sao = false;
    int longTermCount = 0;
};

// The fields from the chroma format to the coding block sizes, with libde265's checks of them.
bool readFormat(Bits *b, SpsFacts *facts, int subLayers)
{
    Sequence *s = &facts->sequence;
    int *maxBuffering = &facts->maxBuffering, *pocBits = &facts->pocBits;
    const std::optional<quint32> chroma = b->ue();
    if (!chroma || *chroma > 3)
        return false;
    s->chroma = int(*chroma);
    if (s->chroma == 3)
        facts->separatePlanes = b->flag(); // libde265 keeps the 4:4:4 planes
    const std::optional<quint32> w = b->ue(), h = b->ue();
    if (!w || !h || *w == 0 || *h == 0)
        return false;
    s->codedWidth = int(*w);
    s->codedHeight = int(*h);
    quint32 window[4] = {};
    if (b->flag()) {
        for (quint32 &side : window) {
            const std::optional<quint32> v = b->ue();
            if (!v)
                return false;
            side = *v;
        }
    }
    const qint64 unitX = s->chroma == 1 || s->chroma == 2 ? 2 : 1, unitY = s->chroma == 1 ? 2 : 1;
    s->width = int(qMax<qint64>(0, s->codedWidth - unitX * (qint64(window[0]) + window[1])));
    s->height = int(qMax<qint64>(0, s->codedHeight - unitY * (qint64(window[2]) + window[3])));
    const std::optional<quint32> luma = b->ue(), chromaDepth = b->ue();
    if (!luma || !chromaDepth || *luma > 8 || *chromaDepth > 8)
        return false;
    s->lumaBits = int(*luma) + 8;
    s->chromaBits = int(*chromaDepth) + 8;
    const std::optional<quint32> poc = b->ue();
    if (!poc || *poc > 12)
        return false;
    *pocBits = int(*poc) + 4;
    const bool everyLayer = b->flag();
    for (int i = everyLayer ? 0 : subLayers - 1; i < subLayers; ++i) {
        const std::optional<quint32> buffering = b->ue();
        if (!buffering || *buffering + 1 > quint32(maxRefPics) || !b->ue() || !b->ue())
            return false;
        *maxBuffering = int(*buffering) + 1;
    }
    return true;
}

// Coding and transform block sizes, with libde265's checks of how they fit together.
bool readBlocks(Bits *b, SpsFacts *facts)
{
    Sequence *s = &facts->sequence;
    std::optional<quint32> v[6];
    for (auto &field : v) {
        field = b->ue();
        if (!field)
            return false;
    }
    const quint32 minCb = *v[0] + 3, ctb = minCb + *v[1], minTb = *v[2] + 2, maxTb = minTb + *v[3];
    if (minCb > 6 || ctb > 6 || minTb > minCb || maxTb > qMin<quint32>(ctb, 5) || *v[4] > ctb - minTb
        || *v[5] > ctb - minTb)
        return false;
    s->minCodingBlock = 1 << minCb;
    facts->ctbLog2 = int(ctb);
    return s->codedWidth % s->minCodingBlock == 0 && s->codedHeight % s->minCodingBlock == 0;
}

bool readPcm(Bits *b, const Sequence &s)
{
    const int luma = int(b->bits(4)) + 1, chroma = int(b->bits(4)) + 1;
    if (!b->ue() || !b->ue())
        return false;
    b->skip(1);
    return luma <= s.lumaBits && chroma <= s.chromaBits;
}

bool readSpsBits(Bits *b, SpsFacts *facts)
{
    Sequence *s = &facts->sequence;
    b->skip(4);
    const int subLayers = int(b->bits(3)) + 1;
    if (subLayers > 7)
        return false;
    b->skip(1);
    skipProfileTierLevel(b, subLayers);
    const std::optional<quint32> id = b->ue();
    if (!id || *id >= quint32(maxSpsSets))
        return false;
    s->id = int(*id);
    if (!readFormat(b, facts, subLayers) || !readBlocks(b, facts))
        return false;
    if (b->flag() && b->flag() && !skipScalingLists(b))
        return false;
    b->skip(1);
    facts->sao = b->flag();
    if (b->flag() && !readPcm(b, *s))
        return false;
    const std::optional<quint32> sets = b->ue();
    if (!sets || *sets > quint32(maxShortTermSets))
        return false;
    facts->refSets.resize(*sets);
    for (int i = 0; i < int(*sets); ++i) {
        if (!readRefSet(b, i, facts->refSets.data(), facts->maxBuffering, &facts->refSets[size_t(i)]))
            return false;
    }
    facts->longTerm = b->flag();
    if (facts->longTerm) {
        const std::optional<quint32> longTerm = b->ue();
        if (!longTerm || *longTerm > quint32(maxLongTermPics))
            return false;
        facts->longTermCount = int(*longTerm);
        b->skip(int(*longTerm) * (facts->pocBits + 1));
    }
    facts->temporalMvp = b->flag();
    b->skip(1);
    if (b->flag())
        readColour(b, s);
    return s->width > 0 && s->height > 0;
}

// What a slice header's layout depends on in a PPS; only what the entry points need is kept.
struct PpsFacts {
    int sps = -1;
    bool known = false; // read to its end here
    bool dependentSlices = false, outputFlag = false, sliceChromaQp = false, chromaQpList = false;
    bool deblockOverride = false, deblockDisabled = false, acrossSlices = false;
    bool entryPoints = false, tiles = false, headerExtension = false;
    int extraBits = 0;
};

// Where an intra slice's entry points reach: whether they all start inside its data, and with
// rows of coding blocks as entry points (no tiles), the last row it holds.
struct SliceReach {
    bool fits = true;
    int firstRow = -1, lastRow = -1;
};

bool skipUes(Bits *b, int count)
{
    for (int i = 0; i < count; ++i) {
        if (!b->ue())
            return false;
    }
    return true;
}

// The PPS after its two ids; false when it cannot be read (libde265's limits on tiles: 10 x 10).
bool readPpsFacts(Bits *b, PpsFacts *f)
{
    f->dependentSlices = b->flag();
    f->outputFlag = b->flag();
    f->extraBits = int(b->bits(3));
    b->skip(2);
    if (!skipUes(b, 2) || !b->se())
        return false;
    b->skip(1);
    const bool transformSkip = b->flag();
    if (b->flag() && !b->ue())
        return false;
    if (!b->se() || !b->se())
        return false;
    f->sliceChromaQp = b->flag();
    b->skip(3);
    const bool tiles = b->flag();
    f->tiles = tiles;
    f->entryPoints = b->flag() || tiles;
    if (tiles) {
        const std::optional<quint32> columns = b->ue(), rows = b->ue();
        if (!columns || !rows || *columns >= 10 || *rows >= 10)
            return false;
        if (!b->flag() && !skipUes(b, int(*columns + *rows)))
            return false;
        b->skip(1);
    }
    f->acrossSlices = b->flag();
    if (b->flag()) {
        f->deblockOverride = b->flag();
        f->deblockDisabled = b->flag();
        if (!f->deblockDisabled && (!b->se() || !b->se()))
            return false;
    }
    if (b->flag() && !skipScalingLists(b))
        return false;
    b->skip(1);
    if (!b->ue())
        return false;
    f->headerExtension = b->flag();
    if (b->flag()) {
        const bool range = b->flag();
        b->skip(7);
        if (range) {
            if (transformSkip && !b->ue())
                return false;
            b->skip(1);
            f->chromaQpList = b->flag();
        }
    }
    return true;
}

// Bits of a field that counts up to n - 1 (0 for n <= 1).
int ceilLog2(qint64 n)
{
    int bits = 0;
    while ((qint64(1) << bits) < n)
        ++bits;
    return bits;
}

// A picture other than an IDR's order count and the reference pictures it names.
bool skipReferences(Bits *b, const SpsFacts &sps)
{
    b->skip(sps.pocBits);
    const int sets = int(sps.refSets.size());
    if (!b->flag()) {
        RefSet own;
        if (!readRefSet(b, sets, sps.refSets.data(), sps.maxBuffering, &own, true))
            return false;
    } else {
        b->skip(ceilLog2(sets));
    }
    if (sps.longTerm) {
        const std::optional<quint32> fromSps = sps.longTermCount > 0 ? b->ue() : std::optional<quint32>(0);
        const std::optional<quint32> own = b->ue();
        if (!fromSps || !own || *fromSps > quint32(sps.longTermCount) || *fromSps + *own > quint32(maxRefPics))
            return false;
        const int indexBits = ceilLog2(sps.longTermCount);
        for (quint32 i = 0; i < *fromSps + *own; ++i) {
            b->skip(i < *fromSps ? indexBits : sps.pocBits + 1);
            if (b->flag() && !b->ue())
                return false;
        }
    }
    if (sps.temporalMvp)
        b->skip(1);
    return true;
}

// Through a slice header to its entry points: whether the rows or tiles they start all begin
// inside the slice's data. libde265's threads decode what each starts and pass over those past
// the end (of a slice cut short) without a word, leaving rows undecoded; nullopt when this
// header is not one read here (predicted slices, a dependent one, what libde265 refuses).
std::optional<SliceReach> entryPointsFit(Bits *b, int type, const SpsFacts &sps, const PpsFacts &pps, bool first)
{
    if (!pps.known || !pps.entryPoints)
        return std::nullopt;
    const qint64 columns = (sps.sequence.codedWidth + (1 << sps.ctbLog2) - 1) >> sps.ctbLog2;
    quint32 address = 0;
    if (!first) {
        if (pps.dependentSlices && b->flag())
            return std::nullopt;
        const qint64 ctbs = columns * ((sps.sequence.codedHeight + (1 << sps.ctbLog2) - 1) >> sps.ctbLog2);
        address = b->bits(ceilLog2(ctbs));
    }
    b->skip(pps.extraBits);
    const std::optional<quint32> sliceType = b->ue();
    if (!sliceType || *sliceType != 2) // intra only
        return std::nullopt;
    if (pps.outputFlag)
        b->skip(1);
    if (sps.separatePlanes)
        b->skip(2);
    if (type != 19 && type != 20 && !skipReferences(b, sps))
        return std::nullopt;
    bool saoLuma = false, saoChroma = false;
    if (sps.sao) {
        saoLuma = b->flag();
        saoChroma = sps.sequence.chroma != 0 && !sps.separatePlanes && b->flag();
    }
    if (!b->se() || (pps.sliceChromaQp && (!b->se() || !b->se())))
        return std::nullopt;
    if (pps.chromaQpList)
        b->skip(1);
    bool deblockDisabled = pps.deblockDisabled;
    if (pps.deblockOverride && b->flag()) {
        deblockDisabled = b->flag();
        if (!deblockDisabled && (!b->se() || !b->se()))
            return std::nullopt;
    }
    if (pps.acrossSlices && (saoLuma || saoChroma || !deblockDisabled))
        b->skip(1);
    const std::optional<quint32> count = b->ue();
    if (!count)
        return std::nullopt;
    qint64 start = 0;
    if (*count > 0) {
        const std::optional<quint32> length = b->ue();
        if (!length || *length > 31)
            return std::nullopt;
        // Each offset is a byte at least: more of them than the unit has bytes do not fit.
        for (quint32 i = 0; i < *count && start < b->size(); ++i)
            start += qint64(b->bits(int(*length) + 1)) + 1;
    }
    if (pps.headerExtension) {
        const std::optional<quint32> extension = b->ue();
        if (!extension)
            return std::nullopt;
        b->skip(int(qMin<quint32>(*extension, 256)) * 8);
    }
    b->skip(1);
    b->alignToByte();
    SliceReach reach;
    reach.fits = start < b->size() - b->bytesRead();
    if (!pps.tiles) {
        reach.firstRow = int(address / columns);
        reach.lastRow = int(qMin<qint64>(address / columns + qint64(*count), INT_MAX));
    }
    return reach;
}

bool sameSequence(const Sequence &a, const Sequence &b)
{
    return a.codedWidth == b.codedWidth && a.codedHeight == b.codedHeight && a.width == b.width && a.height == b.height
        && a.minCodingBlock == b.minCodingBlock && a.chroma == b.chroma && a.lumaBits == b.lumaBits
        && a.chromaBits == b.chromaBits && a.primaries == b.primaries && a.transfer == b.transfer
        && a.matrix == b.matrix && a.fullRange == b.fullRange;
}

// The parameter sets libde265 holds as it reads units: an SPS replaces one of its id and drops
// the PPSs that named it; a PPS is read only when the SPS it names is held. A parameter set it
// cannot read makes libde265 report an error, where decoding stops: nothing after it counts.
class Stream
{
public:
    void unit(const char *data, qsizetype size, bool slices)
    {
        if (m_ended)
            return;
        Bits b(data, size);
        const UnitHeader h = headerOf(&b);
        if (h.layer > 0)
            return;
        if (h.type == spsType) {
            SpsFacts facts;
            m_ended = !readSpsBits(&b, &facts);
            if (m_ended)
                return;
            const int id = facts.sequence.id;
            m_last = facts.sequence;
            m_sps[size_t(id)] = std::move(facts);
            for (PpsFacts &named : m_pps) {
                if (named.sps == id)
                    named.sps = -1;
            }
        } else if (h.type == ppsType) {
            const std::optional<quint32> pps = b.ue(), sps = b.ue();
            m_ended = !pps || !sps || *pps >= quint32(maxPpsSets) || *sps >= quint32(maxSpsSets) || !m_sps[*sps];
            if (m_ended)
                return;
            PpsFacts facts;
            facts.sps = int(*sps);
            facts.known = readPpsFacts(&b, &facts);
            m_pps[*pps] = facts;
        } else if (h.type < 32 && slices) {
            slice(&b, h.type);
        }
    }
    // Whether a slice's entry points start past the end of its data, or a picture's slices end
    // before its last row.
    bool cut()
    {
        endPicture();
        return m_cut;
    }
    // The SPS all slices reach, when they reach one and agree.
    bool sliceSequence(Sequence *out) const
    {
        if (!m_reached || m_disagree || m_ended)
            return false;
        *out = *m_reached;
        return true;
    }
    // Without slices: the SPS the held PPSs name when they agree, else the last SPS read.
    bool heldSequence(Sequence *out) const
    {
        if (m_ended)
            return false;
        std::optional<Sequence> named;
        for (const PpsFacts &pps : m_pps) {
            if (pps.sps < 0)
                continue;
            const Sequence &s = m_sps[size_t(pps.sps)]->sequence;
            if (named && !sameSequence(*named, s))
                return false;
            named = s;
        }
        const std::optional<Sequence> &s = named ? named : m_last;
        if (!s)
            return false;
        *out = *s;
        return true;
    }

private:
    void slice(Bits *b, int type)
    {
        const bool first = b->flag();
        if (type >= 16 && type <= 23)
            b->skip(1);
        const std::optional<quint32> pps = b->ue();
        if (!pps || *pps >= quint32(maxPpsSets) || m_pps[*pps].sps < 0)
            return;
        const SpsFacts &sps = *m_sps[size_t(m_pps[*pps].sps)];
        if (m_reached && !sameSequence(*m_reached, sps.sequence))
            m_disagree = true;
        m_reached = sps.sequence;
        if (first)
            endPicture();
        const std::optional<SliceReach> reach = entryPointsFit(b, type, sps, m_pps[*pps], first);
        if (reach && !reach->fits)
            m_cut = true;
        // Rows no slice reaches are not decoded either, and under libde265's sample adaptive
        // offset they show a buffer of its own, which holds what the memory held: slices follow
        // on without a row between them, down to the picture's last row.
        m_rows = int((sps.sequence.codedHeight + (1 << sps.ctbLog2) - 1) >> sps.ctbLog2);
        if (!reach || reach->lastRow < 0 || m_lastRow == unknownRow) {
            m_lastRow = unknownRow;
            return;
        }
        if (reach->firstRow > m_lastRow + 1)
            m_cut = true;
        m_lastRow = qMax(m_lastRow, reach->lastRow);
    }
    void endPicture()
    {
        if (m_lastRow != unknownRow && m_lastRow < m_rows - 1)
            m_cut = true;
        m_lastRow = -1;
    }

    static constexpr int unknownRow = INT_MIN;
    int m_rows = 0, m_lastRow = unknownRow;

    std::array<std::optional<SpsFacts>, maxSpsSets> m_sps;
    std::array<PpsFacts, maxPpsSets> m_pps;
    std::optional<Sequence> m_last, m_reached;
    bool m_disagree = false;
    // libheif's and our decoders stop at the first unit libde265 cannot read.
    bool m_ended = false;
    bool m_cut = false;
};

} // namespace

bool QHEVCParameters::readSps(const char *unit, qsizetype size, Sequence *out)
{
    if (!unit || size < 3)
        return false;
    Bits b(unit, size);
    const UnitHeader h = headerOf(&b);
    SpsFacts facts;
    if (h.type != spsType || h.layer > 0 || !readSpsBits(&b, &facts))
        return false;
    *out = facts.sequence;
    return true;
}

bool QHEVCParameters::readHvcC(const QByteArray &payload, Sequence *out)
{
    // 22 bytes of profile and format fields, then arrays of units, each behind a 2-byte length;
    // libheif passes over units of length 0 and refuses the box when one runs past its end.
    const auto *p = reinterpret_cast<const uint8_t *>(payload.constData());
    const qsizetype size = payload.size();
    if (size < 23)
        return false;
    qsizetype at = 23;
    Stream stream;
    for (int a = 0, arrays = p[22]; a < arrays; ++a) {
        if (size - at < 3)
            return false;
        const int units = p[at + 1] << 8 | p[at + 2];
        at += 3;
        for (int u = 0; u < units; ++u) {
            if (size - at < 2)
                return false;
            const qsizetype length = p[at] << 8 | p[at + 1];
            at += 2;
            if (length > size - at)
                return false;
            if (length > 0)
                stream.unit(payload.constData() + at, length, false);
            at += length;
        }
    }
    return stream.heldSequence(out);
}

bool QHEVCParameters::readUnits(const char *data, qsizetype size, Sequence *out, bool *cutShort)
{
    const auto *p = reinterpret_cast<const uint8_t *>(data);
    Stream stream;
    qsizetype at = 0;
    while (at < size) {
        if (size - at < 4)
            return false;
        const quint64 length = quint64(p[at]) << 24 | quint64(p[at + 1]) << 16 | quint64(p[at + 2]) << 8 | p[at + 3];
        at += 4;
        if (length > quint64(size - at))
            return false;
        if (length > 0)
            stream.unit(data + at, qsizetype(length), true);
        at += qsizetype(length);
    }
    if (cutShort)
        *cutShort = stream.cut();
    return stream.sliceSequence(out);
}
