#pragma once
#include "core/codecs/heif/QHEVCParameters.h"

#include <QByteArray>
#include <QHash>
#include <QList>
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
// The walk reads the boxes as libheif reads them, or refuses the file: libheif takes the first box
// of each kind in the meta box and the first entry of each item, so a file that holds two (two
// meta boxes, two iloc or ipma entries for one item, two properties of one type) would have the
// walk check another picture than libheif decodes.
//
// A derived picture is refused when its own box disagrees with its stored size (ispe), when a
// grid's tiles do not cover its canvas or reach a tile or more past it, when an overlay's layer
// (as libheif crops and turns it) is not inside its canvas, when it is nested deeper than
// QHEIFLimits::maxDerivedDepth, refers to itself, or is made of more than
// QHEIFLimits::maxTileReferences coded pictures.
class QHEIFDerived
{
public:
    // Reads the items of the file's meta box and checks every derived picture among them; false,
    // with the reason, when one is refused or the boxes cannot be read as libheif reads them. A
    // file without a meta box is left to libheif, which refuses it in turn.
    bool read(const QByteArray &file, QString *reason);

    // Whether the item is an input of a derived picture: a tile, a layer, not a picture itself.
    bool isInput(quint32 id) const { return m_inputs.contains(id); }

    // The NAL units libheif hands its decoder for an item coded as one HEVC picture and shown as
    // stored (no turn, mirror, crop or colour box of its own): those of its decoder
    // configuration, then its data, each behind a 4-byte length. False for any other item, or
    // when the file's boxes do not give them.
    bool plainCodedUnits(quint32 id, const QByteArray &file, QByteArray *units) const;

    // What the sequence parameters libde265 decodes a coded item with say, read from its decoder
    // configuration; false for an item that is not coded as HEVC.
    bool sequenceOf(quint32 id, QHEVCParameters::Sequence *out) const;

    // Pixels of the largest picture decoding the item makes at any level (its canvas, a tile, a
    // layer); 0 when the file does not tell.
    qint64 largestPixels(quint32 id) const { return m_largest.value(id); }

    // Pictures of their own the file lists: shown picture items that are no input, thumbnail or
    // auxiliary picture of another. Told before libheif parses the file, which takes seconds
    // for ten thousand.
    int pictureCount() const { return m_pictures; }

    // What libheif's API tells of a picture, as the walk reads it from the boxes.
    struct Handle {
        QSize size;                       // stored, cropped and turned as libheif shows it; 0 x 0 for none
        bool alpha = false;               // an auxiliary picture of it is its alpha
        bool depth = false;               // an auxiliary picture of it is its depth
        int lumaBits = -1;                // a coded picture's, from its sequence parameters
        std::vector<quint32> thumbnails;  // items that are a thumbnail of it
        std::vector<quint32> auxiliaries; // items that are an auxiliary picture of it
    };
    // libheif's top-level pictures, in the file's order: shown picture items that are no
    // thumbnail or auxiliary picture of another (the tiles of a grid among them).
    QList<quint32> topLevel() const;
    quint32 primary() const { return m_primary; }
    Handle handleOf(quint32 id) const;

private:
    // A turn or a crop, in the order libheif applies them after decoding.
    struct Transform {
        bool turn = false; // a quarter or three quarters
        QSize crop;        // the clean aperture, whole pixels
    };
    struct Item {
        QByteArray type;
        QSize size;           // its ispe; invalid without one
        QSize shown;          // the size libheif's handle reports
        std::vector<Transform> transforms;
        bool hidden = false;
        bool plain = true;     // no property that changes its pixels after decoding
        qsizetype configAt = -1; // its hvcC box's content in the file
        qsizetype configSize = 0;
        int method = -1;       // where its data lies: 0 in the file, 1 in the idat box
        quint64 base = 0;
        std::vector<std::pair<quint64, quint64>> extents; // offset and length
        std::vector<quint32> inputs;
        std::vector<quint32> thumbnailOf; // the pictures it is a thumbnail of
        std::vector<quint32> auxiliaryOf; // the pictures it is an auxiliary picture of
        QByteArray data;      // a derived picture's own box
        QByteArray auxiliary; // what its auxC property says it is
        bool coded = false;   // its sequence parameters read
        QHEVCParameters::Sequence sequence;
    };
    struct Derivation {
        int depth = 0;
        qint64 codedPictures = 0;
        qint64 codedPixels = 0; // every coded picture's pixels, each time it is named
        qint64 largestPixels = 0;
        QSize pasted; // the picture's size once decoded, cropped and turned
    };
    struct Location {
        int method = 0; // 0: in the file, 1: in the idat box
        quint64 base = 0;
        std::vector<std::pair<quint64, quint64>> extents;
    };

    // Where an item's data lies in the file (start and length), extent after extent, as libheif
    // reads it: a length of 0 runs to the end of the file or idat box. False when an extent
    // starts past that end.
    using Spans = QList<std::pair<qsizetype, qsizetype>>;
    static bool spansOf(const QByteArray &file, const QIsoMediaFile::Box &idat, const Location &location, Spans *spans);
    static bool readIloc(const QByteArray &file, const QIsoMediaFile::Box &iloc, QHash<quint32, Location> *locations,
                         QString *reason);
    static QByteArray itemData(const QByteArray &file, const QIsoMediaFile::Box &idat, const Location &location);

    void clear();
    bool readMetaBox(const QByteArray &file, const QIsoMediaFile::Box &meta, QString *reason);
    bool readItemInfo(const QByteArray &file, const QIsoMediaFile::Box &iinf, QString *reason);
    bool readReferences(const QByteArray &file, const QIsoMediaFile::Box &iref, QString *reason);
    bool readProperties(const QByteArray &file, const QIsoMediaFile::Box &iprp, QList<QIsoMediaFile::Box> *properties,
                        QHash<quint32, QList<quint32>> *associations, QString *reason) const;
    bool assignProperties(const QByteArray &file, quint32 id, const QList<QIsoMediaFile::Box> &properties,
                          const QList<quint32> &indices, QString *reason);
    void locate(const QByteArray &file, const QIsoMediaFile::Box &idat, const QHash<quint32, Location> &locations);
    bool readSequence(const QByteArray &file, const QIsoMediaFile::Box &idat, quint32 id, Item *item,
                      const Location &location, qint64 *unitsLeft, QString *reason) const;
    // The size a picture decoded at the given size has once libheif has cropped and turned it.
    static QSize transformed(const Item &item, QSize decoded);
    bool derive(quint32 id, int chain, Derivation *out, QString *reason);
    bool checkGrid(quint32 id, const Item &item, QSize *canvas, QString *reason) const;
    bool checkOverlay(quint32 id, const Item &item, QSize *canvas, QString *reason) const;

    QHash<quint32, Item> m_items;
    QList<quint32> m_order; // the items in the order the file lists them
    QHash<quint32, Derivation> m_derived;
    QSet<quint32> m_visiting;
    QSet<quint32> m_inputs;
    QSet<quint32> m_belonging;
    int m_pictures = 0;
    quint32 m_primary = 0;
    QHash<quint32, qint64> m_largest;
};
