#pragma once
#include <QByteArray>
#include <QString>

#include <cstdint>

// The HEVC decoder libheif uses for HEIF pictures: libde265 with worker threads. libheif's own
// one decodes a picture on a single thread, which leaves a large photo stored as one picture on
// one core while the others wait.
namespace QHEVCDecoder {

// Registers the decoder with libheif, once per process; call after heif_init.
void install();

// Off makes libheif choose its own decoder again, so tests can compare the two.
void setEnabled(bool enabled);
bool isEnabled();

// The colour description a coded stream carries (ISO/IEC 23091-2 codes).
struct StreamColour {
    int primaries = 2;
    int transfer = 2;
    int matrix = 2;
    bool fullRange = false;
};

// One picture decoded outside libheif, from the NAL units libheif would hand its decoder (each
// behind a 4-byte length), with the same decoder and threads; its planes live as long as it does.
class Picture
{
public:
    Picture();
    ~Picture();
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    // False, with the reason, when the units hold no picture.
    bool decode(const QByteArray &units, QString *reason);

    int width() const;
    int height() const;
    int chroma() const; // heif_chroma: monochrome, 420, 422 or 444
    // Bits of every plane; 0 when they differ.
    int bits() const;
    StreamColour colour() const;
    const uint8_t *plane(int channel, int *stride) const;

private:
    void *m_decoder = nullptr;
    const void *m_picture = nullptr;
};

} // namespace QHEVCDecoder
