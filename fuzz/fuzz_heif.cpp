// Feeds arbitrary bytes through QImageReader and the HEIF plugin, reading every picture; and for
// every file the plugin's checks pass, holds what they read of its boxes against what libheif's
// API reports: a difference ends the run as a crash does.
#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QImageReader>

#include "core/codecs/heif/QHEIFDerived.h"
#include "core/codecs/heif/QHEIFHandler.h"
#include "core/codecs/heif/QHEIFLimits.h"

#include <libheif/heif.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/FuzzReader.h"
#include "fuzz/FuzzStartup.h"

namespace {

// Aborting makes the fuzzer keep the input as a crash, and the printed values tell which reading
// differed.
[[noreturn]] void differs(const char *what, long ours, long theirs)
{
    std::fprintf(stderr, "HEIF checks and libheif differ on %s: %ld against %ld\n", what, ours, theirs);
    std::abort();
}

void expectSame(const char *what, long ours, long theirs)
{
    if (ours != theirs)
        differs(what, ours, theirs);
}

// Checks one picture and its thumbnails against libheif's handle for the same id. A picture
// libheif gives no handle for is passed over, not reported. A mismatch aborts, so only the normal
// path has to release the handles.
void compareHandle(const QHEIFDerived &walk, heif_context *context, heif_item_id id)
{
    heif_image_handle *handle = nullptr;
    if (heif_context_get_image_handle(context, id, &handle).code != heif_error_Ok || !handle)
        return;
    const QHEIFDerived::Handle ours = walk.handleOf(id);
    expectSame("a picture's width", ours.size.width(), heif_image_handle_get_width(handle));
    expectSame("a picture's height", ours.size.height(), heif_image_handle_get_height(handle));
    const int thumbnails = heif_image_handle_get_number_of_thumbnails(handle);
    expectSame("a picture's thumbnails", long(ours.thumbnails.size()), thumbnails);
    // The count is clamped before the conversion, since a negative one would become an enormous
    // size. The list is then cut to the number of ids libheif really wrote.
    std::vector<heif_item_id> ids(size_t(std::max(thumbnails, 0)));
    ids.resize(size_t(std::max(0, heif_image_handle_get_list_of_thumbnail_IDs(handle, ids.data(), thumbnails))));
    std::sort(ids.begin(), ids.end());
    // Sorted copies are compared, so a different order of the same thumbnails is no mismatch.
    std::vector<quint32> mine = ours.thumbnails;
    std::sort(mine.begin(), mine.end());
    if (!std::equal(mine.begin(), mine.end(), ids.begin(), ids.end()))
        differs("a picture's thumbnail list", long(mine.size()), long(ids.size()));
    for (heif_item_id thumbnail : ids) {
        heif_image_handle *small = nullptr;
        // A thumbnail libheif cannot open has already matched by id; only its size goes unchecked.
        if (heif_image_handle_get_thumbnail(handle, thumbnail, &small).code != heif_error_Ok || !small)
            continue;
        const QSize size = walk.handleOf(thumbnail).size;
        expectSame("a thumbnail's width", size.width(), heif_image_handle_get_width(small));
        expectSame("a thumbnail's height", size.height(), heif_image_handle_get_height(small));
        heif_image_handle_release(small);
    }
    expectSame("whether a picture has alpha", ours.alpha, heif_image_handle_has_alpha_channel(handle));
    expectSame("whether a picture has depth", ours.depth, heif_image_handle_has_depth_image(handle));
    // A negative value marks a picture for which the walk has no bit depth to compare.
    if (ours.lumaBits >= 0)
        expectSame("a coded picture's luma bits", ours.lumaBits, heif_image_handle_get_luma_bits_per_pixel(handle));
    // Alpha and depth pictures are auxiliary pictures libheif counts apart.
    const int apart = LIBHEIF_AUX_IMAGE_FILTER_OMIT_ALPHA | LIBHEIF_AUX_IMAGE_FILTER_OMIT_DEPTH;
    // The filter leaves alpha and depth out of the count, and each is added back as at most one.
    // Two other auxiliary pictures plus an alpha picture give 2 + 1 + 0 = 3, which the walk's list
    // must match.
    const long auxiliaries = long(heif_image_handle_get_number_of_auxiliary_images(handle, apart))
                             + (heif_image_handle_has_alpha_channel(handle) ? 1 : 0)
                             + (heif_image_handle_has_depth_image(handle) ? 1 : 0);
    expectSame("a picture's auxiliary pictures", long(ours.auxiliaries.size()), auxiliaries);
    heif_image_handle_release(handle);
}

// What the checks read against what libheif parses, for a file the checks pass.
void compareWithLibheif(const QByteArray &bytes)
{
    QHEIFDerived walk;
    QString reason;
    // Files the walk refuses, or with more pictures than the limit, are not compared at all.
    if (!walk.read(bytes, &reason) || walk.pictureCount() > QHEIFLimits::maxImages)
        return;
    heif_context *context = heif_context_alloc();
    heif_context_set_maximum_image_size_limit(context, QHEIFLimits::maxSide + 1);
    // The context reads straight from bytes, which must therefore outlive it; the caller holds
    // them until after the context is freed below. A file libheif refuses here counts as no
    // difference, even though the walk accepted it.
    if (heif_context_read_from_memory_without_copy(context, bytes.constData(), size_t(bytes.size()), nullptr).code
        == heif_error_Ok) {
        const int count = heif_context_get_number_of_top_level_images(context);
        std::vector<heif_item_id> ids(size_t(std::max(count, 0)));
        ids.resize(size_t(std::max(0, heif_context_get_list_of_top_level_image_IDs(context, ids.data(), count))));
        // Only the set of ids has to agree, so both sides are sorted for the comparison.
        std::vector<heif_item_id> sorted = ids;
        std::sort(sorted.begin(), sorted.end());
        QList<quint32> ours = walk.topLevel();
        std::sort(ours.begin(), ours.end());
        if (!std::equal(ours.begin(), ours.end(), sorted.begin(), sorted.end()))
            differs("the top-level pictures", long(ours.size()), long(sorted.size()));
        heif_item_id primary = 0;
        if (heif_context_get_primary_image_ID(context, &primary).code == heif_error_Ok)
            expectSame("the primary picture", long(walk.primary()), long(primary));
        for (heif_item_id id : ids)
            compareHandle(walk, context, id);
    }
    heif_context_free(context);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    applyFuzzReaderLimit();
    // Runs once for the process, before the first input, with libheif's default parameters.
    heif_init(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_heif";
    static char *argv[] = {name, nullptr};
    // Qt allows one application object at a time, so it is built on the first input and kept for
    // later ones. It holds references to argc and argv, which is why they are static too.
    static QCoreApplication app(argc, argv);

    // Wraps the fuzzer's memory without copying it, which is valid only during this call; the
    // buffer and reader built on it end with the call as well.
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    if (QHEIFHandler::canRead(&buffer))
        compareWithLibheif(bytes);
    // The format is named so that the input goes to this plugin even when its first bytes would
    // not be recognised.
    QImageReader reader(&buffer, "heic");
    reader.setAutoDetectImageFormat(false);  // stay with the HEIF plugin
    // INT_MAX lifts the cap on the jump to the last picture, so it is tried for any count above
    // two.
    exerciseFrames(reader, INT_MAX);
    return 0;
}
