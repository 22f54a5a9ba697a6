#pragma once
#include <cstdint>

// Owned blocks of raw pixels outside QImage, for code that exchanges BGR or BGRA rows.
// The BGR row stride is padded to whole 32-bit words, as device-independent bitmaps want.
class IQBGRData
{
public:
    IQBGRData();
    virtual ~IQBGRData();
    IQBGRData(const IQBGRData &) = delete;
    IQBGRData &operator=(const IQBGRData &) = delete;

    static IQBGRData *create(int width, int height);
    // A new buffer of the same class holding a copy of the bytes; data is null when this one's is.
    virtual IQBGRData *clone();

    unsigned char *data = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;

protected:
    // Fills the fields and allocates height x stride bytes; data stays null on failure, and
    // bytesPerLine 0 for a stride past what an int holds. Strides are counted in 64 bits, so a
    // wide row cannot overflow before it gets here.
    void allocate(int w, int h, int64_t stride);
    void copyFrom(const IQBGRData &other);
};

class IQBGRAData : public IQBGRData
{
public:
    static IQBGRAData *create(int width, int height);
    IQBGRData *clone() override;
};
