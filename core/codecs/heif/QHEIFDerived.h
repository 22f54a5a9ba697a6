#pragma once
#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

namespace QIsoMediaFile {
struct Box;
}

// The derived pictures of a HEIF file (grids, overlays, identities), checked from the file's own
// boxes before libheif sees them. libheif 1.15 makes a grid's or an overlay's canvas at the size
// its grid or overlay box says, whatever the size the picture's handle reports, follows nested
// derivations to any depth, and reads outside an overlay's canvas when a layer reaches past it.
//
// A derived picture is refused when its own box disagrees with its stored size (ispe), when a
// grid's tiles do not cover its canvas or reach far past it, when an overlay's layer is not
// inside its canvas, when it is nested deeper than QHEIFLimits::maxDerivedDepth, refers to
// itself, or is made of more than QHEIFLimits::maxTileReferences coded pictures.
class QHEIFDerived
{
public:
    // Reads the items of the meta box libheif takes (and of those it may fall back on) and checks
    // every derived picture among them; false, with the reason, when one is refused. A file
    // without a meta box it can walk is left to libheif, which refuses it in turn.
    bool read(const QByteArray &file, QString *reason);

    // Whether the item is an input of a derived picture: a tile, a layer, not a picture itself.
    bool isInput(quint32 id) const { return m_inputs.contains(id); }

    // The NAL units libheif hands its decoder for an item coded as one HEVC picture and shown as
    // stored (no turn, mirror, crop or colour box of its own): those of its decoder
    // configuration, then its data, each behind a 4-byte length. False for any other item, or
    // when the file's boxes do not give them.
    bool plainCodedUnits(quint32 id, const QByteArray &file, QByteArray *units) const;

    // Pixels of the largest picture decoding the item makes at any level (its canvas, a tile, a
    // layer); 0 when the file does not tell.
    qint64 largestPixels(quint32 id) const { return m_largest.value(id); }

    // Pictures of their own the file lists: shown picture items that are no input, thumbnail or
    // auxiliary picture of another. Told before libheif parses the file, which takes seconds
    // for ten thousand.
    int pictureCount() const { return m_pictures; }

private:
    struct Item {
        QByteArray type;
        QSize size;           // its ispe; invalid without one
        bool turned = false;  // shown a quarter or three quarters turned
        bool hidden = false;
        bool plain = true;     // no property that changes its pixels after decoding
        qsizetype configAt = -1; // its hvcC box's content in the file
        qsizetype configSize = 0;
        int method = -1;       // where its data lies: 0 in the file, 1 in the idat box
        quint64 base = 0;
        std::vector<std::pair<quint64, quint64>> extents; // offset and length
        std::vector<quint32> inputs;
        QByteArray data;      // a derived picture's own box
    };
    struct Derivation {
        int depth = 0;
        qint64 codedPictures = 0;
        qint64 largestPixels = 0;
    };

    void clear();
    // One meta box walked and its derived pictures checked: false when it cannot be walked, or
    // (with the reason) when it is refused.
    bool readMetaBox(const QByteArray &file, const QIsoMediaFile::Box &meta, QString *reason);
    bool readMeta(const QByteArray &file, qsizetype from, qsizetype to, QString *reason);
    bool derive(quint32 id, int chain, Derivation *out, QString *reason);
    bool checkGrid(quint32 id, const Item &item, QString *reason) const;
    bool checkOverlay(quint32 id, const Item &item, QString *reason) const;

    QHash<quint32, Item> m_items;
    QHash<quint32, Derivation> m_derived;
    QSet<quint32> m_visiting;
    QSet<quint32> m_inputs;
    QSet<quint32> m_belonging;
    int m_pictures = 0;
    QHash<quint32, qint64> m_largest;
};
