#pragma once

#include <QtNumeric>

#include <limits>

// a + b for sizes and counts, held at the largest (or smallest) there is rather than wrapping
// round: figures read back from a damaged history file may be anything.
inline qint64 saturatingSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (!qAddOverflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
}
