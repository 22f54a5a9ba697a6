/*
 * Holds pixel rows in malloc memory that the destructor frees. Both create functions work out a
 * stride for allocate, which clone reaches through copyFrom. When no memory is had, the caller
 * still gets an object, with null data.
 */
#include "core/convert/IQBGRData.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

IQBGRData::IQBGRData() = default;

IQBGRData::~IQBGRData()
{
    if (data)
        std::free(data);
}

void IQBGRData::allocate(int w, int h, int64_t stride)
{
    width = w;
    height = h;
    // A stride too large for an int becomes 0, so the check below leaves data null while width and
    // height stay set.
    bytesPerLine = stride > 0 && stride <= INT32_MAX ? int(stride) : 0;
    data = nullptr;
    if (w <= 0 || h <= 0 || bytesPerLine <= 0)
        return;
    const uint64_t bytes = uint64_t(stride) * uint64_t(h);
    if (bytes > uint64_t(SIZE_MAX))
        return;
    data = static_cast<unsigned char *>(std::malloc(size_t(bytes)));
}

void IQBGRData::copyFrom(const IQBGRData &other)
{
    allocate(other.width, other.height, other.bytesPerLine);
    if (data && other.data)
        std::memcpy(data, other.data, size_t(uint64_t(bytesPerLine) * uint64_t(height)));
    else if (data) {
        // The source has no pixels, so the uninitialised block is dropped and the copy has none
        // either.
        std::free(data);
        data = nullptr;
    }
}

IQBGRData *IQBGRData::create(int width, int height)
{
    // Width 5 takes 15 bytes: (120 + 31) / 32 = 4 words, a stride of 16.
    auto *buffer = new IQBGRData;
    // 24 bits per pixel rounded up to 32-bit words.
    buffer->allocate(width, height, ((int64_t(width) * 24 + 31) / 32) * 4);
    return buffer;
}

IQBGRData *IQBGRData::clone()
{
    auto *copy = new IQBGRData;
    copy->copyFrom(*this);
    return copy;
}

IQBGRAData *IQBGRAData::create(int width, int height)
{
    auto *buffer = new IQBGRAData;
    buffer->allocate(width, height, int64_t(width) * 4);
    return buffer;
}

IQBGRData *IQBGRAData::clone()
{
    auto *copy = new IQBGRAData;
    copy->copyFrom(*this);
    return copy;
}
