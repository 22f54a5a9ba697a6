#pragma once
// C interface of our GIF encoder: palettes by libimagequant, encoding by giflib.
// Every call returns GIFSKI_OK (0) on success and a non-zero code on failure.
#include <stdbool.h>
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct gifski gifski;

typedef struct GifskiSettings {
    uint32_t width;   // canvas width; 0 takes the first frame's width
    uint32_t height;  // canvas height; 0 takes the first frame's height
    uint8_t quality;  // 1-100: palette quality
    bool fast;        // trade quality for speed
    int16_t repeat;   // -1 play once, 0 loop for ever, n > 0 loop n times
    uint8_t threads;  // quantizer threads per frame; 0 takes every core
} GifskiSettings;

enum GifskiError {
    GIFSKI_OK = 0,
    GIFSKI_NULL_ARG = 1,
    GIFSKI_INVALID_STATE = 2,
    GIFSKI_QUANT = 3,
    GIFSKI_GIF = 4,
    GIFSKI_THREAD_LOST = 5,
    GIFSKI_NOT_FOUND = 6,
    GIFSKI_PERMISSION_DENIED = 7,
    GIFSKI_ALREADY_EXISTS = 8,
    GIFSKI_INVALID_INPUT = 9,
    GIFSKI_TIMED_OUT = 10,
    GIFSKI_WRITE_ZERO = 11,
    GIFSKI_INTERRUPTED = 12,
    GIFSKI_UNEXPECTED_EOF = 13,
    GIFSKI_ABORTED = 14,
    GIFSKI_OTHER = 15,
};

// Creates an encoder; null when the settings are unusable.
gifski *gifski_new(const GifskiSettings *settings);

// Sets the output file (UTF-8 path), once, before the first frame. The frames go to a temporary
// file in the same folder, moved into place only when gifski_finish succeeds; an existing file
// at the path is replaced then, and left untouched by any failure.
int gifski_set_file_output(gifski *handle, const char *destination_path);

// Sends the file's bytes to write(length, bytes, user_data) instead of a file, once, before the
// first frame; a non-zero return from write fails the encode.
typedef int (*gifski_write_fn)(size_t length, const uint8_t *bytes, void *user_data);
int gifski_set_write_callback(gifski *handle, gifski_write_fn write, void *user_data);

// Adds one frame. Frames may arrive in any frame_number order, from any thread; each number is
// taken once. presentation_timestamp is in seconds; a frame lasts until the next frame's time,
// in whole centiseconds, and the last one as long as the one before it (10 cs when alone).
// pixels holds height rows of bytes_per_row bytes, 4 bytes (R, G, B, A) per pixel; alpha below
// 128 is transparent. Every frame has the canvas size.
int gifski_add_frame_rgba_stride(gifski *handle, uint32_t frame_number, uint32_t width, uint32_t height,
                                 uint32_t bytes_per_row, const unsigned char *pixels,
                                 double presentation_timestamp);

// The same for pixels held as 32-bit 0xAARRGGBB words in the machine's byte order (alpha not
// premultiplied; not read at all when opaque), so a picture in that form is quantized without a
// converted copy.
int gifski_add_frame_argb32_stride(gifski *handle, uint32_t frame_number, uint32_t width, uint32_t height,
                                   uint32_t bytes_per_row, const unsigned char *pixels, bool opaque,
                                   double presentation_timestamp);
// Encodes and writes the file, then frees the handle (also on failure).
int gifski_finish(gifski *handle);

// Frees the handle and writes nothing: the file at the output path stays as it was.
void gifski_abort(gifski *handle);

#ifdef __cplusplus
}
#endif
