#pragma once

// Which frame a multi-frame reader gives next, as QMovie expects: read() returns frame 0 first,
// then each following one; a jump to n makes the next read return n; current() is the frame last
// read or jumped to.
class QFrameCursor
{
public:
    void reset()
    {
        m_current = 0;
        m_pending = true;
    }
    int current() const { return m_current; }
    int next() const { return m_pending ? m_current : m_current + 1; }

    // The frame to read now, of count; false past the last, with the cursor left as it was.
    bool take(int count, int *index)
    {
        const int n = next();
        if (n >= count)
            return false;
        m_current = n;
        m_pending = false;
        *index = n;
        return true;
    }
    bool jumpTo(int n, int count)
    {
        if (n < 0 || n >= count)
            return false;
        m_current = n;
        m_pending = true;
        return true;
    }
    bool jumpToNext(int count) { return jumpTo(m_current + 1, count); }

private:
    int m_current = 0;
    bool m_pending = true;  // the next read returns m_current rather than the one after it
};
