#pragma once
#include <QtGlobal>

#include <functional>

// Runs the bands of a pixel move (rows of tiles, each band writing only its own rows of the
// output) on the calling thread and on a process-wide pool of long-lived threads, and returns once
// every band is done. The pool never runs more bands at once than the cores the batch leaves free:
// the batch's own workers already fill the cores, and a turn inside one of them takes only what
// is left.
class IQBandRunner
{
public:
    // Calls work(band) once for every band in [0, bands); the bands run in any order and at once.
    // A band that throws (memory a library inside it could not get) skips the bands not yet
    // started; run() rethrows the first such exception once every started band has ended.
    static void run(int bands, const std::function<void(int band)> &work);

    // The bands a move of this many bytes over this many units (rows, tile rows) is split into:
    // enough to keep every core busy to the end, each large enough to be worth handing over; 1
    // for a small picture, which then runs on the calling thread alone.
    static int bandsFor(qsizetype bytes, int units);
    // Runs work(first, last) over [0, units) split into the bands bandsFor() gives, as run() does.
    static void runRanges(qsizetype bytes, int units, const std::function<void(int first, int last)> &work);

    // Marks the calling thread, while it lives, as a batch worker converting a file: it holds a
    // core of its own, so the pool lends it and every other caller one thread fewer.
    class BatchWork
    {
    public:
        BatchWork();
        ~BatchWork();
        BatchWork(const BatchWork &) = delete;
        BatchWork &operator=(const BatchWork &) = delete;

        // Whether the calling thread holds one.
        static bool active();
    };
};
